// A whole frame with N bullets in flight from one shooting point's pool: every frame as many
// bullets land at the end of their range as are fired, so the pool recycles them all the time.
// The bullets fly in 20 lanes far enough apart that they never touch one another; each is a
// trigger with a kinematic body and three models, as the game's bullet template is.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "flow/game_controller.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween_system.h"
#include "player/throwable.h"
#include "player/throwable_pool_manager.h"

namespace {

constexpr int kFlightFrames = 50;  // 35 units at 42 units a second, near the game's range and speed
constexpr float kSpeed = 42.f;
constexpr float kRange = kSpeed * kFlightFrames / 60.f;
constexpr int kLanes = 20;

void BM_BulletsInFlight(benchmark::State& state) {
    rm::Log::SetEcho(false);
    rm::Engine engine;
    engine.AddSystem<rm::PhysicsWorld>();
    rm::TweenSystem::Install(engine);
    rm::GameObject::Create("Game")->AddComponent<GameController>();

    std::unique_ptr<rm::GameObject> bullet = rm::GameObject::CreateTemplate("Bullet");
    bullet->AddComponent<Throwable>();
    bullet->AddComponent<rm::SphereCollider>().SetIsTrigger(true);
    bullet->GetComponent<rm::SphereCollider>()->SetRadius(0.3f);
    bullet->AddComponent<rm::Rigidbody>().SetIsKinematic(true);
    for (int i = 0; i < 3; ++i) rm::GameObject::Create("Model" + std::to_string(i), &bullet->transform());

    rm::GameObject* point = rm::GameObject::Create("ShootPoint");
    point->SetActive(false);
    auto& manager = point->AddComponent<ThrowablePoolManager>();
    manager.ThrowablePrefab = bullet->GetComponent<Throwable>();
    point->SetActive(true);
    BulletPool& pool = *manager.ThrowablePool;

    const int inFlight = static_cast<int>(state.range(0));
    const int perFrame = (inFlight + kFlightFrames - 1) / kFlightFrames;
    int fired = 0;
    auto fire = [&] {
        for (int i = 0; i < perFrame; ++i, ++fired) {
            const int lane = fired % kLanes;
            const rm::Vec3 start{static_cast<float>(lane % 10) - 4.5f, 1.f + static_cast<float>(lane / 10), 0};
            pool.Take()->MoveTowards(start, start + rm::Vec3(0, 0, kRange), kSpeed, fired % 3,
                                     static_cast<int>(rm::Ease::Linear), false);
        }
    };
    // Fill the air and let the first bullets land, so that the pool is recycling.
    for (int f = 0; f < 2 * kFlightFrames; ++f) {
        fire();
        engine.Step(1.0 / 60.0);
    }
    for (auto _ : state) {
        fire();
        engine.Step(1.0 / 60.0);
    }
    state.counters["in_flight"] = static_cast<double>(pool.CountActive());
    state.counters["made"] = static_cast<double>(pool.CountAll());
}
BENCHMARK(BM_BulletsInFlight)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace
