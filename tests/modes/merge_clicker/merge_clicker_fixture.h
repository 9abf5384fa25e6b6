/*
 * Builds a complete small game on the test engine that tests drive by clicking its buttons or
 * calling the controller, and then check through the row of balls, the money and the ball
 * counters. The game and its buttons share the two upgrade variables here and the currency in the
 * preference store. Construction order matters: the store is cleared first, the game wakes with
 * its fields set, then the money is stored and the buttons are made. Play does not start by
 * itself: until StartPlay is called the balls jump but earn nothing.
 */
#pragma once
// A merge-clicker level in miniature: its game controller with a ball template, the two buy
// buttons, a clean store with money to spend, and optionally a gameplay panel as the current
// panel (the level in play).

#include <memory>
#include <string>
#include <vector>

#include "foundation/audio_event.h"
#include "foundation/data.h"
#include "foundation/upgrade_variable.h"
#include "modes/merge_clicker/ball_controller.h"
#include "modes/merge_clicker/ball_upgrade_buttons.h"
#include "modes/merge_clicker/merge_clicker_game_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/prefs/player_prefs.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/text_mesh_3d.h"
#include "platform/services/haptics.h"
#include "platform/tween/tween_system.h"
#include "platform/ui/button.h"
#include "support/counting_sound.h"
#include "support/engine_fixture.h"
#include "ui/gameplay_panel.h"
#include "ui/panel_manager.h"

namespace merge_clicker_test {

using rm::test::CountingSound;

// The raw pointers refer to components of scene objects that the fixture does not own; once a test
// destroys such an object, the pointer must not be used.
class MergeClickerTest : public rm::test::EngineTest {
protected:
    MergeClickerTest() {
        rm::PlayerPrefs::DeleteAll();
        rm::Haptics::SetBackend(nullptr);
        rm::TweenSystem::Install(engine);
        // The template is owned by the fixture through a unique_ptr, while the game only gets a
        // plain pointer to it.
        ball = rm::GameObject::CreateTemplate("Ball");
        ball->AddComponent<rm::MeshRenderer>().SetMesh(rm::MeshKind::Sphere);
        auto& controller = ball->AddComponent<BallController>();
        rm::GameObject& text = *rm::GameObject::Create("Text", &ball->transform());
        controller.ballLevelText = &text.AddComponent<rm::TextMesh3D>();
        // One colour per level, with level one at index 0: a ball of level two shows 0x00ffff.
        controller.ballMaterials = {rm::Color::Hex(0xffffff), rm::Color::Hex(0x00ffff), rm::Color::Hex(0x00ff00),
                                    rm::Color::Hex(0xff8800), rm::Color::Hex(0xff0066)};

        addUpgrade.UpgradeName = "AddBall";
        mergeUpgrade.UpgradeName = "MergeBall";
        for (UpgradeVariable* u : {&addUpgrade, &mergeUpgrade}) {
            u->UpgradeMaxLevel = -1;
            u->InitialPrice = 10;
        }

        rm::GameObject& g = *rm::GameObject::Create("Game");
        g.SetActive(false);  // the fields first, as content sets them, then it wakes
        source = &g.AddComponent<rm::AudioSource>();
        game = &g.AddComponent<MergeClickerGameController>();
        game->audioSource = source;
        game->ballPrefab = ball.get();
        game->screenPressedSound = &tapSound;
        game->addBallVariable = &addUpgrade;
        game->mergeBallVariable = &mergeUpgrade;
        // The highest level the tests use, so merges of low balls do not reach the target; a test
        // of completion lowers it.
        game->targetBallLevel = BallLevels::five;
        g.SetActive(true);
        // A million against a starting price of 10 keeps money from being what disables a button,
        // so the tests see only the rules of the row.
        rm::PlayerPrefs::SetFloat(Data::TotalCurrency, 1e6f);  // after the first-run set-up

        addButton = &MakeButton<AddBallUpgradeButtonController>("Add", addUpgrade);
        mergeButton = &MakeButton<MergeBallUpgradeButtonController>("Merge", mergeUpgrade);
    }
    ~MergeClickerTest() override { rm::PlayerPrefs::DeleteAll(); }

    // The Button goes on before the controller and the upgrade is set while the object is
    // inactive, so both are there when the controller wakes.
    template <class B>
    B& MakeButton(const std::string& name, UpgradeVariable& upgrade) {
        rm::GameObject& o = *rm::GameObject::Create(name);
        o.SetActive(false);
        o.AddComponent<rm::Button>();
        B& b = o.AddComponent<B>();
        b.upgradeVar = &upgrade;
        o.SetActive(true);
        return b;
    }

    /// A gameplay panel as the current panel: the level is in play.
    void StartPlay() {
        rm::GameObject& canvas = *rm::GameObject::Create("Canvas");
        manager = &canvas.AddComponent<PanelManager>();
        rm::GameObject& play = *rm::GameObject::Create("Play", &canvas.transform());
        // The field is assigned directly, without going through the manager's own way of showing a
        // panel.
        manager->_currentPanel = &play.AddComponent<GamePlayPanel>();
    }

    void Run(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }
    static float Money() { return rm::PlayerPrefs::GetFloat(Data::TotalCurrency, 0); }
    static bool Enabled(const UpgradeButtonController& b) { return b.button->interactable(); }

    /// The balls of the row from left to right, as "level@x".
    std::vector<std::string> RowNow() const {
        // Sorting works on a local copy, so the game's own order, oldest first, is left alone.
        std::vector<BallController*> balls = game->Balls();
        // Balls are placed by their home, not by where they are drawn, so one still flying or in
        // mid-jump is listed where it belongs.
        std::sort(balls.begin(), balls.end(), [](const BallController* a, const BallController* b) {
            return a->GetBallMovementPos().x < b->GetBallMovementPos().x;
        });
        std::vector<std::string> row;
        for (const BallController* b : balls) {
            char at[32];
            // Homes are 0.5 apart, so one decimal is exact: a ball of level two at -1.5 becomes
            // "two@-1.5".
            std::snprintf(at, sizeof at, "@%.1f", b->GetBallMovementPos().x);
            row.push_back(BallController::LevelName(b->GetBallLevel()) + at);
        }
        return row;
    }

    std::unique_ptr<rm::GameObject> ball;
    UpgradeVariable addUpgrade, mergeUpgrade;
    CountingSound tapSound;
    MergeClickerGameController* game = nullptr;
    rm::AudioSource* source = nullptr;
    AddBallUpgradeButtonController* addButton = nullptr;
    MergeBallUpgradeButtonController* mergeButton = nullptr;
    // Stays null unless the test calls StartPlay.
    PanelManager* manager = nullptr;
};

}  // namespace merge_clicker_test
