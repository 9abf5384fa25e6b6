// The merge-gate preparation screen: drops and their verdicts on grid and track slots, the track
// slot's pad and highlight, the sounds of lifting and dropping, and the buy button.

#include <gtest/gtest.h>

#include "merge_gate_fixture.h"

namespace merge_gate_test {
namespace {

// Moves gates between grid and track slots and checks what the slots, pads, sounds and buy button
// show afterwards. Most drags go through Put and DragOnto, which call the holder and the gate
// directly: lift, hold over the target, cast the ray, drop, let it settle. The two-slot drag goes
// through the input system instead, so that the area controller finds the slots under the pointer
// by itself. Build has to come first in a test, since the template, slots and button that the
// other helpers use are made there.
constexpr rm::Color kRed{1, 0, 0, 1};
constexpr rm::Color kGreen{0, 1, 0, 1};
// DragOnto reports this when the outline has no width, so it stands for no outline at all and not
// for a black one.
constexpr rm::Color kNone{0, 0, 0, 0};
// Must equal the colour that the fixture's Slot gives a pad, because it is compared with a pad
// whose highlight has gone off.
const rm::Color kPadGrey{65.f / 255.f, 65.f / 255.f, 65.f / 255.f, 130.f / 255.f};

TEST_F(MergeGateTest, DropsDecideByWhatLiesUnderTheGate) {
    struct Case {
        const char* what;
        // Levels run from 1 to 5, one for each colour in kBodies, so two gates of level 5 have no
        // higher level to merge into.
        int level;
        bool ontoTrack;   // the target is a track slot, else a grid slot
        int otherLevel;   // the gate on the target: 0 none; -1 dropped over empty space
        State state;
        rm::Color outline;     // shown just before the drop
        int targetLevelAfter;  // 0: the target is empty after the drop
        bool sourceEmptyAfter;
    } const cases[] = {
        {"two level-4 gates merge into level 5", 4, false, 4, State::onMergeSpot, kGreen, 5, true},
        {"two level-5 gates refuse and the dragged one returns", 5, false, 5, State::onNotAvailableSpot, kRed, 5, false},
        {"another level refuses", 2, false, 3, State::onNotAvailableSpot, kRed, 3, false},
        {"an empty grid slot takes it", 3, false, 0, State::onAvailableSpot, kGreen, 3, true},
        {"an empty track slot takes any gate", 5, true, 0, State::onAvailableSpot, kGreen, 5, true},
        {"an equal gate on the track merges there", 1, true, 1, State::onMergeSpot, kGreen, 2, true},
        {"a taken track slot refuses another level", 1, true, 2, State::onNotAvailableSpot, kRed, 2, false},
        {"empty space sends it back", 3, false, -1, State::selected, kNone, 0, false},
    };
    Build();
    // The cases share one scene, so the gates left by the previous case are cleared from grid and
    // track first.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (std::vector<HolderController*>* slots : {&grid, &track})
            for (HolderController* s : *slots)
                if (rm::GameObject* o = s->GetCurrentObject()) {
                    // The slot lets go of the gate before it is destroyed, so it does not go on
                    // pointing at it.
                    s->SetCurrentObject(nullptr);
                    rm::Destroy(o);
                }
        Settle();
        HolderController& target = c.ontoTrack ? *track[0] : *grid[1];
        // Held through a Ref because a merge destroys the dragged gate: the Ref then reads as
        // null, where a plain pointer would dangle.
        rm::Ref<MergeGateController> dragged = &Put(*grid[0], c.level);
        if (c.otherLevel > 0) Put(target, c.otherLevel);
        rm::Color shown;
        // The state comes from just before the drop. For -1 the target is null, so DragOnto holds
        // the gate far off at x 20, z 20, and grid[1] is still examined below and must be empty.
        EXPECT_EQ(DragOnto(*grid[0], c.otherLevel >= 0 ? &target : nullptr, &shown), c.state);
        EXPECT_EQ(shown, c.outline);
        MergeGateController* after = GateOn(target);
        // availableVersion counts from 0: two level-4 gates leave version 4, which reads as level
        // 5, and an empty slot reads as 0.
        EXPECT_EQ(after ? after->availableVersion + 1 : 0, c.targetLevelAfter);
        if (after) {
            EXPECT_EQ(Tint(after->gateMesh.get()), kBodies[static_cast<std::size_t>(c.targetLevelAfter - 1)]);
            EXPECT_EQ(Tint(after->levelTextObject.get()), kLabels[static_cast<std::size_t>(c.targetLevelAfter - 1)]);
            EXPECT_EQ(after->transform().parent(), &target.transform());
        }
        EXPECT_EQ(GateOn(*grid[0]) == nullptr, c.sourceEmptyAfter);
        if (!c.sourceEmptyAfter) {
            EXPECT_EQ(GateOn(*grid[0]), dragged.get()) << "the dragged gate is back on its slot";
        }
        EXPECT_EQ(dragged.get() == nullptr, c.state == State::onMergeSpot) << "only a merge uses the dragged gate up";
        if (dragged) {
            EXPECT_EQ(dragged->outline->width(), 0.f) << "the outline is off once dropped";
        }
    }
}

TEST_F(MergeGateTest, ATrackSlotHidesItsPadUnderAGateAndShowsItWhenTheGateIsLifted) {
    Build();
    Put(*grid[0], 2);
    ASSERT_TRUE(Pad(*track[0]).enabled());
    EXPECT_EQ(DragOnto(*grid[0], track[0]), State::onAvailableSpot);
    MergeGateController* placed = GateOn(*track[0]);
    ASSERT_NE(placed, nullptr);
    EXPECT_FALSE(Pad(*track[0]).enabled()) << "the gate stands where the pad was";
    EXPECT_NEAR(placed->transform().localScale().x, track[0]->gateScale, 1e-4f);

    // Despite its name this call does the lifting: it hands back the gate's object, and the pad
    // shows again as a result.
    ASSERT_EQ(track[0]->IsHolderSelectable(), &placed->gameObject());
    EXPECT_TRUE(Pad(*track[0]).enabled()) << "lifting the gate shows the pad again";
    // A null target is also what a ray that hits nothing leads to, so the gate has to remember the
    // slot it came from.
    placed->GatePlaced(nullptr);  // let go over nothing: back onto the track slot
    Settle();
    EXPECT_EQ(GateOn(*track[0]), placed);
    EXPECT_FALSE(Pad(*track[0]).enabled());
}

TEST_F(MergeGateTest, DraggingAcrossTwoTrackSlotsLightsOneAtATime) {
    Build();
    Put(*grid[0], 1);
    Put(*grid[1], 3);
    // The levels differ on purpose: a level-1 gate held over this level-3 one can neither merge
    // nor settle, which gives the red light below.
    DragOnto(*grid[1], track[1]);  // a level-3 gate on the second track slot
    ASSERT_NE(GateOn(*track[1]), nullptr);
    EXPECT_EQ(track[0]->texture, kPadTexture) << "a track slot keeps its base texture from its first frame";

    // These references are kept through the whole drag, so the checks rely on a slot recolouring
    // its pad's own material and not swapping in another.
    const rm::Material& first = Pad(*track[0]).material();
    const rm::Material& second = Pad(*track[1]).material();
    const rm::Vec2 from = OnScreen(*grid[0]);
    // The press, the moves and the release are each followed by a Frame, in which the area
    // controller reacts to the pointer.
    input->Press(from.x, from.y);
    Frame();
    ASSERT_NE(area->selectedObject.get(), nullptr);
    const rm::Vec2 a = OnScreen(*track[0]);
    input->MoveTo(a.x, a.y);
    Frame();
    EXPECT_EQ(area->detectedArea.get(), &track[0]->gameObject());
    EXPECT_TRUE(track[0]->isDetected);
    EXPECT_EQ(first.color(), (rm::Color{0, 1, 0, 130.f / 255.f})) << "an empty track slot lights green";
    EXPECT_EQ(first.GetTexture(MergeHolder::kBaseMap), "") << "without its texture";

    const rm::Vec2 b = OnScreen(*track[1]);
    input->MoveTo(b.x, b.y);
    Frame();
    EXPECT_EQ(area->detectedArea.get(), &track[1]->gameObject());
    EXPECT_FALSE(track[0]->isDetected) << "the first slot's light goes off";
    EXPECT_EQ(first.color(), kPadGrey);
    EXPECT_EQ(first.GetTexture(MergeHolder::kBaseMap), kPadTexture);
    EXPECT_TRUE(track[1]->isDetected);
    EXPECT_EQ(second.color(), (rm::Color{1, 0, 0, 130.f / 255.f})) << "a taken track slot lights red";

    input->Release();
    Frame();
    Settle();
    // Version 0 is level 1 and version 2 is level 3, so neither gate has changed.
    EXPECT_EQ(GateOn(*grid[0])->availableVersion, 0) << "refused: the level-1 gate is back on its slot";
    EXPECT_EQ(GateOn(*track[1])->availableVersion, 2);
}

TEST_F(MergeGateTest, LiftingAndDroppingPlayTheGameControllersSoundsAndBuyingPlaysTheDrop) {
    Build();
    ASSERT_TRUE(Enabled(*buy));
    buy->button->Click();
    Settle();
    MergeGateController* bought = GateOn(*grid[0]);
    ASSERT_NE(bought, nullptr) << "a purchase fills the first free grid slot";
    EXPECT_EQ(bought->availableVersion, 0);
    EXPECT_EQ(dropSound.plays, 1) << "a purchase is placed through the drop";
    EXPECT_EQ(dropSound.lastHost, bought);
    EXPECT_EQ(selectSound.plays, 0);

    DragOnto(*grid[0], grid[2]);
    EXPECT_EQ(selectSound.plays, 1);
    EXPECT_EQ(selectSound.lastHost, bought);
    // Two drops in all, one from the purchase and one from the drag; the purchase added nothing to
    // the select sound.
    EXPECT_EQ(dropSound.plays, 2);
}

TEST_F(MergeGateTest, AFullGridDisablesTheBuyButtonUntilAMergeFreesASlot) {
    Build(3);
    for (int i = 0; i < 3; ++i) {
        // Checked before each purchase, so the button must still be on with a single free slot
        // left.
        ASSERT_TRUE(Enabled(*buy)) << "purchase " << i + 1;
        buy->button->Click();
        Settle();
    }
    EXPECT_FALSE(Enabled(*buy)) << "every grid slot is taken, though the money covers the price";
    const float money = Money();
    // Calls the controller directly, past the disabled button, to show that the purchase itself
    // also looks for a free slot before it takes money.
    buy->Upgrade();  // a press that got through anyway
    Settle();
    EXPECT_EQ(Money(), money) << "a purchase that finds no slot takes no money";
    // One drop for each of the three purchases; the refused fourth adds none.
    EXPECT_EQ(dropSound.plays, 3);

    // Bought gates start at level 1, so the first two are equal and can merge; the result stays on
    // grid[1] and leaves grid[0] empty.
    EXPECT_EQ(DragOnto(*grid[0], grid[1]), State::onMergeSpot);
    EXPECT_TRUE(Enabled(*buy)) << "the merge freed a grid slot";
    buy->button->Click();
    Settle();
    EXPECT_NE(GateOn(*grid[0]), nullptr) << "the new gate takes the freed slot";
    EXPECT_FALSE(Enabled(*buy));
    // The free track slots did not keep the button on while the grid was full: it counts grid
    // slots, so moving a gate from grid to track is what frees one.
    EXPECT_EQ(DragOnto(*grid[0], track[0]), State::onAvailableSpot);
    EXPECT_TRUE(Enabled(*buy)) << "a gate moved onto the track frees its grid slot too";
}

}  // namespace
}  // namespace merge_gate_test
