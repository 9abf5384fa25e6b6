/*
 * Turns joystick input into the body's velocity on each physics step, and keeps the carried stack
 * as a list whose order gives each item its height on the back. The panel's show and hide events
 * hand over and take away the joystick, and without one the body is brought to rest. Zones reach
 * the stack through GetResource and RequestResource; both end in AdjustPositionsOfResources, which
 * alone decides heights and whether the full sign is up.
 */
#include "modes/arcade_idle/idle_player_controller.h"

#include <algorithm>
#include <cmath>

#include "flow/game_controller.h"
#include "modes/arcade_idle/arcade_idle_game_controller.h"
#include "modes/arcade_idle/generate_zone_controller.h"
#include "modes/arcade_idle/max_text_controller.h"
#include "modes/arcade_idle/zone_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/animator.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tween.h"
#include "platform/ui/floating_joystick.h"
#include "foundation/audio_event.h"
#include "foundation/data.h"
#include "platform/core/time.h"
#include "ui/gameplay_panel.h"
#include "ui/panel_manager.h"

namespace {

// The value of UPGRADE at its stored level (the last value past the end), or FALLBACK.
float UpgradeValue(const rm::Ref<UpgradeVariable>& upgrade, float fallback) {
    const UpgradeVariable* u = upgrade.get();
    if (!u || u->upgradeValues.empty()) return fallback;
    // Levels count from 1, so level 1 reads index 0. With three values, level 5 gives index 4,
    // which is cut to 2, the last value.
    const auto at = static_cast<std::size_t>(Data::StoredLevel(u->LevelKey()) - 1);
    return u->upgradeValues[std::min(at, u->upgradeValues.size() - 1)];
}

// Takes a pointer to member so that each caller names its sound without holding the game
// controller, which is looked up at the moment of playing. With no controller, sound or source it
// stays silent.
void PlaySound(const rm::Ref<AudioEvent> ArcadeIdleGameController::*which, rm::Component& owner) {
    ArcadeIdleGameController* game = ArcadeIdleGameController::instance.get();
    if (!game) return;
    AudioEvent* sound = (game->*which).get();
    rm::AudioSource* source = game->audioSource.get();
    if (sound && source) sound->Play(*source, &owner);
}

// The tag is read on the collider's own object, while the controller is searched for from there
// upwards, so the trigger may be a child of the zone.
ZoneController* ZoneOf(rm::Collider& other) {
    if (other.gameObject().tag() != "Zone") return nullptr;
    return other.gameObject().GetComponentInParent<ZoneController>();
}

}  // namespace

void IdlePlayerController::Awake() {
    subscriptions_.Add(GamePlayPanel::OnGamePlayPanelShown, [this] { SetGameplayPanelVariable(); });
    subscriptions_.Add(GamePlayPanel::OnGamePlayPanelHide, [this] { UnsetGameplayPanelVariable(); });
    subscriptions_.Add(OnIdlePlayerActive, [] {
        if (GamePlayPanel* panel = PanelManager::GetPanel<GamePlayPanel>()) panel->ActivateIdleJoystick();
    });
}

void IdlePlayerController::Start() {
    canPlayerMove = true;
    rb = GetComponent<rm::Rigidbody>();
    anim = GetComponentInChildren<rm::Animator>();
    if (rm::Rigidbody* body = rb.get()) body->SetConstraints(kConstraints);
    collectedResources.clear();
}

void IdlePlayerController::SetGameplayPanelVariable() {
    // Raised before the joystick is read: the handler added in Awake has the panel activate it
    // first.
    OnIdlePlayerActive.Raise();
    canPlayerMove = true;
    const GamePlayPanel* panel = PanelManager::GetPanel<GamePlayPanel>();
    joystick = panel ? panel->idleJoystick : rm::Ref<rm::FloatingJoystick>();
}

void IdlePlayerController::UnsetGameplayPanelVariable() {
    joystick = nullptr;
    canPlayerMove = false;
}

void IdlePlayerController::FixedUpdate() {
    rm::Rigidbody* body = rb.get();
    const rm::FloatingJoystick* stick = joystick.get();
    if (canPlayerMove && stick) {
        const rm::Vec3 d{stick->Horizontal(), 0, stick->Vertical()};
        rm::Vec3 velocity = d * Speed();
        // A resting stick gives no direction to look along, so below this threshold the character
        // keeps its last facing.
        if (glm::dot(d, d) >= 1e-10f) transform().SetLocalRotation(rm::math::LookRotation(d));
        if (rm::Input::GetMouseButtonUp(0)) velocity = {0, 0, 0};
        if (const ArcadeIdleGameController* game = ArcadeIdleGameController::instance.get())
            velocity = game->KeepOnMap(transform().position(), velocity, rm::Time::fixedDeltaTime());
        // Tested after KeepOnMap has had its say, so what counts is the velocity the body really
        // gets: a speed above 0.01. Nothing clears the flag again, which is why the first-play
        // hint stays away once it is set.
        if (glm::dot(velocity, velocity) > 1e-4f) walked_ = true;
        if (body) body->SetVelocity(velocity);
        if (rm::Animator* a = anim.get()) {
            a->SetBool("Run", std::fabs(velocity.x) > 0.01f || std::fabs(velocity.z) > 0.01f);
            a->SetBool("Hold", !collectedResources.empty());
        }
    } else if (body && body->velocity() != rm::Vec3{0, 0, 0}) {
        // Runs only while the body still has some velocity, so the stop and the animator change
        // are not repeated on every idle step.
        body->SetVelocity({0, 0, 0});
        if (rm::Animator* a = anim.get()) a->SetBool("Run", false);
    }
    PlaceSign();
}

