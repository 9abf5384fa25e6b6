// The shipped merge-gate levels, played by the bot through the pointer: every level completes on
// the obstacle field with money, merging takes the run further than placing level-one gates, and
// nothing of a level is kept for the next scene load. And as a player meets them: a press
// anywhere on a drawn gate lifts it, its number reads on a small phone, and nothing on the road
// lies under the title.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/bot/bot.h"
#include "app/bot/bot_run.h"
#include "app/bot/modes/merge_gate_bot.h"
#include "app/common/content_setup.h"
#include "app/common/engine_setup.h"
#include "modes/merge_gate/gate_runner_controller.h"
#include "modes/merge_gate/holder_controller.h"
#include "modes/merge_gate/merge_area_controller.h"
#include "modes/merge_gate/merge_gate_controller.h"
#include "modes/merge_gate/merge_gate_game_controller.h"
#include "platform/camera/camera.h"
#include "platform/content/scene_loader.h"
#include "platform/core/screen.h"
#include "platform/input/input_system.h"
#include "platform/render/text_mesh_3d.h"
#include "platform/ui/rect_transform.h"
#include "modes/runner/money_collectable_controller.h"
#include "platform/core/layers.h"
#include "platform/core/scene_manager.h"
#include "platform/prefs/player_prefs.h"
#include "platform/services/analytics_sdk.h"
#include "support/engine_fixture.h"
#include "support/source_dir.h"
#include "ui/gameplay_panel.h"
#include "ui/level_completed_panel.h"
#include "ui/panel_manager.h"
#include "ui/start_panel.h"

namespace merge_gate_test {
namespace {

// Checks the real merge-gate content from end to end in two ways. Bot tests go through Play, which
// wipes the store, prepares it for one level, runs that level and collects the outcome through
// event handlers. Hand-played tests call Load or StartLevelOne first, because the helpers after
// that use the current scene, its main camera and the area and game singletons without checking
// them. Store, screen size and layers are process-wide, so the destructor puts them back for the
// next test.
class MergeGateLevelTest : public rm::test::EngineTest {
protected:
    MergeGateLevelTest() {
        rm::PlayerPrefs::DeleteAll();
        rm::AnalyticsSdk::Open("", "");
        rm::app::InstallEngineSystems(engine);
    }
    ~MergeGateLevelTest() override {
        rm::Screen::Reset();
        rm::AnalyticsSdk::Disable();
        rm::PlayerPrefs::DeleteAll();
        rm::LayerMask::ResetToDefaults();
    }

    // The defaults show how far a run got: distance stays -1 if no runner was found when the level
    // completed, and is 0 if the runner had not reached the field by then.
    struct Run {
        rm::app::BotLevelResult result;
        float distance = -1;  // how far into the field the run stopped
        float power = 0;      // the runner's power after the track slots
        int gatesTaken = 0;
    };

    /// Plays stored level LEVEL from a fresh store; MERGES says whether the bot merges.
    Run Play(int level, bool merges) {
        // Content and bot are set up once per test, on the first Play. Later calls reuse them, so
        // a second Bot is not added to the same engine.
        if (!library) {
            std::string error;
            library = rm::app::LoadContent(rm::test::SourceDir() + "/content/modes/merge_gate",
                                           error);
            EXPECT_TRUE(library) << error;
            if (!library) return {};
            bot = &engine.AddSystem<rm::app::Bot>();
            auto m = std::make_unique<rm::app::MergeGateBot>();
            // The raw pointer has to be taken before the move empties m. The bot owns the object
            // from then on, and mode is kept just to switch merging on or off between runs.
            mode = m.get();
            bot->SetModeBot(std::move(m));
            rm::SceneManager::SetBuild(rm::ContentBuildList(library));
        }
        mode->merges = merges;
        // The order matters: wiping after PrepareBotStore would erase what it wrote, and loading
        // the scene before it would start the level from the previous run's store.
        rm::PlayerPrefs::DeleteAll();
        rm::app::PrepareBotStore(level, library.get());
        rm::SceneManager::LoadScene(0);
        rm::app::BotOptions options;
        options.enabled = true;
        // First and last are the same, so the bot stops after this one level.
        options.first = options.last = level;
        Run run;
        // Read when the level completes, before the next scene replaces it.
        rm::Subscriptions listening;
        // Both handlers write into the local run by reference, so they must be dropped before this
        // method returns. OnLevelCompleted is static and would otherwise go on calling into a dead
        // variable.
        listening.Add(GameController::OnLevelCompleted, [&run] {
            if (MergeGateGameController* game = MergeGateGameController::instance.get())
                if (const GateRunnerController* r = game->runner.get()) {
                    // Distance is measured from the start of the field, not of the road, so the
                    // two runs of a level compare by field progress alone.
                    run.distance = r->isOnField ? r->transform().position().z - r->fieldStartZ : 0.f;
                    run.power = r->power;
                    run.gatesTaken = r->gatesTaken;
                }
        });
        listening.Add(bot->onLevelDone, [&run](const rm::app::BotLevelResult& r) { run.result = r; });
        rm::app::RunBotLevels(engine, *bot, options, [](const std::string&) {});
        listening.Reset();
        return run;
    }

