/*
 * Ties a merge mode's preparation controls to the gameplay panel's show and hide events and hands
 * the start button's press to the caller's callback.
 */
#include "modes/merge/merge_preparation.h"

#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "ui/gameplay_panel.h"

namespace merge_preparation {

void Listen(rm::Subscriptions& into, rm::Button* start, rm::GameObject* controls, std::function<void()> onStart,
            std::function<bool()> runStarted) {
    if (start) into.Add(start->onClick, std::move(onStart));
    // Held by reference object and copied into both handlers, so a handler finds null once the
    // controls are gone.
    rm::Ref<rm::GameObject> shown = controls;
    const auto show = [shown](bool on) {
        if (rm::GameObject* c = shown.get()) c->SetActive(on);
    };
    show(false);
    // The run's flag is asked at every showing, so a panel that returns in mid-run leaves the
    // controls hidden.
    into.Add(GamePlayPanel::OnGamePlayPanelShown, [show, runStarted] { show(!runStarted()); });
    into.Add(GamePlayPanel::OnGamePlayPanelHide, [show] { show(false); });
}

}  // namespace merge_preparation
