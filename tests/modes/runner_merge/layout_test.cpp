// The runner-merge grid: drops and their verdicts, equipping, the stored layout and its restore,
// bad stored entries, the buy button's availability, the ray grid's tie rule and the runner's
// steering.

#include <gtest/gtest.h>

#include "modes/runner_merge/add_object_button_controller.h"
#include "modes/runner_merge/merge_runner_player_controller.h"
#include "platform/input/input.h"
#include "platform/input/input_system.h"
#include "platform/physics/physics.h"
#include "platform/spline/spline_follower.h"
#include "player/drag_scale.h"
#include "flow/game_controller.h"
#include "platform/ui/button.h"
#include "runner_merge_fixture.h"

namespace runner_merge_test {
namespace {

// Drives the merge grid through drops, presses, restarts and hand-written store entries. Build
// makes the grid, Put lays a piece on a numbered slot, and DragOnto carries it to another slot and
// hands back the state the drop ended in. The results are then read from three places that have to
// agree: the piece on the slot, the slot's stored vector and the equipped-level preferences. A
// stored vector holds the kind in x and the level in y, with (0, 0) for an emptied slot, while a
// piece's availableVersion is one below its level. Calling Restart and then Build reads the same
// store again.
TEST_F(RunnerMergeTest, DropsDecideByWhatLiesUnderThePiece) {
    struct Case {
        const char* what;
        Kind kind;
        int level;
        Kind otherKind;
        int otherLevel;  // 0: the target slot is empty; -1: dropped over empty space
        State state;
        int targetLevelAfter;  // 0: the target slot is empty after the drop
        bool sourceEmptyAfter;
        int failureVibrations;
    } const cases[] = {
        {"an equal piece merges", Kind::ObjectType1, 2, Kind::ObjectType1, 2, State::onMergeSpot, 3, true, 0},
        {"another kind refuses", Kind::ObjectType1, 2, Kind::ObjectType2, 2, State::onNotAvailableSpot, 2, false, 1},
        {"another level refuses", Kind::ObjectType2, 2, Kind::ObjectType2, 3, State::onNotAvailableSpot, 3, false, 1},
        {"an empty slot takes it", Kind::ObjectType2, 4, Kind::ObjectType1, 0, State::onAvailableSpot, 4, true, 0},
        {"two level-6 pieces refuse", Kind::ObjectType1, 6, Kind::ObjectType1, 6, State::onNotAvailableSpot, 6, false, 1},
        {"empty space sends it back", Kind::ObjectType1, 3, Kind::ObjectType1, -1, State::selected, 0, false, 0},
    };
    Build();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One grid serves all the cases, so whatever the case before left on the slots has to go
        // first.
        for (RunnerHolderController* s : grid)
            if (rm::GameObject* o = s->GetCurrentObject()) {
                // The slot lets go of its piece before the piece is destroyed, so it never refers
                // to one on its way out.
                s->SetCurrentObject(nullptr);
                rm::Destroy(o);
            }
        // The records add up over the cases: two refusals follow each other in the table, and
        // without this the second would count 2 failures.
        rm::Haptics::Desktop()->ClearRecords();
        Settle();
        // Held as a Ref because a merge destroys the dragged piece; the Ref then reads as null,
        // which the checks below depend on.
        rm::Ref<RunnerMergeGateController> piece = &Put(0, c.kind, c.level);
        if (c.otherLevel > 0) Put(1, c.otherKind, c.otherLevel);
        // An otherLevel of 0 still aims at the second slot, which was left empty; only -1 gives no
        // target at all.
        EXPECT_EQ(DragOnto(*grid[0], c.otherLevel >= 0 ? grid[1] : nullptr), c.state);
        RunnerMergeGateController* target = PieceOn(*grid[1]);
        // Level 2 onto level 2 leaves availableVersion 2, which is level 3 here; no piece counts
        // as 0.
        EXPECT_EQ(target ? target->availableVersion + 1 : 0, c.targetLevelAfter);
        EXPECT_EQ(PieceOn(*grid[0]) == nullptr, c.sourceEmptyAfter);
        if (!c.sourceEmptyAfter) {
            // After a refusal the very same piece has to be back on its slot, not another one like
            // it.
            EXPECT_EQ(PieceOn(*grid[0]), piece.get());
        }
        // An empty slot stores level 0, so the table's number serves for the piece and for the
        // store alike.
        EXPECT_EQ(Stored(*grid[1]).y, static_cast<float>(c.targetLevelAfter));
        EXPECT_EQ(Stored(*grid[0]).y, c.sourceEmptyAfter ? 0.f : static_cast<float>(c.level));
        EXPECT_EQ(Presets(rm::HapticType::Failure), c.failureVibrations);
        EXPECT_EQ(piece.get() == nullptr, c.state == State::onMergeSpot) << "only a merge uses the dragged piece up";
        if (piece) {
            EXPECT_EQ(piece->outline->width(), 0.f) << "the outline is off once dropped";
        }
    }
}

// Each kind has its own equipped level, which starts at 1 and gives way only to a higher one: 3
// replaces 1, a second 3 is refused, and 4 replaces 3.
TEST_F(RunnerMergeTest, TheEquipSlotTakesOnlyABetterPieceAndLightsItsSlot) {
    Build();
    RunnerMergeGateController& three = Put(0, Kind::ObjectType1, 3);
    EXPECT_EQ(DragOnto(*grid[0], equip), State::onAvailableSpot);
    EXPECT_EQ(rm::PlayerPrefs::GetInt(Data::IngameWeapon), 3);
    EXPECT_EQ(PieceOn(*grid[0]), &three) << "an equipped piece stays on its own slot";
    // The key is the slot's name, "01", with a "0" added; 1 marks the slot as the equipped one.
    EXPECT_EQ(rm::PlayerPrefs::GetInt("010"), 1);
    EXPECT_TRUE(manager->Grid->GetChild(0)->activeSelf()) << "its light is on";
    // The manager remembers the slot's object, not the piece lying on it.
    EXPECT_EQ(manager->currentObjectType1.get(), &grid[0]->gameObject());
    EXPECT_EQ(Presets(rm::HapticType::HeavyImpact), 1);

    Put(1, Kind::ObjectType1, 3);
    EXPECT_EQ(DragOnto(*grid[1], equip), State::onNotAvailableSpot) << "level 3 does not beat level 3";
    EXPECT_EQ(rm::PlayerPrefs::GetInt(Data::IngameWeapon), 3);
    EXPECT_EQ(Presets(rm::HapticType::Failure), 1);

    Put(2, Kind::ObjectType1, 4);
    EXPECT_EQ(DragOnto(*grid[2], equip), State::onAvailableSpot);
    EXPECT_EQ(rm::PlayerPrefs::GetInt(Data::IngameWeapon), 4);
    // The mark, the light and the level move together, so one slot at most is lit for a kind.
    EXPECT_EQ(rm::PlayerPrefs::GetInt("010"), 0) << "the slot equipped before is unlit";
    EXPECT_FALSE(manager->Grid->GetChild(0)->activeSelf());
    EXPECT_TRUE(manager->Grid->GetChild(2)->activeSelf());
    EXPECT_EQ(rm::PlayerPrefs::GetInt(Data::IngameMetal), 1) << "the other kind is untouched";

    // Merging onto the equipped piece equips the new level.
    Put(3, Kind::ObjectType1, 4);
    int resets = 0;
    rm::Subscriptions listening;
    // Adds 1 for the first kind and 0 for the other, so a reset of the metal's look would not be
    // counted.
    listening.Add(RunnerMergeGateController::ResetSkin, [&](Kind k) { resets += k == Kind::ObjectType1; });
    // The target is the lit slot: 4 onto 4 makes 5, and the equipped level follows without another
    // drop on the equip slot.
    EXPECT_EQ(DragOnto(*grid[3], grid[2]), State::onMergeSpot);
    // The listener refers to the local count, so it comes off the event as soon as the drop is
    // over.
    listening.Reset();
    EXPECT_EQ(rm::PlayerPrefs::GetInt(Data::IngameWeapon), 5);
    EXPECT_EQ(resets, 1);
}

// The first press is used up by the unequipping: mark, light and level go back while the piece
// stays where it is. Only then does the slot answer a press like an ordinary one.
TEST_F(RunnerMergeTest, APressOnTheEquippedSlotUnequipsWithoutLiftingAndASecondPressLifts) {
    Build();
    Put(0, Kind::ObjectType2, 3);
    DragOnto(*grid[0], equip);
    ASSERT_EQ(rm::PlayerPrefs::GetInt(Data::IngameMetal), 3);

    area->isGamePlayPanelActive = true;
    // The input takes screen points, so the slot's place in the world goes through the camera
    // first.
    const rm::Vec3 at = rm::Camera::main()->WorldToScreenPoint(grid[0]->transform().position());
    input->Press(at.x, at.y);
    Frame();
    EXPECT_EQ(area->selectedObject.get(), nullptr) << "the first press does not lift";
    // An unequipped kind goes back to level 1, not to 0.
    EXPECT_EQ(rm::PlayerPrefs::GetInt(Data::IngameMetal), 1);
    EXPECT_EQ(rm::PlayerPrefs::GetInt("010"), 0);
    EXPECT_FALSE(manager->Grid->GetChild(0)->activeSelf());
    input->Release();
    // The release needs its own frames, or the next press would not count as a new one.
    Frames(2);
    input->Press(at.x, at.y);
    Frame();
    EXPECT_NE(area->selectedObject.get(), nullptr) << "the second press lifts";
    input->Release();
    Settle();
    EXPECT_NE(PieceOn(*grid[0]), nullptr) << "let go where it was, it lies there again";
}

TEST_F(RunnerMergeTest, TheLayoutIsStoredAndRebuiltOnTheNextStart) {
    Build();
    Put(1, Kind::ObjectType2, 3);
    // Kind 2 at level 3.
    EXPECT_EQ(Stored(*grid[1]), rm::Vec2(2, 3));
    Put(2, Kind::ObjectType1, 2);
    DragOnto(*grid[2], equip);
    Put(3, Kind::ObjectType1, 5);
    DragOnto(*grid[3], grid[0]);  // moved: its old slot is emptied
    EXPECT_EQ(Stored(*grid[3]), rm::Vec2(0, 0));
    EXPECT_EQ(Stored(*grid[0]), rm::Vec2(1, 5));

    // The next start: a fresh scene reads the same store.
    Restart();
    Build();
    Settle();
    ASSERT_NE(PieceOn(*grid[1]), nullptr);
    EXPECT_FALSE(PieceOn(*grid[1])->IsFirstKind());
    // Level 3 was stored, and availableVersion counts from 0; the level 5 piece below reads 4 in
    // the same way.
    EXPECT_EQ(PieceOn(*grid[1])->availableVersion, 2);
    ASSERT_NE(PieceOn(*grid[0]), nullptr);
    EXPECT_EQ(PieceOn(*grid[0])->availableVersion, 4);
    EXPECT_EQ(PieceOn(*grid[3]), nullptr);
    // Known from the slot's stored mark alone, since the manager of the first start went with its
    // scene.
    EXPECT_EQ(manager->currentObjectType1.get(), &grid[2]->gameObject()) << "the equipped slot is known again";
    EXPECT_TRUE(manager->Grid->GetChild(2)->activeSelf());
    EXPECT_EQ(rm::PlayerPrefs::GetInt(Data::IngameWeapon), 2);
}

// DragOnto is passed over here: the piece is set above its target and placed by a direct call, so
// no frame runs between the drop and the look at the store.
TEST_F(RunnerMergeTest, AMergeIsStoredTheMomentItIsDroppedNotWhenThePiecesMeet) {
    // A kill while the two pieces fly together must find the merged piece in the store.
    Build();
    Put(0, Kind::ObjectType1, 2);
    DragOnto(*grid[0], equip);
    Put(1, Kind::ObjectType1, 2);
    rm::GameObject* o = grid[1]->IsHolderSelectable();
    ASSERT_NE(o, nullptr);
    auto* piece = o->GetComponent<RunnerMergeGateController>();
    // Straight above the target slot, so that the rays thrown down find it.
    piece->transform().SetPosition(grid[0]->transform().position() + rm::Vec3(0, 3, 0));
    piece->GatePlaced(piece->ThrowRay({0, -1, 0}));
    // The pieces have not met yet, but the store already holds the result: 2 and 2 make (1, 3),
    // and the source slot is emptied.
    EXPECT_EQ(Stored(*grid[0]), rm::Vec2(1, 3));
    EXPECT_EQ(Stored(*grid[1]), rm::Vec2(0, 0));
    EXPECT_EQ(rm::PlayerPrefs::GetInt(Data::IngameWeapon), 3) << "the lit slot's level is equipped at once too";
    // Once the pieces have met, the one on the slot agrees with what was stored earlier.
    Settle();
    EXPECT_EQ(PieceOn(*grid[0])->availableVersion, 2);
}

TEST_F(RunnerMergeTest, TheFirstStartSetsTheEquippedLevelsOnceAndLaterStartsKeepThem) {
    Build();
    EXPECT_EQ(rm::PlayerPrefs::GetInt(Data::IngameObjectSaved), 1);
    EXPECT_EQ(rm::PlayerPrefs::GetInt(Data::IngameWeapon, 0), 1);
    EXPECT_EQ(rm::PlayerPrefs::GetInt(Data::IngameMetal, 0), 1);
    // Anything but the first-start value of 1 will do; with 1 a second initialisation would go
    // unnoticed.
    rm::PlayerPrefs::SetInt(Data::IngameWeapon, 4);
    Restart();
    Build();
    EXPECT_EQ(rm::PlayerPrefs::GetInt(Data::IngameWeapon), 4);
}

// The key in the logged line is the one holding the bad value: the slot's name for a bad kind or
// level, the name with "0" added for a bad mark.
TEST_F(RunnerMergeTest, BadStoredEntriesAreDroppedWithALineNamingSlotAndKey) {
    struct Case {
        const char* what;
        std::string slotName, key;
        rm::Vec2 vector;
        int flag;
        const char* logged;
    } const cases[] = {
        {"a kind of 7", "01", "01", {7, 2}, 0, "kind 7"},
        {"a level of 99", "01", "01", {1, 99}, 0, "level 99"},
        {"a flag on a slot without digits", "Slot", "Slot0", {1, 2}, 1, "does not begin with two digits"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rm::PlayerPrefs::DeleteAll();
        // The first two cases log the same slot and key, so an old line could pass for the new
        // one.
        log.Clear();
        // Written ahead of the start, because the grid reads the store while it is being set up.
        rm::PrefsExtensions::SetVector2(c.slotName, c.vector);
        if (c.flag) rm::PlayerPrefs::SetInt(c.slotName + "0", c.flag);
        Restart();
        // A grid of one slot, named as the case needs it.
        Build(1, {c.slotName});
        Settle();
        EXPECT_TRUE(log.Contains("slot \"" + c.slotName + "\" (key \"" + c.key + "\")"));
        EXPECT_TRUE(log.Contains(c.logged));
        // In the last case the vector itself is a sound kind 1 at level 2; the mark alone is bad,
        // and that is enough to leave nothing equipped.
        EXPECT_FALSE(manager->currentObjectType1) << "nothing is equipped from a bad entry";
    }
}

TEST_F(RunnerMergeTest, TheBuyButtonIsDisabledWithAFullGridAndAPressTakesNoMoney) {
    Build(2);
    auto upgrade = std::make_unique<UpgradeVariable>();
    upgrade->UpgradeName = "Weapon";
    upgrade->UpgradeMaxLevel = -1;
    upgrade->InitialPrice = 10;
    rm::GameObject& o = *rm::GameObject::Create("Buy");
    // Inactive until its fields are filled in, so the controller does not come up without its
    // upgrade and prefab.
    o.SetActive(false);
    auto& b = o.AddComponent<rm::Button>();
    auto& buy = o.AddComponent<AddObjectButtonController>();
    buy.upgradeVar = upgrade.get();
    buy.prefabObject = weapon;
    o.SetActive(true);
    GameController::StoreMoney(100);
    // The money has just changed, so the button is made to look again.
    buy.CheckAvailability();
    EXPECT_TRUE(b.interactable());
    b.Click();
    Settle();
    b.Click();
    Settle();
    EXPECT_NE(PieceOn(*grid[0]), nullptr);
    EXPECT_NE(PieceOn(*grid[1]), nullptr);
    EXPECT_FALSE(b.interactable()) << "no free slot: the button is disabled even with money";
    // Two buys at 10 each out of 100.
    EXPECT_FLOAT_EQ(rm::PlayerPrefs::GetFloat(Data::TotalCurrency), 80);
    // Called directly, past the disabled button, so the refusal has to come from Upgrade itself.
    buy.Upgrade();  // a press that finds the grid full anyway
    EXPECT_FLOAT_EQ(rm::PlayerPrefs::GetFloat(Data::TotalCurrency), 80) << "no money for nothing";
    // A merge frees a slot: the placed event makes the button check again.
    DragOnto(*grid[0], grid[1]);
    // Two level-1 weapons became one, which frees the first slot, and 80 still pays for the next
    // at 10.
    EXPECT_TRUE(b.interactable());
}

TEST_F(RunnerMergeTest, TheRayGridPicksTheSlotWithMostHitsAndTheFirstHitOnATie) {
    Build(2);
    // Two narrow slots with a gap between them, the piece over the gap: each takes 7 columns.
    for (int i = 0; i < 2; ++i) {
        grid[static_cast<std::size_t>(i)]->transform().SetPosition({i == 0 ? -0.55f : 0.55f, 0, 0});
        // Centres at 0.55 either side and a width of 0.8 make the slots run from 0.15 to 0.95,
        // leaving a gap of 0.3 in the middle.
        grid[static_cast<std::size_t>(i)]->GetComponent<rm::BoxCollider>()->SetSize({0.8f, 0.2f, 1.8f});
    }
    // The colliders were moved and resized by hand, and the rays would otherwise meet them where
    // they were.
    rm::Physics::SyncTransforms();
    RunnerMergeGateController& piece = Put(0, Kind::ObjectType1, 1);
    piece.GateSelected();
    struct Case {
        const char* what;
        float x;
        MergeHolder* expected;
    } const cases[] = {
        {"an exact tie goes to the slot hit first (the +x columns come first)", 0.f, grid[1]},
        {"more of the grid over the left slot", -0.3f, grid[0]},
        {"more of the grid over the right slot", 0.3f, grid[1]},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        piece.transform().SetPosition({c.x, 3, 0});
        EXPECT_EQ(piece.ThrowRay({0, -1, 0}), &c.expected->gameObject());
    }
    piece.transform().SetPosition({40, 3, 0});
    // Far to the side no ray meets a slot, and null is the answer for empty space.
    EXPECT_EQ(piece.ThrowRay({0, -1, 0}), nullptr);
    EXPECT_EQ(piece.ThrowRay({0, 0, 0}), nullptr) << "no direction, no slot";
}

TEST_F(RunnerMergeTest, ADragOf250PixelsMovesTheRunner2Point5UnitsUnlessClamped) {
    Build();
    manager->slideActive = true;
    auto limits = std::make_unique<ClampVariable>();
    struct Case {
        const char* what;
        float min, max, start, expected;
    } const cases[] = {
        {"free", -5, 5, 0, 2.5f},
        {"stopped by the limit", -3, 1.5f, 0, 1.5f},
    };
    // The limits are rewritten for each case before its runner is created, and they outlive every
    // runner that points at them.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        limits->MinValue = c.min;
        limits->MaxValue = c.max;
        rm::GameObject& rig = *rm::GameObject::Create("Rig");
        rig.AddComponent<rm::SplineFollower>();
        rm::GameObject& o = *rm::GameObject::Create("Runner", &rig.transform());
        o.SetActive(false);
        auto& runner = o.AddComponent<MergeRunnerPlayerController>();
        runner.platformLimits = limits.get();
        o.SetActive(true);
        runner.isGamePlayPanelActive = true;
        // Turns a pixel of the 540-wide screen into one of the real screen, so the expected
        // distance holds at any screen size.
        const float scale = ScreenPixelsPerUnit(100) / 100.f;  // pixels of the 540-wide screen
        input->Press(100, 300);
        Frame();
        // Ten moves of 25 pixels make 250; at 100 pixels to the unit that is 2.5 units, which the
        // second case cuts to 1.5.
        for (int i = 1; i <= 10; ++i) {
            input->MoveTo(100 + 25.f * scale * static_cast<float>(i), 300);
            Frame();
        }
        input->Release();
        Frame();
        // Local x is the sideways place relative to the rig.
        EXPECT_NEAR(runner.transform().localPosition().x, c.expected, 1e-3f);
        // The runner goes with its rig, so the next case's drag does not steer it too.
        rm::Destroy(&rig);
        Frame();
    }
}

}  // namespace
}  // namespace runner_merge_test
