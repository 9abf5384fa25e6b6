#include "modes/runner/money_collectable_controller.h"

#include "flow/game_controller.h"
#include "foundation/audio_event.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/box_collider.h"

void MoneyCollectableController::Start() { boxCollider = GetComponent<rm::BoxCollider>(); }

void MoneyCollectableController::MoneyCollected() {
    // Touched before its first frame: the collider is looked up now.
    if (!boxCollider) boxCollider = GetComponent<rm::BoxCollider>();
    if (rm::BoxCollider* box = boxCollider.get()) {
        if (!box->enabled()) return;  // a second touch before the object is gone
        box->SetEnabled(false);
    }
    GameController* game = GameController::instance.get();
    if (!game) return;
    game->Collect(gameObject(), moneyAmount, true, true);
    if (game->collectableSound)
        if (rm::AudioSource* source = game->audioSource.get()) game->collectableSound->Play(*source, this);
}