    /// Loads the shipped content without a bot, for levels played by hand.
    bool Load() {
        std::string error;
        library = rm::app::LoadContent(rm::test::SourceDir() + "/content/modes/merge_gate",
                                       error);
        EXPECT_TRUE(library) << error;
        if (library) rm::SceneManager::SetBuild(rm::ContentBuildList(library));
        return static_cast<bool>(library);
    }

    /// Level 1 on the preparation screen, started with the start panel's tap, at a WIDTH x HEIGHT screen.
    bool StartLevelOne(int width = 540, int height = 960) {
        // The size is set before the scene loads, so the scene's first frame already sees it.
        rm::Screen::SetSize(width, height);
        if (!Load()) return false;
        rm::SceneManager::LoadScene("Level 1");
        Frames(40);
        // The tap lands at mid-width and 60% of the height, which is (270, 576) on a 540 x 960
        // screen. If it does not bring up the gameplay panel, the return value is false and the
        // caller's ASSERT stops the test.
        Tap({rm::Screen::width() * 0.5f, rm::Screen::height() * 0.6f});
        Frames(5);
        return PanelManager::IsPanelActive<GamePlayPanel>() && MergeAreaController::instance.get();
    }
    // Press and release get a frame each, so code that looks at input once a frame sees the
    // pointer down before it sees it up.
    void Tap(rm::Vec2 at) {
        rm::InputSystem* input = engine.GetSystem<rm::InputSystem>();
        input->Press(at.x, at.y);
        Frame();
        input->Release();
        Frame();
    }
    // Drops the depth of the projected point. A main camera must exist, so a scene has to be
    // loaded first.
    static rm::Vec2 OnScreen(const rm::Vec3& world) {
        const rm::Vec3 p = rm::Camera::main()->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    /// The track slots, in track order.
    std::vector<HolderController*> TrackSlots() {
        std::vector<HolderController*> track;
        for (const auto& root : rm::SceneManager::GetActiveScene().roots())
            for (HolderController* h : root->GetComponentsInChildren<HolderController>())
                if (!h->IsGridSlot()) track.push_back(h);
        // This is a plain string comparison, so slot names must sort in track order: a "T10" would
        // come before "T2".
        std::sort(track.begin(), track.end(),
                  [](const auto* a, const auto* b) { return a->gameObject().name() < b->gameObject().name(); });
        return track;
    }
    /// A gate bought onto the grid and one put on the first track slot, settled.
    std::pair<MergeGateController*, MergeGateController*> GridAndTrackGates() {
        MergeAreaController* area = MergeAreaController::instance.get();
        // The area chooses the grid slot itself, as for a purchase. The track gate below is made
        // from the same template but placed by hand, since its slot must be known.
        rm::GameObject* onGrid = area->CreateNewGate();
        HolderController* t1 = TrackSlots().front();
        rm::GameObject* o = rm::Instantiate(*area->objectPrefab, t1->transform().position(), rm::Quat(1, 0, 0, 0));
        // ActivateGate counts from 0, so 1 makes a level-two gate. It comes before GatePlaced, so
        // the gate has its level by the time the slot gets it.
        o->GetComponent<MergeGateController>()->ActivateGate(1);
        o->GetComponent<MergeGateController>()->GatePlaced(&t1->gameObject());
        Frames(30);
        return {onGrid->GetComponent<MergeGateController>(), o->GetComponent<MergeGateController>()};
    }
    std::shared_ptr<rm::ContentLibrary> library;
    // Owned by the engine, and null until the first Play; Load leaves it and mode unset.
    rm::app::Bot* bot = nullptr;
    rm::app::MergeGateBot* mode = nullptr;
};

TEST_F(MergeGateLevelTest, MergingTakesTheRunFurtherIntoTheFieldInEveryLevel) {
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE(level);
        // Both runs of a level start from a wiped store, so money earned by the merging run cannot
        // help the plain one.
        const Run merged = Play(level, true);
        ASSERT_TRUE(merged.result.completed) << merged.result.failure;
        EXPECT_GT(merged.result.moneyEarned, 0);
        EXPECT_GT(merged.result.hits, 0) << "the runner broke blocks on the field";
        EXPECT_GT(merged.gatesTaken, 0);
        const Run plain = Play(level, false);
        ASSERT_TRUE(plain.result.completed) << plain.result.failure;
        // Rows stand about 4 units apart, going by the stopping distance the next test expects, so
        // a lead of 3 is most of a row and more than small differences in where a runner halts.
        EXPECT_GT(merged.distance, plain.distance + 3)
            << "merged gates reached " << merged.distance << ", level-one gates " << plain.distance;
    }
    for (const rm::LogLine& line : log.Lines()) EXPECT_NE(line.level, rm::LogLevel::Error) << line.text;
}

TEST_F(MergeGateLevelTest, EachGateAddsItsPowerAndEachBlockOnTheFieldCostsItsHealth) {
    // The first level's field: rows of blocks of health 1, 2, 3, ...; the runner starts with 1.
    const struct {
        const char* what;
        std::vector<int> gates;  // levels on the track slots, in track order
        // The runner's own 1 plus 2^level - 1 for each gate. Levels {3, 3, 2} give 1 + 7 + 7 + 3 =
        // 18.
        float powerAtField;
        int broken;
        // What remains after paying for the broken rows, and always less than the next row's
        // health. From 18 the rows cost 1 + 2 + 3 + 4 + 5 = 15, which leaves 3, too little for the
        // row of 6.
        float powerLeft;
    } cases[] = {
        {"no gate: the first row only", {}, 1, 1, 0},
        {"a level-1 gate: 1 more", {1}, 2, 1, 1},
        {"a level-2 gate is worth 3", {2}, 4, 2, 1},
        {"a level-3 gate is worth 7", {3}, 8, 3, 2},
        {"three gates add up", {3, 3, 2}, 18, 5, 3},
        {"a level-5 gate is worth 31", {5}, 32, 7, 4},
    };
    ASSERT_TRUE(Load());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh load per case brings back the broken blocks and clears the track of the last
        // case's gates.
        rm::SceneManager::LoadScene("Level 1");
        Frames(3);
        PanelManager::ShowPanel<GamePlayPanel>(false, true);
        Frames(2);
        MergeGateGameController* game = MergeGateGameController::instance.get();
        ASSERT_NE(game, nullptr);
        std::vector<HolderController*> track;
        for (const auto& root : rm::SceneManager::GetActiveScene().roots())
            for (HolderController* h : root->GetComponentsInChildren<HolderController>())
                if (!h->IsGridSlot()) track.push_back(h);
        std::sort(track.begin(), track.end(), [](const auto* a, const auto* b) {
            return a->gameObject().name() < b->gameObject().name();
        });
        // Guards the indexing below: track[i] is read for each gate in the case.
        ASSERT_GE(track.size(), c.gates.size());
        const MergeAreaController* area = MergeAreaController::instance.get();
        for (std::size_t i = 0; i < c.gates.size(); ++i) {
            rm::GameObject* o = rm::Instantiate(*area->objectPrefab, track[i]->transform().position(), rm::Quat(1, 0, 0, 0));
            auto* gate = o->GetComponent<MergeGateController>();
            // The table gives levels from 1 while ActivateGate counts from 0, so a level-3 gate is
            // passed as 2.
            gate->ActivateGate(c.gates[i] - 1);
            gate->GatePlaced(&track[i]->gameObject());
        }
        Frames(20);
        ASSERT_TRUE(game->runCam);
        EXPECT_FALSE(game->runCam->activeSelf()) << "the preparation screen's camera shows until the run";
        game->StartRun();
        EXPECT_TRUE(game->runCam->activeSelf()) << "the run's camera takes over when the run starts";
        GateRunnerController* runner = game->runner.get();
        ASSERT_NE(runner, nullptr);
        // -1 marks "not on the field yet". If the runner never gets there, it stays -1 and the
        // comparison below fails.
        float powerAtField = -1;
        // The cap of 3600 frames, a minute at 60 frames a second, makes a runner that never stops
        // fail the test instead of hanging it.
        for (int frame = 0; frame < 60 * 60 && !runner->isStopped; ++frame) {
            Frame();
            // Taken once, on the first frame on the field, before the blocks have eaten into the
            // power.
            if (runner->isOnField && powerAtField < 0) powerAtField = runner->power + 0.f;
        }
        ASSERT_TRUE(runner->isStopped) << "the run never stopped";
        EXPECT_EQ(runner->gatesTaken, static_cast<int>(c.gates.size()));
        EXPECT_EQ(powerAtField, c.powerAtField);
        EXPECT_EQ(runner->blocksBroken, c.broken);
        EXPECT_EQ(runner->power, c.powerLeft);
        // Five broken rows put the expected stop at 4 * 5 + 2 = 22, accepted within 1.5. That is
        // under half the row spacing, so stopping one row early or late fails.
        EXPECT_NEAR(runner->transform().position().z - runner->fieldStartZ, 4.f * static_cast<float>(c.broken) + 2.f, 1.5f)
            << "it stops at the row it cannot break";
        // The completed panel does not have to appear at once; it gets 150 frames, 2.5 seconds at
        // 60 a second.
        Frames(150);
        EXPECT_TRUE(PanelManager::IsPanelActive<LevelCompletedPanel>()) << "a stopped run completes the level";
    }
}

TEST_F(MergeGateLevelTest, EverySceneLoadStartsWithEmptySlots) {
    const Run run = Play(1, true);
    ASSERT_TRUE(run.result.completed) << run.result.failure;
    // The store the level left behind, the same level loaded again: no gate anywhere.
    rm::SceneManager::LoadScene("Level 1");
    Frames(3);
    int slots = 0;
    for (const auto& root : rm::SceneManager::GetActiveScene().roots()) {
        for (const HolderController* h : root->GetComponentsInChildren<HolderController>(true)) {
            ++slots;
            EXPECT_TRUE(h->IsHolderAvailable()) << h->gameObject().name();
        }
        EXPECT_TRUE(root->GetComponentsInChildren<MergeGateController>(true).empty());
    }
    // Without this count, a scene in which no slots were found would pass the loops above without
    // checking anything.
    EXPECT_GT(slots, 9);
}

TEST_F(MergeGateLevelTest, APressAnywhereOnADrawnGateLiftsIt) {
    ASSERT_TRUE(StartLevelOne());
    auto [onGrid, onTrack] = GridAndTrackGates();
    ASSERT_TRUE(onGrid && onTrack);
    // Points in the gate's own unit box: posts at both ends of z, the beam over them, the number
    // over the beam.
    const struct {
        const char* what;
        bool track;
        // Turned into a world point by the gate's own transform, so it follows the gate's place,
        // turn and scale. Heights of 0.45 and ends at 0.42 lie just inside a unit box's half size
        // of 0.5, while the number at 0.88 lies above it, so a press has to count outside that box
        // too.
        rm::Vec3 local;
    } cases[] = {
        {"the beam's top, on the grid", false, {0, 0.45f, 0}},
        {"a post, on the grid", false, {0, -0.2f, 0.42f}},
        {"the number over it, on the grid", false, {0, 0.88f, 0}},
        {"the beam's top, on the track", true, {0, 0.45f, 0}},
        {"the other post, on the track", true, {0, -0.2f, -0.42f}},
        {"the number over it, on the track", true, {0, 0.88f, 0}},
    };
    rm::InputSystem* input = engine.GetSystem<rm::InputSystem>();
    MergeAreaController* area = MergeAreaController::instance.get();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MergeGateController* gate = c.track ? onTrack : onGrid;
        // Projected afresh for each case from where the gate stands now, since the case before may
        // have lifted the same gate.
        const rm::Vec2 at = OnScreen(gate->transform().TransformPoint(c.local));
        input->Press(at.x, at.y);
        Frame();
        // Read while the pointer is still down, because the release below clears the selection.
        EXPECT_EQ(area->selectedObject.get(), &gate->gameObject());
        input->Release();
        // The dropped gate gets time to come to rest, so the next case aims at a gate that is not
        // moving.
        Frames(30);
        EXPECT_EQ(area->selectedObject.get(), nullptr);
    }
}

