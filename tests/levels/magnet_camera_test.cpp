#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/common/content_setup.h"
#include "app/common/engine_setup.h"
#include "flow/game_controller.h"
#include "foundation/data.h"
#include "platform/camera/camera.h"
#include "platform/camera/camera_brain.h"
#include "platform/content/scene_loader.h"
#include "platform/core/screen.h"
#include "platform/input/input_system.h"
#include "platform/prefs/player_prefs.h"
#include "platform/services/analytics_sdk.h"
#include "player/magnet_controller.h"
#include "player/player_controller.h"
#include "support/engine_fixture.h"
#include "support/source_dir.h"
#include "ui/level_completed_panel.h"
#include "ui/panel_manager.h"

namespace rm {
namespace {

// Each shipped level played as a player would hand over: a few seconds with the magnet, a swipe
// left to the gun, a few seconds of gun control (the character runs slower then), a swipe right
// back, over and over, with the character left at its right limit and the magnet at its left one.
// Whenever the magnet camera has settled in magnet control, the middle of the character must be
// on the screen.
class MagnetCameraTest : public test::EngineTest, public ::testing::WithParamInterface<int> {
protected:
    MagnetCameraTest() {
        PlayerPrefs::DeleteAll();
        AnalyticsSdk::Open("", "");
        app::InstallEngineSystems(engine);
    }
    ~MagnetCameraTest() override {
        AnalyticsSdk::Disable();
        PlayerPrefs::DeleteAll();
    }

    /// One frame of a swipe of SPEED pixels a frame; a finger that reaches the screen's side lifts
    /// and starts again from the middle, as a thumb does.
    void Swipe(InputSystem& input, float speed) {
        const float y = Screen::height() * 0.5f;
        if (!input.pointerHeld() || fingerX_ < 5.f || fingerX_ > Screen::width() - 5.f) {
            if (input.pointerHeld()) {
                input.Release();
                Frame();
            }
            fingerX_ = Screen::width() * 0.5f;
            input.Press(fingerX_, y);
            return;
        }
        fingerX_ += speed;
        input.MoveTo(fingerX_, y);
    }

    float fingerX_ = 0;
};

TEST_P(MagnetCameraTest, KeepsTheCharacterOnScreenInEveryMagnetPhase) {
    const int level = GetParam();
    std::string error;
    auto library = app::LoadContent(rm::test::SourceDir() + "/content", error);
    ASSERT_TRUE(library) << error;
    SceneManager::SetBuild(ContentBuildList(library));
    PlayerPrefs::SetInt(Data::Level, level);
    PlayerPrefs::SetInt(Data::TutorialPlayed, 1);  // no hint slowing the run down
    SceneManager::LoadScene("Loader");
    Frames(30);
    ASSERT_EQ(SceneManager::GetActiveScene().name(), "Level " + std::to_string(level));
    InputSystem* input = engine.GetSystem<InputSystem>();
    const CameraBrain* brain = engine.GetSystem<CameraBrain>();
    ASSERT_NE(brain, nullptr);
    input->Press(Screen::width() * 0.5f, Screen::height() * 0.6f);
    Frame();
    input->Release();

    int magnetPhases = 0, settledFrames = 0, missed = 0;
    std::string firstMiss;
    bool wasMagnet = false;
    int framesInPhase = 0;
    for (int i = 0; i < 60 * 240 && !PanelManager::IsPanelActive<LevelCompletedPanel>(); ++i) {
        GameController* game = GameController::instance.get();
        ASSERT_NE(game, nullptr);
        if (game->levelEndStarted) {
            if (input->pointerHeld()) input->Release();
            Frame();
            continue;
        }
        const bool magnet = game->isMagnetControlling;
        if (magnet != wasMagnet) {
            framesInPhase = 0;
            if (magnet) ++magnetPhases;
            if (input->pointerHeld()) input->Release();
        }
        wasMagnet = magnet;
        ++framesInPhase;
        // Three seconds in each phase, then a swipe towards the other one's hand-over side.
        if (framesInPhase > 180) Swipe(*input, magnet ? -30.f : 30.f);
        Frame();

        const Camera* camera = Camera::main();
        const PlayerController* runner = game->player.get();
        if (!game->isMagnetControlling || brain->isBlending() || !camera || !runner) continue;
        ++settledFrames;
        const Transform& t = runner->transform();
        const Vec3 v = camera->WorldToViewportPoint(t.position() + t.up() * 1.f);
        if (v.z > 0 && v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1) continue;
        if (missed++ == 0)
            firstMiss = "in magnet phase " + std::to_string(magnetPhases) + " the character's middle is at viewport (" +
                        std::to_string(v.x) + ", " + std::to_string(v.y) + ", depth " + std::to_string(v.z) + ")";
    }
    EXPECT_TRUE(PanelManager::IsPanelActive<LevelCompletedPanel>());
    EXPECT_GE(magnetPhases, 3) << "the hand-overs did not happen";
    EXPECT_GT(settledFrames, 0);
    EXPECT_EQ(missed, 0) << missed << " of " << settledFrames << " frames; first: " << firstMiss;
}

INSTANTIATE_TEST_SUITE_P(Levels, MagnetCameraTest, ::testing::Values(1, 2, 3, 4, 5));

}  // namespace
}  // namespace rm
