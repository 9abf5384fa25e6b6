/*
 * Passes presses on the full-screen button to the game controller and switches the shared counter
 * layer on before the panel shows and off after it has hidden.
 */
#include "modes/merge_clicker/clicker_gameplay_panel.h"

#include "modes/merge_clicker/merge_clicker_game_controller.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"

void ClickerGamePlayPanel::Initialize() {
    GamePlayPanel::Initialize();
    if (rm::Button* b = screenPressButton.get())
        subscriptions_.Add(b->onClick, [] {
            // Looked up at each press, so the handler holds no controller that could be gone.
            if (MergeClickerGameController* game = MergeClickerGameController::instance.get()) game->OnScreenPressed();
        });
}

void ClickerGamePlayPanel::Show() {
    if (rm::GameObject* layer = hud.get()) layer->SetActive(true);
    GamePlayPanel::Show();
}

void ClickerGamePlayPanel::Hide() {
    GamePlayPanel::Hide();
    if (rm::GameObject* layer = hud.get()) layer->SetActive(false);
}
