/*
 * Ties a merge mode's start button and controls to the button's and the gameplay panel's events,
 * all under one owner key, so StopListening can drop them together.
 */
#include "modes/merge/merge_preparation.h"

#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "ui/gameplay_panel.h"

namespace merge_preparation {

void Listen(const void* owner, rm::Button* start, rm::GameObject* controls, std::function<void()> onStart,
            std::function<bool()> runStarted) {
    if (start) start->onClick.Add(owner, std::move(onStart));
    // Held as a reference and looked up at each call, so controls that are gone by then are
    // skipped.
    rm::Ref<rm::GameObject> shown = controls;
    const auto show = [shown](bool on) {
        if (rm::GameObject* c = shown.get()) c->SetActive(on);
    };
    show(false);
    GamePlayPanel::OnGamePlayPanelShown.Add(owner, [show, runStarted] { show(!runStarted()); });
    GamePlayPanel::OnGamePlayPanelHide.Add(owner, [show] { show(false); });
}

void StopListening(const void* owner, rm::Button* start) {
    if (start) start->onClick.Remove(owner);
    GamePlayPanel::OnGamePlayPanelShown.Remove(owner);
    GamePlayPanel::OnGamePlayPanelHide.Remove(owner);
}

}  // namespace merge_preparation
