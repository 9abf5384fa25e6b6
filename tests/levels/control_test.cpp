/*
 * Starts a shipped level straight from its scene, brings up the gameplay panel and drives the game
 * controller through control changes and the level end. The fixture's constructor does the whole
 * start-up, so each test begins in a running level under magnet control. The tests then read the
 * controller's flags, the camera priorities and the follower's speed right after each call, with
 * no frame run in between.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/common/content_setup.h"
#include "app/common/engine_setup.h"
#include "flow/game_controller.h"
#include "foundation/data.h"
#include "platform/camera/virtual_camera.h"
#include "platform/content/scene_loader.h"
#include "platform/prefs/player_prefs.h"
#include "platform/services/haptics.h"
#include "player/magnet_controller.h"
#include "player/player_controller.h"
#include "support/engine_fixture.h"
#include "support/source_dir.h"
#include "ui/gameplay_panel.h"
#include "ui/panel_manager.h"

namespace rm {
namespace {

// The control modes on a shipped level: cameras, speeds and the level end.
class ControlTest : public test::EngineTest {
protected:
    ControlTest() {
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetString(Data::Vibration, Data::Enabled);
        app::InstallEngineSystems(engine);
        // A failed load is reported here and leaves the game pointer null, which is why both tests
        // assert on it before anything else. The build list has to be set before the scene is
        // loaded by name.
        std::string error;
        library = app::LoadContent(rm::test::SourceDir() + "/content", error);
        EXPECT_TRUE(library) << error;
        if (!library) return;
        SceneManager::SetBuild(ContentBuildList(library));
        SceneManager::LoadScene("Level 1");
        Frames(3);
        PanelManager::ShowPanel<GamePlayPanel>(false, true);
        Frames(2);
        game = GameController::instance.get();
    }
    ~ControlTest() override { PlayerPrefs::DeleteAll(); }
    int Priority(const Ref<VirtualCamera>& camera) { return camera->priority; }

    std::shared_ptr<ContentLibrary> library;
    GameController* game = nullptr;
};

TEST_F(ControlTest, ChangeControlSwapsTheCamerasAndTheTrackSpeed) {
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->isMagnetControlling);
    EXPECT_EQ(Priority(game->levelStartCam), 0);  // the magnet's first steering frame dropped it
    game->ChangeControl();
    EXPECT_FALSE(game->isMagnetControlling);
    // The two cameras trade places: magnetCam reads 5 here and 10 again after the second change.
    EXPECT_EQ(Priority(game->gunCam), 10);
    EXPECT_EQ(Priority(game->magnetCam), 5);
    EXPECT_FLOAT_EQ(game->player->follower->followSpeed, game->splineFollowerGunSpeed);
    EXPECT_TRUE(game->player->canMove);  // nothing caught: the character steers at once
    game->ChangeControl();
    EXPECT_TRUE(game->isMagnetControlling);
    EXPECT_EQ(Priority(game->magnetCam), 10);
    EXPECT_FLOAT_EQ(game->player->follower->followSpeed, game->splineFollowerSpeed);
}

TEST_F(ControlTest, TheLevelEndFromMagnetControlHandsOverAndThenRefusesChanges) {
    ASSERT_NE(game, nullptr);
    game->StartLevelEndControl();
    EXPECT_TRUE(game->levelEndStarted);
    EXPECT_FALSE(game->isMagnetControlling);  // gun control first, then the magnet goes
    EXPECT_FALSE(game->magnet->gameObject().activeSelf());
    EXPECT_EQ(Priority(game->levelEndCam), 100);
    // Drops what the hand-over itself recorded, so the single record counted below belongs to the
    // refused change alone. Vibration was enabled in the constructor for this count.
    Haptics::Desktop()->ClearRecords();
    game->ChangeControl();
    EXPECT_FALSE(game->isMagnetControlling);
    EXPECT_EQ(Haptics::Desktop()->Records().size(), 1u);  // the feedback still comes
    game->StartLevelEndControl();  // once per scene
    EXPECT_EQ(Priority(game->levelEndCam), 100);
}

}  // namespace
}  // namespace rm
