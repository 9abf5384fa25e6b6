// The arcade-idle mode in miniature: a character, collect zones and building zones built in code,
// the ring, the stack, the piles and the needs over game time.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "app/common/idle_report.h"
#include "foundation/data.h"
#include "foundation/upgrade_variable.h"
#include "modes/arcade_idle/arcade_idle_game_controller.h"
#include "modes/arcade_idle/arcade_idle_resources.h"
#include "modes/arcade_idle/collect_zone_controller.h"
#include "modes/arcade_idle/generate_zone_controller.h"
#include "modes/arcade_idle/idle_player_controller.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/input/input_system.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/prefs/player_prefs.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh_3d.h"
#include "platform/tween/tween_system.h"
#include "platform/ui/floating_joystick.h"
#include "support/engine_fixture.h"
#include "ui/gameplay_panel.h"
#include "ui/panel_manager.h"

namespace {

class ArcadeIdleTest : public rm::test::EngineTest {
protected:
    ArcadeIdleTest() : input(engine.AddSystem<rm::InputSystem>()) {
        // The store is process-wide, so it is emptied here and again in the destructor; otherwise
        // values saved by one test would reach the next.
        rm::PlayerPrefs::DeleteAll();
        rm::TweenSystem::Install(engine);
        engine.AddSystem<rm::PhysicsWorld>();
        game = &rm::GameObject::Create("Game")->AddComponent<ArcadeIdleGameController>();
        game->resourceCollectTime = 0.25f;
        game->resourceCreationTime = 2.f;
        // The ring starts at 360 degrees, so this speed takes it down in 1 s. Tests that enter a
        // zone count that second before the first exchange.
        game->zoneFillSpeed = 360.f;
        // The pieces are ordinary scene objects, so they are switched off to take no part in the
        // scene themselves.
        for (auto* kind : {&wood, &stone}) {
            kind->resourcePrefab = rm::GameObject::Create("Piece");
            kind->resourcePrefab->AddComponent<rm::MeshRenderer>();
            kind->resourcePrefab->SetActive(false);
        }
        wood.resourceString = "Wood";
        stone.resourceString = "Stone";

        rm::GameObject& p = *rm::GameObject::Create("Character");
        // The character stays inactive until the body, the carry point and the sign are in place,
        // so whatever the controller does on waking finds them.
        p.SetActive(false);
        p.AddComponent<rm::Rigidbody>();
        player = &p.AddComponent<IdlePlayerController>();
        player->collectedResourceTarget = &rm::GameObject::Create("Back", &p.transform())->transform();
        player->maxText = rm::GameObject::Create("Full", &p.transform());
        player->maxText->SetActive(false);
        // With room for three, the third pick-up is the one that fills the character.
        player->maxResourceCapacity = 3;
        p.SetActive(true);
        Frame();
    }
    ~ArcadeIdleTest() override { rm::PlayerPrefs::DeleteAll(); }

    // Adding 0.5 rounds to the nearest whole frame: 1.9 s gives 114 frames. A plain cast would
    // lose a frame whenever the product came out just under a whole number.
    void Run(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }

    // The zone comes back still inactive. The caller has to set the fields of its own kind and
    // then activate the object, or the zone does nothing.
    template <class Z>
    Z& MakeZone(const std::string& name) {
        rm::GameObject& o = *rm::GameObject::Create(name);
        o.SetActive(false);  // fields first, as content sets them, then it wakes
        Z& zone = o.AddComponent<Z>();
        zone.zoneSpriteRenderer = &rm::GameObject::Create("Ring", &o.transform())->AddComponent<rm::SpriteRenderer>();
        return zone;
    }
    CollectZoneController& MakeCollect(ArcadeIdleResources& kind, int capacity) {
        auto& zone = MakeZone<CollectZoneController>("Collect");
        zone.resourceData = &kind;
        zone.totalCapacity = capacity;
        zone.createdResorucesParent = &rm::GameObject::Create("Pile", &zone.transform())->transform();
        zone.maxText = rm::GameObject::Create("Full", &zone.transform());
        zone.maxText->SetActive(false);
        zone.gameObject().SetActive(true);
        return zone;
    }
    GenerateZoneController& MakeBuilding(std::initializer_list<std::pair<ArcadeIdleResources*, int>> needs) {
        auto& zone = MakeZone<GenerateZoneController>("Building");
        // Kinds and counts are parallel lists: entry i of one belongs to entry i of the other.
        // Tests index neededResources and its texts in this same order.
        for (const auto& [kind, n] : needs) {
            zone.neededResourceKinds.emplace_back(kind);
            zone.neededResourceCounts.push_back(n);
        }
        zone.creationZoneTarget = &rm::GameObject::Create("Site", &zone.transform())->transform();
        zone.creationZoneTextField = &rm::GameObject::Create("NeedText", &zone.transform())->AddComponent<rm::TextMesh3D>();
        // The game holds a list of target buildings, and each one made here joins it. A test that
        // builds several in turn has to clear the list to leave the earlier ones out.
        game->buildingTargets.emplace_back(&zone.gameObject());
        zone.gameObject().SetActive(true);
        return zone;
    }
    /// Hands the character a resource of KIND as a collect zone does.
    rm::GameObject& GiveResource(ArcadeIdleResources& kind) {
        // A fresh object per call, not a copy of the kind's piece. The returned reference lets a
        // test check that this very object moved on.
        rm::GameObject& r = *rm::GameObject::Create(kind.resourceString);
        // Going straight to the character skips the ring and the pile, so no zone is needed to
        // load it.
        player->GetResource(r, &kind);
        return r;
    }
    // The names come in list order, which is newest first: wood followed by stone reads as
    // "Stone", "Wood".
    std::vector<std::string> Carried() const {
        std::vector<std::string> kinds;
        for (const ResourcePair& p : player->collectedResources) kinds.push_back(p.second->resourceString);
        return kinds;
    }

    /// A gameplay panel as the current panel: the level is in play.
    void StartPlay() {
        rm::GameObject& canvas = *rm::GameObject::Create("Canvas");
        PanelManager& manager = canvas.AddComponent<PanelManager>();
        rm::GameObject& play = *rm::GameObject::Create("Play", &canvas.transform());
        manager._currentPanel = &play.AddComponent<GamePlayPanel>();
    }
    static float Money() { return rm::PlayerPrefs::GetFloat(Data::TotalCurrency, 0); }

