/*
 * Decides each frame whether the hint should be up and switches its object only when that answer
 * changes. The hand swings around the anchored position read once in Start, on a clock that
 * restarts with each showing.
 */
#include "modes/arcade_idle/idle_hint_controller.h"

#include <cmath>

#include "foundation/data.h"
#include "modes/arcade_idle/idle_player_controller.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/ui/rect_transform.h"
#include "ui/gameplay_panel.h"
#include "ui/panel_manager.h"

void IdleHintController::Start() {
    if (const rm::GameObject* h = hand.get())
        if (const auto* rect = h->GetComponent<rm::RectTransform>()) handHome_ = rect->anchoredPosition();
    if (rm::GameObject* h = hint.get()) h->SetActive(false);
    showing_ = false;
}

void IdleHintController::Update() {
    const IdlePlayerController* p = player.get();
    const bool show = p && !p->hasWalked() && PanelManager::IsPanelActive<GamePlayPanel>() &&
                      Data::StoredLevel(Data::Level) <= hintLevels;
    if (show != showing_) {
        showing_ = show;
        clock_ = 0;
        if (rm::GameObject* h = hint.get()) h->SetActive(show);
    }
    if (!show) return;
    // Unscaled time keeps the hand moving at any time scale. At 0.8 cycles a second a full swing
    // takes 1.25 s, so the hand is 70 pixels right at about 0.31 s.
    clock_ += rm::Time::unscaledDeltaTime();
    if (rm::GameObject* h = hand.get())
        if (auto* rect = h->GetComponent<rm::RectTransform>())
            rect->SetAnchoredPosition(
                handHome_ + rm::Vec2{kHandReach * std::sin(clock_ * kHandCycles * 6.2831853f), 0});
}
