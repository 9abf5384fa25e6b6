#include "app/bot/bot_stats.h"

#include <cmath>

#include "platform/tween/tween.h"
#include "player/player_controller.h"
#include "player/throwable.h"

namespace rm::app {
namespace {
/// A bullet sent back this close to the road-end banner ended its flight there, not on a target.
constexpr float kRoadEndDepth = 1.5f;
}  // namespace

BotStats::BotStats() {
    // Added before any level exists, so this listener runs before the pools take their bullets
    // back (which stops the flight it looks at).
    flights_ = Throwable::OnMovementCompleted.Subscribe([this](Throwable& bullet, BulletPool*) {
        if (!Tween::IsTweening(bullet.transform())) return;  // the range ran out
        if (std::fabs(bullet.transform().position().z - roadEndZ_) < kRoadEndDepth) return;
        ++hits_;
    });
}

void BotStats::Sample() {
    const PlayerController* player = PlayerController::instance.get();
    const int held = player ? static_cast<int>(player->ammoLevelsList.size()) : 0;
    // Loading only adds and the level start only empties an empty gun, so every drop is shots.
    if (held < held_) fired_ += held_ - held;
    held_ = held;
}

void BotStats::Reset(float roadEndZ) {
    fired_ = hits_ = 0;
    roadEndZ_ = roadEndZ;
    const PlayerController* player = PlayerController::instance.get();
    held_ = player ? static_cast<int>(player->ammoLevelsList.size()) : 0;
}

}  // namespace rm::app
