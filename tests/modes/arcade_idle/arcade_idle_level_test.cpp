// The shipped arcade-idle levels through the pointer, as a player meets them: the camera keeps
// every zone, pile, building and sign on screen at every screen shape, the first-play hint shows
// until the first step, and the character walked into the map's edge stops there.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/common/content_setup.h"
#include "app/common/engine_setup.h"
#include "foundation/data.h"
#include "modes/arcade_idle/arcade_idle_game_controller.h"
#include "modes/arcade_idle/collect_zone_controller.h"
#include "modes/arcade_idle/generate_zone_controller.h"
#include "modes/arcade_idle/idle_camera_controller.h"
#include "modes/arcade_idle/idle_hint_controller.h"
#include "modes/arcade_idle/idle_player_controller.h"
#include "platform/camera/camera.h"
#include "platform/camera/virtual_camera.h"
#include "platform/content/scene_loader.h"
#include "platform/core/game_object.h"
#include "platform/core/layers.h"
#include "platform/core/scene_manager.h"
#include "platform/core/scene_search.h"
#include "platform/core/screen.h"
#include "platform/input/input_system.h"
#include "platform/prefs/player_prefs.h"
#include "platform/render/text_mesh_3d.h"
#include "platform/services/analytics_sdk.h"
#include "platform/ui/event_trigger.h"
#include "platform/ui/rect_transform.h"
#include "support/engine_fixture.h"
#include "support/source_dir.h"
#include "ui/gameplay_panel.h"
#include "ui/panel_manager.h"
#include "ui/start_panel.h"

namespace {

class ArcadeIdleLevelTest : public rm::test::EngineTest {
protected:
    ArcadeIdleLevelTest() {
        rm::PlayerPrefs::DeleteAll();
        rm::AnalyticsSdk::Open("", "");
        rm::app::InstallEngineSystems(engine);
        std::string error;
        library = rm::app::LoadContent(rm::test::SourceDir() + "/content/modes/arcade_idle", error);
        EXPECT_TRUE(library) << error;
        if (library) rm::SceneManager::SetBuild(rm::ContentBuildList(library));
    }
    ~ArcadeIdleLevelTest() override {
        rm::Screen::SetSize(width_, height_);
        rm::AnalyticsSdk::Disable();
        rm::PlayerPrefs::DeleteAll();
        rm::LayerMask::ResetToDefaults();
    }

    void Run(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }
    rm::InputSystem& input() { return *engine.GetSystem<rm::InputSystem>(); }

    /// Loads LEVEL and presses its start area through the pointer once the panel takes presses.
    void Play(int level) {
        rm::PlayerPrefs::SetInt(Data::Level, level);
        rm::SceneManager::LoadScene("Level " + std::to_string(level));
        Run(0.6);
        ASSERT_TRUE(PanelManager::IsPanelActive<StartPanel>());
        const rm::ScreenRect r = PanelManager::GetPanel<StartPanel>()->startGameButton->GetComponent<rm::RectTransform>()->screenRect();
        input().Press(r.x + r.width * 0.5f, r.y + r.height * 0.5f);
        Frame();
        input().Release();
        Frame();
        ASSERT_TRUE(PanelManager::IsPanelActive<GamePlayPanel>());
        player = rm::FindObjectOfType<IdlePlayerController>();
        ASSERT_NE(player, nullptr);
    }

    /// The finger down in the middle of the screen and pushed by (DX, DY) pixels (screen y grows
    /// down), held for SECONDS.
    void Drag(float dx, float dy, double seconds) {
        const float x = rm::Screen::width() * 0.5f, y = rm::Screen::height() * 0.6f;
        input().Press(x, y);
        Frame();
        for (int i = 1; i <= 6; ++i) {
            input().MoveTo(x + dx * static_cast<float>(i) / 6, y + dy * static_cast<float>(i) / 6);
            Frame();
        }
        Run(seconds);
    }
    void Lift() {
        input().Release();
        Frame();
    }

