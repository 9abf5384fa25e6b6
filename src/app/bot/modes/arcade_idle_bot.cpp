#include "app/bot/modes/arcade_idle_bot.h"

#include <cmath>

#include "app/bot/modes/arcade_idle_steering.h"
#include "modes/arcade_idle/arcade_idle_game_controller.h"
#include "modes/arcade_idle/collect_zone_controller.h"
#include "modes/arcade_idle/generate_zone_controller.h"
#include "modes/arcade_idle/idle_player_controller.h"
#include "platform/core/scene_manager.h"
#include "platform/core/scene_search.h"

namespace rm::app {
namespace {

// Kinds as small numbers, in the order first seen.
int KindOf(std::vector<const ArcadeIdleResources*>& kinds, const ArcadeIdleResources* kind) {
    for (std::size_t i = 0; i < kinds.size(); ++i)
        if (kinds[i] == kind) return static_cast<int>(i);
    kinds.push_back(kind);
    return static_cast<int>(kinds.size()) - 1;
}

}  // namespace

void ArcadeIdleBot::OnNewScene(GameController&) {
    player_ = Ref<IdlePlayerController>(FindObjectOfType<IdlePlayerController>(true));
    FindObjectsOfType<CollectZoneController>(collects_, true);
    FindObjectsOfType<GenerateZoneController>(buildings_, true);
}

double ArcadeIdleBot::TrackTime(const GameController& game) const {
    // A walk to a producer and on to a building for every resource a building needs, a
    // production interval each, with the stack carrying several at once.
    const auto* idle = dynamic_cast<const ArcadeIdleGameController*>(&game);
    const double interval = idle ? idle->resourceCreationTime : 2.0;
    int needed = 0;
    for (const auto& b : buildings_)
        if (b)
            for (const auto& n : b->neededResources) needed += std::max(0, n.need);
    return 20.0 + needed * interval;
}

void ArcadeIdleBot::Steer(InputSystem& input, BotFinger& finger, GameController&) {
    IdlePlayerController* player = player_.get();
    if (!player || !player->canPlayerMove) {
        finger.Lift(input);
        return;
    }
    std::vector<const ArcadeIdleResources*> kinds;
    IdleView view;
    view.player = player->transform().position();
    view.capacity = static_cast<int>(player->Capacity());
    for (const ResourcePair& pair : player->collectedResources) view.carried.push_back(KindOf(kinds, pair.second.get()));
    for (const auto& c : collects_)
        if (c) view.collects.push_back({c->transform().position(), KindOf(kinds, c->resourceData.get()),
                                        static_cast<int>(c->createdResources.size())});
    for (const auto& b : buildings_) {
        if (!b) continue;
        IdleBuildingView v{b->transform().position(), {}};
        for (const auto& n : b->neededResources) v.needs.emplace_back(KindOf(kinds, n.resource.get()), n.need);
        view.buildings.push_back(std::move(v));
    }
    const Vec3* target = ChooseIdleTarget(view);
    if (!target) {
        finger.Lift(input);
        return;
    }
    Vec3 d = *target - view.player;
    d.y = 0;
    const float distance = std::sqrt(d.x * d.x + d.z * d.z);
    if (distance < kArrive) {
        finger.Lift(input);  // the character stops at once, inside the zone
        return;
    }
    // Screen y grows upwards, as the world's z does in the map's view.
    finger.Stick(input, Vec2{d.x, d.z} / distance * kPush);
}

std::unique_ptr<ModeBot> MakeArcadeIdleBot() { return std::make_unique<ArcadeIdleBot>(); }

}  // namespace rm::app
