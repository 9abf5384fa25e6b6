// The magnet's own work each frame while the player steers it: the slide under a held pointer
// that moves every frame (back and forth across a few pixels, so the slide and the tilt always
// have work), and the downward ray, with N colliders along the track (a third of them on the
// ray's layers, none right under the magnet, so every frame pays for a full ray query that
// misses). Each iteration settles the pointer's new sample (as a frame's input poll does) and
// runs the magnet's Update.

#include <benchmark/benchmark.h>

#include <memory>

#include "flow/game_controller.h"
#include "foundation/variable_assets.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/layers.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/input/input_system.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/tween/tween_system.h"
#include "player/magnet_controller.h"
#include "ui/gameplay_panel.h"
#include "ui/panel_manager.h"

namespace {

void BM_MagnetSteeringFrame(benchmark::State& state) {
    rm::Log::SetEcho(false);
    rm::Engine engine;
    auto& input = engine.AddSystem<rm::InputSystem>();
    engine.AddSystem<rm::PhysicsWorld>();
    rm::TweenSystem::Install(engine);
    rm::Random::InitState(7);
    // The layers the ray looks in, as content/build.json names them.
    rm::LayerMask::Define(9, "LayerGate");
    rm::LayerMask::Define(12, "SandMoneyBox");

    rm::GameObject* game = rm::GameObject::Create("Game");
    game->AddComponent<GameController>().magnetResetTimes = {0.1f};
    rm::GameObject* canvas = rm::GameObject::Create("Canvas");
    auto& manager = canvas->AddComponent<PanelManager>();
    auto* play = &rm::GameObject::Create("Gameplay", &canvas->transform())->AddComponent<GamePlayPanel>();
    manager._panels = {play};
    manager._startingPanel = play;

    auto limits = std::make_unique<ClampVariable>();
    limits->MinValue = -4;
    limits->MaxValue = 4;
    rm::GameObject* rig = rm::GameObject::Create("Rig");
    rig->transform().SetPosition({0, 2.5f, 0});
    rm::GameObject* magnetObject = rm::GameObject::Create("Magnet", &rig->transform());
    auto& magnet = magnetObject->AddComponent<Core::MagnetController>();
    magnet.platformLimits = limits.get();
    magnet.raycastPoint = rm::GameObject::Create("RayPoint", &magnetObject->transform());

    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        rm::GameObject* o = rm::GameObject::Create("Obstacle");
        const float side = i % 2 == 0 ? -1.f : 1.f;  // beside the magnet's path, never under it
        o->transform().SetPosition({side * rm::Random::Range(5.f, 9.f), 0.5f, 2.f * static_cast<float>(i) - 40.f});
        o->AddComponent<rm::BoxCollider>();
        o->SetLayer(i % 3 == 0 ? 9 : (i % 3 == 1 ? 12 : 0));
    }
    engine.RunFrames(3, 1.0 / 60.0);
    PanelManager::ShowPanel<GamePlayPanel>(false, true);
    input.Press(270, 400);
    engine.Step(1.0 / 60.0);
    input.MoveTo(280, 400);
    engine.Step(1.0 / 60.0);  // held and moving: every Update below slides, tilts and casts

    // The pointer sweeps 40 pixels each way a pixel a frame; the magnet never reaches its limits.
    float x = 280, step = 1;
    for (auto _ : state) {
        x += step;
        if (x >= 300 || x <= 260) step = -step;
        input.MoveTo(x, 400);
        input.PollInput(engine);
        magnet.Update();
        benchmark::DoNotOptimize(magnet.transform().localPosition());
    }
    // A slide that stopped following the pointer would measure nothing: check it still does.
    const float before = magnet.transform().localPosition().x;
    input.MoveTo(x + 5, 400);
    input.PollInput(engine);
    magnet.Update();
    if (magnet.transform().localPosition().x == before)
        state.SkipWithError("the magnet did not follow the pointer");
    state.SetItemsProcessed(state.iterations());
    rm::LayerMask::ResetToDefaults();
    rm::Log::SetEcho(true);
}
BENCHMARK(BM_MagnetSteeringFrame)->Arg(0)->Arg(200)->Arg(2000);

}  // namespace