    rm::InputSystem& input;
    ArcadeIdleGameController* game = nullptr;
    IdlePlayerController* player = nullptr;
    // Zones and carried pairs point at these two objects, so changing a field in a test, such as
    // the height, affects what is already built.
    ArcadeIdleResources wood, stone;
};

TEST_F(ArcadeIdleTest, LiftingTheFingerStopsTheCharacterInThatStepWithTheStickStillDeflected) {
    rm::GameObject& stickObject = *rm::GameObject::Create("Stick");
    rm::FloatingJoystick& stick = stickObject.AddComponent<rm::FloatingJoystick>();
    player->joystick = &stick;
    player->canPlayerMove = true;
    const double step = rm::Time::fixedDeltaTime();  // a physics step in every frame
    // The input system and the stick are fed separately. That is what lets the test release one
    // while the other still reports a deflection.
    input.Press(100, 100);
    Frame(step);
    stick.OnPointerDown({{100, 100}, {100, 100}, {0, 0}});
    stick.OnDrag({{100, 200}, {100, 100}, {0, 100}});  // straight up the screen: forward
    Frame(step);
    const rm::Rigidbody& body = *player->rb;
    EXPECT_NEAR(body.velocity().z, 5.f, 1e-4f);  // no speed asset: 5 units a second
    EXPECT_NEAR(player->transform().forward().z, 1.f, 1e-4f);
    input.Release();  // the stick has not heard of it yet
    Frame(step);
    // The stick still reads full forward, so the stop below can only come from the input system's
    // release.
    EXPECT_FLOAT_EQ(stick.Vertical(), 1.f);
    // The comparison is exact: the speed has to be zero in this very step, not merely falling.
    EXPECT_EQ(body.velocity(), (rm::Vec3{0, 0, 0}));
    EXPECT_EQ(body.constraints(), 116);
}

// Content may list more kinds a building needs than counts: the kinds without a count need none
// (and the list of counts is never read past its end).
TEST_F(ArcadeIdleTest, AKindWithoutACountIsNotNeeded) {
    auto& building = MakeBuilding({{&wood, 5}, {&stone, 4}});
    building.neededResourceCounts.pop_back();
    building.Awake();
    ASSERT_EQ(building.neededResources.size(), 2u);
    EXPECT_EQ(building.neededResources[0].need, 5);
    EXPECT_EQ(building.neededResources[1].need, 0);
}

TEST_F(ArcadeIdleTest, TheFullSignShowsOnTheLastPickUpAndHidesOnTheNextHandOver) {
    auto& building = MakeBuilding({{&wood, 5}});
    GiveResource(wood);
    GiveResource(wood);
    Run(0.5);
    // Two of three are carried, so there is still room and the sign stays off.
    EXPECT_FALSE(player->maxText->activeSelf());
    GiveResource(wood);
    Run(0.5);
    EXPECT_TRUE(player->maxText->activeSelf());
    EXPECT_FALSE(player->isAvailableForResource());
    // No frame runs between this call and the checks, so the hand-over has to update the sign and
    // the free room within the call itself.
    player->RequestResource(building);
    EXPECT_FALSE(player->maxText->activeSelf());
    EXPECT_TRUE(player->isAvailableForResource());
}

TEST_F(ArcadeIdleTest, TheStackGrowsUpFromTheNewestAndAHandOverSkipsKindsTheBuildingDoesNotNeed) {
    // This height is the lift expected of whatever lies on the stone: 0 + 0.5 = 0.5 for the wood.
    stone.resourceHeight = 0.5f;
    rm::GameObject& w = GiveResource(wood);
    rm::GameObject& s = GiveResource(stone);
    Run(0.6);
    EXPECT_EQ(Carried(), (std::vector<std::string>{"Stone", "Wood"}));
    // The newest at the bottom, the older one on top of it.
    EXPECT_NEAR(s.transform().localPosition().y, 0.f, 1e-4f);
    EXPECT_NEAR(w.transform().localPosition().y, 0.5f, 1e-4f);

    // The stone is first in the list but is not needed here, so the search has to go past it to
    // reach the wood.
    auto& building = MakeBuilding({{&wood, 2}});
    player->RequestResource(building);
    EXPECT_EQ(Carried(), (std::vector<std::string>{"Stone"}));
    ASSERT_EQ(building.resourceBuildingZoneResources.size(), 1u);
    // The building holds the same object the character carried, not a new one.
    EXPECT_EQ(building.resourceBuildingZoneResources[0].first.get(), &w);
    player->RequestResource(building);  // only stone left: nothing moves
    EXPECT_EQ(Carried(), (std::vector<std::string>{"Stone"}));
    // The first request took the need from 2 to 1, and the second, with only stone to offer, left
    // it there.
    EXPECT_EQ(building.neededResources[0].need, 1);
}

TEST_F(ArcadeIdleTest, TheNeedCountDropsAtOnceAndItsTextWhenTheResourceHasArrived) {
    auto& building = MakeBuilding({{&stone, 1}, {&wood, 2}});
    Frame();
    ASSERT_EQ(building.neededResourcesTexts.size(), 2u);
    const rm::TextMesh3D& woodText = *building.neededResourcesTexts[1];
    EXPECT_EQ(woodText.text(), "Wood 2");
    EXPECT_FLOAT_EQ(woodText.fontSize(), GenerateZoneController::kNeedFontSize);
    GiveResource(wood);
    player->RequestResource(building);
    EXPECT_EQ(building.neededResources[1].need, 1);
    EXPECT_EQ(woodText.text(), "Wood 2");
    Run(0.1);
    EXPECT_EQ(woodText.text(), "Wood 2");
    Run(0.3);
    EXPECT_EQ(woodText.text(), "Wood 1");
    EXPECT_FALSE(game->completed());
}

TEST_F(ArcadeIdleTest, TheLevelCompletesOnTheHandOverAfterWhichNothingIsNeededAndNeverWithoutOne) {
    struct Case {
        const char* name;
        int woodNeed;
        bool completes;
    };
    // Both cases read completed() from the same game, so the case that expects false goes first
    // and cannot see a completion left by the other.
    for (const Case& c : {Case{"nothing needed from the start", 0, false}, Case{"one wood needed", 1, true}}) {
        SCOPED_TRACE(c.name);
        // Without this, the building of the previous case would still be among the targets.
        game->buildingTargets.clear();
        auto& building = MakeBuilding({{&wood, c.woodNeed}});
        GiveResource(wood);
        Run(0.5);
        building.TriggerEnterWithPlayer(*player);
        // The ring takes 1 s, which leaves 2 s for the hand-over and whatever follows it.
        Run(3);
        EXPECT_EQ(game->completed(), c.completes);
        // With nothing needed the wood stays on the back, so an empty load goes together with
        // completion in both cases.
        EXPECT_EQ(player->collectedResources.empty(), c.completes);
        building.TriggerExitWithPlayer();
        // The first case leaves its wood behind, which would otherwise add to the load of the
        // second.
        player->collectedResources.clear();
    }
}

TEST_F(ArcadeIdleTest, LeavingBeforeTheRingIsDownMovesNothingAndPutsItBackTo360) {
    MakeBuilding({{&wood, 5}});
    auto& zone = MakeCollect(wood, 5);
    Run(3.5);  // two resources in the pile, the next due at 5 s
    ASSERT_EQ(zone.createdResources.size(), 2u);
    zone.TriggerEnterWithPlayer(*player);
    Run(0.5);
    EXPECT_NEAR(zone.Arc(), 180.f, 10.f);
    zone.TriggerExitWithPlayer();
    EXPECT_FLOAT_EQ(zone.Arc(), 360.f);
    Run(0.8);
    EXPECT_TRUE(player->collectedResources.empty());
    EXPECT_EQ(zone.createdResources.size(), 2u);
}

TEST_F(ArcadeIdleTest, AtFillSpeed180TheExchangeStartsTwoSecondsAfterEntering) {
    game->zoneFillSpeed = 180;
    MakeBuilding({{&wood, 5}});
    auto& zone = MakeCollect(wood, 5);
    Run(2);
    ASSERT_EQ(zone.createdResources.size(), 1u);
    zone.TriggerEnterWithPlayer(*player);
    Run(1.9);
    EXPECT_TRUE(player->collectedResources.empty());
    EXPECT_GT(zone.Arc(), 0.f);
    Run(0.2);
    EXPECT_EQ(player->collectedResources.size(), 1u);
    EXPECT_FLOAT_EQ(zone.Arc(), 0.f);
}

TEST_F(ArcadeIdleTest, ACollectZoneFillsToItsCapacityShowsItsSignAndResumesWhenOneIsTaken) {
    MakeBuilding({{&wood, 5}});
    auto& zone = MakeCollect(wood, 5);  // production at 1, 3, 5, 7 and 9 s
    Run(8.9);
    EXPECT_EQ(zone.createdResources.size(), 4u);
    EXPECT_FALSE(zone.maxText->activeSelf());
    Run(0.3);
    EXPECT_EQ(zone.createdResources.size(), 5u);
    EXPECT_TRUE(zone.maxText->activeSelf());
    Run(4);  // full: nothing more
    EXPECT_EQ(zone.createdResources.size(), 5u);

    player->maxResourceCapacity = 1;
    zone.TriggerEnterWithPlayer(*player);
    Run(1.1);
    zone.TriggerExitWithPlayer();
    EXPECT_EQ(player->collectedResources.size(), 1u);
    EXPECT_EQ(zone.createdResources.size(), 4u);
    EXPECT_FALSE(zone.maxText->activeSelf());
    Run(2.1);
    EXPECT_EQ(zone.createdResources.size(), 5u);
    EXPECT_TRUE(zone.maxText->activeSelf());
}

TEST_F(ArcadeIdleTest, ACharacterCarryingOnlyWhatABuildingDoesNotNeedStandsInItWithoutExchange) {
    auto& building = MakeBuilding({{&wood, 3}});
    GiveResource(stone);
    Run(0.5);
    building.TriggerEnterWithPlayer(*player);
    // Three times the ring's duration, so the exchange had its chance and found nothing to take.
    Run(3);
    EXPECT_EQ(Carried(), (std::vector<std::string>{"Stone"}));
    EXPECT_TRUE(building.resourceBuildingZoneResources.empty());
    EXPECT_EQ(building.neededResources[0].need, 3);
}

// The stuck recipe: with every wood need met, a character used to fill up with wood that no
// building would take and stood in the quarry taking nothing. A collect zone now gives only what
// the buildings still want beyond what the character carries.
TEST_F(ArcadeIdleTest, ACollectZoneGivesOnlyWhatTheBuildingsStillWantBeyondTheStack) {
    struct Case {
        const char* name;
        int woodNeed;
        int carriedWood;  // on the back before the character steps in
        int taken;        // wood it picks up in the pile
    };
    player->maxResourceCapacity = 4;
    for (const Case& c : {Case{"wood wanted beyond capacity", 9, 0, 4}, Case{"two wanted", 2, 0, 2},
                          Case{"two wanted, one carried", 2, 1, 1}, Case{"every wood need met", 0, 0, 0}}) {
        SCOPED_TRACE(c.name);
        game->buildingTargets.clear();
        auto& building = MakeBuilding({{&wood, c.woodNeed}, {&stone, 3}});
        auto& pile = MakeCollect(wood, 5);
        pile.resourceTextField = &rm::GameObject::Create("Label", &pile.transform())->AddComponent<rm::TextMesh3D>();
        for (int i = 0; i < c.carriedWood; ++i) GiveResource(wood);
        Run(10);  // a full pile
        pile.TriggerEnterWithPlayer(*player);
        Run(4);
        pile.TriggerExitWithPlayer();
        EXPECT_EQ(static_cast<int>(player->collectedResources.size()), c.carriedWood + c.taken);
        // And the building takes all of it: nothing is left on the back for good.
        building.TriggerEnterWithPlayer(*player);
        Run(4);
        building.TriggerExitWithPlayer();
        EXPECT_TRUE(player->collectedResources.empty());
        Frame();
        const bool done = c.woodNeed == c.carriedWood + c.taken;
        EXPECT_EQ(pile.resourceTextField->text(), done ? "Wood - done" : "Wood") << "the label says when enough came";
        rm::DestroyImmediate(&pile.gameObject());
        rm::DestroyImmediate(&building.gameObject());
        player->collectedResources.clear();
    }
}

// The needs float over the building's site, the first on top, where the ring and the building
// used to hide the first one.
TEST_F(ArcadeIdleTest, EachNeedFloatsOverTheBuildingsSiteTheFirstOnTop) {
    auto& building = MakeBuilding({{&wood, 6}, {&stone, 5}});
    building.creationZoneTarget->SetLocalPosition({0, 0.1f, 2.2f});
    building.transform().SetPosition({-3, 0, 7});
    Frame();
    ASSERT_EQ(building.neededResourcesTexts.size(), 2u);
    const rm::Vec3 site = building.creationZoneTarget->position();
    const rm::Vec3 first = building.neededResourcesTexts[0]->transform().position();
    const rm::Vec3 second = building.neededResourcesTexts[1]->transform().position();
    for (const rm::Vec3& at : {first, second}) {
        EXPECT_NEAR(at.x, site.x, 1e-4f);
        EXPECT_NEAR(at.z, site.z, 1e-4f);
        EXPECT_GE(at.y, GenerateZoneController::kNeedHeight - 1e-4f) << "over the building";
    }
    EXPECT_GT(first.y, second.y);
    EXPECT_EQ(building.neededResourcesTexts[0]->text(), "Wood 6");
}

// A building rises a stage at each third of its needs and stands finished with the last: its
// signs make way for the finished sign, it pays once, and nothing piles up on the site.
TEST_F(ArcadeIdleTest, ABuildingRisesInStagesAndStandsFinishedAndPaysOnce) {
    auto& building = MakeBuilding({{&wood, 4}, {&stone, 2}});
    building.gameObject().SetActive(false);
    for (const char* name : {"Walls", "Upper", "Roof"})
        building.buildingStages.emplace_back(rm::GameObject::Create(name, &building.transform()));
    building.finishedSign = rm::GameObject::Create("Built", &building.transform());
    building.finishReward = 25;
    building.gameObject().SetActive(true);
    StartPlay();
    Frame();
    const float money = Money();
    const int stagesAfter[] = {0, 1, 1, 2, 2, 3};  // after each of the six hand-overs
    std::vector<rm::Ref<rm::GameObject>> given;
    for (int i = 0; i < 6; ++i) {
        rm::GameObject& r = GiveResource(i < 4 ? wood : stone);
        given.emplace_back(&r);
        Run(0.3);
        player->RequestResource(building);
        Run(0.7);
        EXPECT_EQ(building.stagesShown(), stagesAfter[i]) << "after hand-over " << i + 1;
        for (int k = 0; k < 3; ++k) EXPECT_EQ(building.buildingStages[k]->activeSelf(), k < stagesAfter[i]);
        EXPECT_EQ(building.finishedSign->activeSelf(), i == 5);
    }
    EXPECT_TRUE(building.finished());
    for (const auto& r : given) EXPECT_FALSE(r) << "each resource went into the building";
    for (const auto& text : building.neededResourcesTexts) EXPECT_FALSE(text->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(Money() - money, 25.f);
    EXPECT_TRUE(game->completed());
    Run(2);
    EXPECT_FLOAT_EQ(Money() - money, 25.f) << "paid once";
}

// What money buys lasts: the stored upgrade levels make the character walk faster and carry more.
TEST_F(ArcadeIdleTest, TheStoredUpgradesSetWalkingSpeedAndCapacity) {
    UpgradeVariable speed, carry;
    speed.UpgradeName = "WalkSpeed";
    speed.upgradeValues = {1, 1.2f, 1.5f};
    carry.UpgradeName = "CarryCapacity";
    carry.upgradeValues = {0, 1, 2};
    player->speedUpgrade = &speed;
    player->capacityUpgrade = &carry;
    player->maxResourceCapacity = 3;
    struct Case {
        int speedLevel, carryLevel;
        float speed, capacity;
    };
    for (const Case& c : {Case{1, 1, 5, 3}, Case{2, 3, 6, 5}, Case{9, 2, 7.5f, 4}}) {
        rm::PlayerPrefs::SetInt(speed.LevelKey(), c.speedLevel);
        rm::PlayerPrefs::SetInt(carry.LevelKey(), c.carryLevel);
        EXPECT_FLOAT_EQ(player->Speed(), c.speed) << "speed level " << c.speedLevel;
        EXPECT_FLOAT_EQ(player->Capacity(), c.capacity) << "carry level " << c.carryLevel;
        player->collectedResources.clear();
        for (int i = 0; i < static_cast<int>(c.capacity) - 1; ++i) GiveResource(wood);
        EXPECT_TRUE(player->isAvailableForResource());
        GiveResource(wood);
        EXPECT_FALSE(player->isAvailableForResource());
    }
}

// What the run's log says of the level, as a tester or a window test reads it: a line each time
// the character's zone or load changes, none for the start outside every zone with nothing on.
TEST_F(ArcadeIdleTest, TheRunReportSaysWhichZoneTheCharacterStandsInAndWhatItCarries) {
    auto& pile = MakeCollect(wood, 5);  // its first wood at 1 s
    auto& hut = MakeBuilding({{&wood, 5}});
    // The report prints object names, so the zones get names that can be told apart in the log.
    pile.gameObject().set_name("WoodPile");
    hut.gameObject().set_name("Hut");
    rm::LogCapture log;
    rm::app::IdleReport report;
    // Watch runs after each frame, so two changes in different frames give two lines. Run would
    // not call it.
    const auto play = [&](double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
            Frame();
            report.Watch();
        }
    };
    // Reading also empties the capture, so each expectation covers only the lines since the
    // previous one.
    const auto said = [&] {
        std::vector<std::string> lines;
        for (const rm::LogLine& line : log.Lines()) lines.push_back(line.text);
        log.Clear();
        return lines;
    };
    play(0.5);
    EXPECT_EQ(said(), std::vector<std::string>{});
    pile.TriggerEnterWithPlayer(*player);  // the ring is down after 1 s, then one wood a pick-up
    // Entering at 0.5 s brings the ring down at 1.5 s, when the wood made at 1 s is taken. The one
    // made at 3 s follows, and play stops at 3.7 s, before the third is due at 5 s.
    play(3.2);
    EXPECT_EQ(said(), (std::vector<std::string>{"zone: WoodPile", "carrying: Wood", "carrying: Wood, Wood"}));
    pile.TriggerExitWithPlayer();
    // A few frames outside both zones are needed for the report to see "none" between them.
    play(0.1);
    hut.TriggerEnterWithPlayer(*player);
    play(2);
    EXPECT_EQ(said(), (std::vector<std::string>{"zone: none", "zone: Hut", "carrying: Wood", "carrying: nothing"}));
}

}  // namespace