    std::shared_ptr<rm::ContentLibrary> library;
    IdlePlayerController* player = nullptr;
    int width_ = rm::Screen::width(), height_ = rm::Screen::height();
};

// Level 2 cut its outer zones at the screen's sides ("ood", "Sto"); every level now keeps each
// zone's ring, pile, building and need signs on screen, below the counters, from a 9:21 phone to a
// 16:9 window.
TEST_F(ArcadeIdleLevelTest, TheCameraKeepsEveryZoneAndSignInViewAtEveryScreenShape) {
    struct Shape {
        int width, height;
    };
    for (int level : {1, 2, 3}) {
        for (const Shape& s : {Shape{900, 2100}, Shape{540, 960}, Shape{768, 1024}, Shape{1280, 720}}) {
            SCOPED_TRACE("level " + std::to_string(level) + " at " + std::to_string(s.width) + "x" + std::to_string(s.height));
            rm::Screen::SetSize(s.width, s.height);
            rm::SceneManager::LoadScene("Level " + std::to_string(level));
            Frames(3);
            const rm::Camera* camera = rm::Camera::main();
            ASSERT_NE(camera, nullptr);
            std::vector<std::pair<std::string, rm::Vec3>> points;
            for (const CollectZoneController* z : rm::FindObjectsOfType<CollectZoneController>()) {
                const rm::Vec3 c = z->transform().position();
                for (float dx : {-1.3f, 1.3f})
                    for (float dz : {-1.3f, 1.3f}) points.emplace_back(z->gameObject().name() + " ring", c + rm::Vec3{dx, 0, dz});
                points.emplace_back(z->gameObject().name() + " label", z->resourceTextField->transform().position());
            }
            for (const GenerateZoneController* z : rm::FindObjectsOfType<GenerateZoneController>()) {
                const rm::Vec3 c = z->transform().position();
                for (float dx : {-1.3f, 1.3f})
                    for (float dz : {-1.3f, 1.3f}) points.emplace_back(z->gameObject().name() + " ring", c + rm::Vec3{dx, 0, dz});
                for (const auto& text : z->neededResourcesTexts)
                    points.emplace_back(z->gameObject().name() + " need " + text->text(), text->transform().position());
                points.emplace_back(z->gameObject().name() + " roof", z->creationZoneTarget->position() + rm::Vec3{0, 2.5f, 0});
            }
            ASSERT_GT(points.size(), 10u);
            for (const auto& [what, at] : points) {
                const rm::Vec3 v = camera->WorldToViewportPoint(at);
                EXPECT_TRUE(v.x > 0 && v.x < 1 && v.y > 0 && v.y < 0.85f && v.z > 0)
                    << what << " at viewport (" << v.x << ", " << v.y << ")";
            }
        }
    }
}

// The camera keeps its framing while nothing it depends on changes; a new screen shape in the
// same scene must frame again, not keep the place worked out for the old one.
TEST_F(ArcadeIdleLevelTest, TheCameraFramesAgainWhenTheScreenChangesShape) {
    rm::Screen::SetSize(540, 960);
    rm::SceneManager::LoadScene("Level 1");
    Frames(3);
    const IdleCameraController* framer = rm::FindObjectOfType<IdleCameraController>();
    ASSERT_NE(framer, nullptr);
    const rm::Vec3 tall = framer->transform().position();
    Frames(2);
    EXPECT_EQ(framer->transform().position(), tall);
    rm::Screen::SetSize(1280, 720);
    Frames(2);
    const rm::VirtualCamera* lens = framer->GetComponent<rm::VirtualCamera>();
    const rm::Vec3 wide = framer->transform().position();
    EXPECT_NE(wide, tall);
    EXPECT_EQ(wide, framer->Framing(framer->kept(), 1280.f / 720.f, lens ? lens->fieldOfView : 60.f));
}

// Walking into the map's edge: the character stops at it, in every direction, and stays there.
TEST_F(ArcadeIdleLevelTest, TheCharacterWalkedIntoTheMapsEdgeStopsThere) {
    Play(1);
    const ArcadeIdleGameController& game = *ArcadeIdleGameController::instance;
    struct Push {
        const char* name;
        float dx, dy;
    };
    for (const Push& p : {Push{"left", -150, 0}, Push{"right", 150, 0}, Push{"back", 0, 150}, Push{"ahead", 0, -150},
                          Push{"back and left", -120, 120}}) {
        SCOPED_TRACE(p.name);
        Drag(p.dx, p.dy, 6);  // long enough to cross the whole map
        const rm::Vec3 at = player->transform().position();
        Lift();
        EXPECT_GE(at.x, game.mapMin.x - 0.05f);
        EXPECT_LE(at.x, game.mapMax.x + 0.05f);
        EXPECT_GE(at.z, game.mapMin.y - 0.05f);
        EXPECT_LE(at.z, game.mapMax.y + 0.05f);
        const bool atAnEdge = std::abs(at.x - game.mapMin.x) < 0.1f || std::abs(at.x - game.mapMax.x) < 0.1f ||
                              std::abs(at.z - game.mapMin.y) < 0.1f || std::abs(at.z - game.mapMax.y) < 0.1f;
        EXPECT_TRUE(atAnEdge) << "(" << at.x << ", " << at.z << ")";
    }
}

// The first level tells a new player to drag until the first step; later levels do not.
TEST_F(ArcadeIdleLevelTest, TheFirstLevelShowsTheDragHintUntilTheFirstStep) {
    struct Case {
        int level;
        bool hinted;
    };
    for (const Case& c : {Case{1, true}, Case{2, false}}) {
        SCOPED_TRACE(c.level);
        Play(c.level);
        const IdleHintController* hint = rm::FindObjectOfType<IdleHintController>();
        ASSERT_NE(hint, nullptr);
        Run(2);  // a player looking, not yet dragging
        EXPECT_EQ(hint->showing(), c.hinted);
        EXPECT_EQ(hint->hint->activeSelf(), c.hinted);
        Drag(0, -60, 0.3);
        Lift();
        EXPECT_TRUE(player->hasWalked());
        EXPECT_FALSE(hint->showing()) << "gone with the first step";
        Run(1);
        EXPECT_FALSE(hint->hint->activeSelf()) << "and stays gone";
    }
}

}  // namespace
