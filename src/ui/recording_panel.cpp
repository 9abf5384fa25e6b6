/*
 * Follows other panels' shown and hidden events to put a hand picture over them, and moves that
 * hand with the pointer. It calls Show and Hide on itself, outside PanelManager::ShowStep, so the
 * current panel and the history stay as they are. Initialize decides once whether it listens to
 * anything.
 */
#include "ui/recording_panel.h"

#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/ui/image.h"
#include "ui/game_over_panel.h"
#include "ui/gameplay_panel.h"
#include "ui/level_completed_panel.h"
#include "ui/start_panel.h"

void RecordingPanel::Subscribe() {
    auto follow = [this](rm::Event<>& shown, rm::Event<>& hidden) {
        subscriptions_.Add(shown, [this] { Show(); });
        subscriptions_.Add(hidden, [this] { Hide(); });
    };
    // The flags combine by bit: 5 follows the start panel (1) and the level-completed panel (4).
    const int flags = recordingPanelShownPanels;
    if (flags & startPanel) follow(StartPanel::OnStartPanelShown, StartPanel::OnStartPanelHide);
    if (flags & gamePlayPanel) follow(GamePlayPanel::OnGamePlayPanelShown, GamePlayPanel::OnGamePlayPanelHide);
    if (flags & gameOverPanel) follow(GameOverPanel::onGameOverPanelShown, GameOverPanel::onGameOverPanelHide);
    if (flags & levelCompletedPanel)
        follow(LevelCompletedPanel::OnLevelCompletedPanelShown, LevelCompletedPanel::OnLevelCompletedPanelHide);
}

void RecordingPanel::Initialize() {
    // Without a recording the overlay follows nothing, so it never shows.
    if (recordingMode) Subscribe();
}

void RecordingPanel::Show() { Panel::Show(); }
void RecordingPanel::Hide() { Panel::Hide(); }

void RecordingPanel::Update() {
    if (showHandAlways) {
        // In this mode the hand follows the pointer even with nothing pressed, and a press or
        // release only swaps its picture.
        PlaceHand();
        if (rm::Input::GetMouseButtonDown(0)) ShowPicture(tapHandImage);
        if (rm::Input::GetMouseButtonUp(0)) ShowPicture(handImage);
        return;
    }
    if (rm::Input::GetMouseButtonDown(0))
        if (rm::GameObject* hand = imageObject.get()) hand->SetActive(true);
    if (rm::Input::GetMouseButton(0)) PlaceHand();
    if (rm::Input::GetMouseButtonUp(0))
        if (rm::GameObject* hand = imageObject.get()) hand->SetActive(false);
}

void RecordingPanel::PlaceHand() {
    rm::GameObject* hand = imageObject.get();
    if (!hand) return;
    const rm::Vec2 p = rm::Input::mousePosition();
    // A pointer at (100, 200) puts the hand at (140, 140).
    hand->transform().SetPosition({p.x + kHandOffsetX, p.y + kHandOffsetY, 0});
}

void RecordingPanel::ShowPicture(const std::string& sprite) {
    if (rm::GameObject* hand = imageObject.get())
        if (auto* image = hand->GetComponent<rm::Image>()) image->SetSprite(sprite);
}