void IdlePlayerController::PlaceSign() {
    // Written as a world position and rotation on every physics step, so the sign follows the
    // character without turning with it.
    if (rm::GameObject* sign = maxText.get())
        sign->transform().SetPositionAndRotation(transform().position() + MaxTextController::kOffset,
                                                 rm::Quat{1, 0, 0, 0});
}

float IdlePlayerController::CollectTime() const {
    const ArcadeIdleGameController* game = ArcadeIdleGameController::instance.get();
    return game ? game->resourceCollectTime : 0.25f;
}

bool IdlePlayerController::isAvailableForResource() const {
    // Compared as floats, so a fraction leaves room for one more: with a capacity of 3.5, three
    // carried items still pass and the fourth fills it. The full test in
    // AdjustPositionsOfResources is the exact opposite of this one, and the two must stay so.
    return static_cast<float>(collectedResources.size()) < Capacity();
}

float IdlePlayerController::Capacity() const { return maxResourceCapacity + UpgradeValue(capacityUpgrade, 0); }

float IdlePlayerController::Speed() const {
    return (playerSpeed ? playerSpeed->Value : 5.f) * UpgradeValue(speedUpgrade, 1);
}

void IdlePlayerController::GetResource(rm::GameObject& resource, const rm::Ref<ArcadeIdleResources>& data) {
    // Capacity is not checked here; the caller asks isAvailableForResource first. Inserting at the
    // front makes this item index 0, the bottom of the stack.
    collectedResources.insert(collectedResources.begin(), ResourcePair{&resource, data});
    rm::Transform* anchor = collectedResourceTarget.get();
    rm::Transform& t = resource.transform();
    rm::Tween::Kill(t);  // its place in the zone's pile, if still on its way
    if (anchor) t.SetParent(anchor);
    const float time = CollectTime();
    rm::tween::LocalRotate(t, {0, 0, 0}, time).SetEase(rm::Ease::Linear);
    // The tween calls back later, so it goes through a Ref and does nothing if the character is
    // gone by then.
    const rm::Ref<IdlePlayerController> self = this;
    const auto adjust = [self] {
        if (IdlePlayerController* p = self.get()) p->AdjustPositionsOfResources();
    };
    // The target is where the anchor stands now, and the character may walk on during the move.
    // The adjustment on completion therefore sends the item to its place in the anchor's local
    // space.
    rm::tween::Move(t, anchor ? anchor->position() : transform().position(), time)
        .SetEase(rm::Ease::Linear)
        .OnStart(adjust)
        .OnComplete(adjust);
    PlaySound(&ArcadeIdleGameController::collectAudio, *this);
}

void IdlePlayerController::AdjustPositionsOfResources() {
    const float time = CollectTime();
    // Each item rests on the heights of those before it: three items 0.3 high go to 0, 0.3 and
    // 0.6. An entry whose object is gone is skipped and takes no height, though it still counts
    // towards the full test below.
    float y = 0;
    for (const ResourcePair& pair : collectedResources) {
        rm::GameObject* o = pair.first.get();
        if (!o) continue;
        rm::tween::LocalMove(o->transform(), {0, y, 0}, time).SetEase(rm::Ease::Linear);
        if (const ArcadeIdleResources* kind = pair.second.get()) y += kind->resourceHeight;
    }
    rm::GameObject* sign = maxText.get();
    if (!sign) return;
    const bool full = static_cast<float>(collectedResources.size()) >= Capacity();
    if (full && !sign->activeSelf()) {
        sign->SetActive(true);
        // Placed at once, so the sign does not show at its old position until the next physics
        // step.
        PlaceSign();
    } else if (!full && sign->activeSelf()) {
        sign->SetActive(false);
    }
}

void IdlePlayerController::RequestResource(GenerateZoneController& zone) {
    // Searches from the newest item and hands over one at most, so a zone calls again for each
    // further item.
    for (auto it = collectedResources.begin(); it != collectedResources.end(); ++it) {
        if (!zone.Needs(it->second)) continue;
        // Copied before the erase, which invalidates the iterator. The item has then left the
        // stack by the time the zone receives it.
        const ResourcePair pair = *it;
        collectedResources.erase(it);
        zone.PlaceNewItem(pair);
        AdjustPositionsOfResources();
        PlaySound(&ArcadeIdleGameController::dropAudio, *this);
        return;
    }
}

void IdlePlayerController::OnTriggerEnter(rm::Collider& other) {
    if (ZoneController* zone = ZoneOf(other)) zone->TriggerEnterWithPlayer(*this);
}

void IdlePlayerController::OnTriggerExit(rm::Collider& other) {
    if (ZoneController* zone = ZoneOf(other)) zone->TriggerExitWithPlayer();
}
