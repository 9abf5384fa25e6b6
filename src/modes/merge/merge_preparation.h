#pragma once
// The preparation screen of a merge mode: its controls (the buy buttons and the start button)
// belong to the gameplay panel until the run starts, and the start button starts the run. The
// mode's hub (the runner-merge manager, the merge-gate game controller) owns the references and
// the run's flag and lets this call do the listening.

#include <functional>

#include "platform/core/event.h"

namespace rm {
class Button;
class GameObject;
}  // namespace rm

namespace merge_preparation {

/// Starts listening, with the subscriptions kept in INTO (the hub's, so they go with it): a press
/// on START calls ONSTART, and CONTROLS show while the gameplay panel is shown and RUNSTARTED()
/// is false. The controls are hidden until then. START and CONTROLS may be null.
void Listen(rm::Subscriptions& into, rm::Button* start, rm::GameObject* controls, std::function<void()> onStart,
            std::function<bool()> runStarted);

}  // namespace merge_preparation