TEST_F(MergeGateLevelTest, AGatesNumberReadsOnSmallPhonesAndNothingOnTheRoadLiesUnderTheTitle) {
    for (const auto& [width, height] : {std::pair{540, 960}, std::pair{360, 640}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        ASSERT_TRUE(StartLevelOne(width, height));
        auto [onGrid, onTrack] = GridAndTrackGates();
        for (const MergeGateController* gate : {onGrid, onTrack}) {
            const rm::TextMesh3D* amount = gate->amountText.get();
            ASSERT_NE(amount, nullptr);
            // The tallest line the box allows, in pixels: 10 points make one unit of line height.
            const float line = std::min(amount->fontSizeMax() / 10.f, amount->boxSize().y);
            const rm::Transform& t = amount->transform();
            // Projects the line's top and bottom through the gate's tilt and the camera. Screen y
            // grows upwards, so top minus bottom is positive for upright text.
            const float pixels = OnScreen(t.TransformPoint({0, line / 2, 0})).y - OnScreen(t.TransformPoint({0, -line / 2, 0})).y;
            // The limit scales with the screen: 19.2 pixels at a height of 960 and 12.8 at 640.
            EXPECT_GE(pixels, 0.02f * static_cast<float>(height)) << gate->gameObject().name() << " " << amount->text();
        }
        // The road's coins against the start panel's title and the gameplay panel's top bar.
        rm::SceneManager::LoadScene("Level 1");
        Frames(3);
        rm::GameObject* canvas = rm::GameObject::Find("Canvas");
        ASSERT_NE(canvas, nullptr);
        // The order matters: the title is measured while the start panel is up, and the loop then
        // switches to the gameplay panel for its bar.
        for (const char* top : {"SafeArea/StartPanel/Level", "SafeArea/GameplayPanel/LevelSlider"}) {
            rm::GameObject* o = canvas->FindChild(top);
            ASSERT_NE(o, nullptr) << top;
            if (std::string(top).find("Gameplay") != std::string::npos) {
                PanelManager::ShowPanel<GamePlayPanel>(false, true);
                Frames(2);
            }
            const rm::ScreenRect r = o->GetComponent<rm::RectTransform>()->screenRect();
            int coins = 0;
            for (const auto& root : rm::SceneManager::GetActiveScene().roots())
                for (const MoneyCollectableController* coin : root->GetComponentsInChildren<MoneyCollectableController>()) {
                    ++coins;
                    const rm::Vec2 p = OnScreen(coin->transform().position());
                    // Coins are tested by their centre alone, so the rectangle is widened on all
                    // sides by 3% of the screen height: 28.8 pixels at 960, 19.2 at 640.
                    const float margin = 0.03f * static_cast<float>(height);
                    EXPECT_FALSE(p.x > r.x - margin && p.x < r.x + r.width + margin && p.y > r.y - margin &&
                                 p.y < r.y + r.height + margin)
                        << coin->gameObject().name() << " at " << p.x << ", " << p.y << " under " << top;
                }
            // With no coins found, the check above would pass without having tested anything.
            EXPECT_GT(coins, 0);
        }
    }
}

}  // namespace
}  // namespace merge_gate_test
