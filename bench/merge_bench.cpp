// The merge modes' drag: one piece carried over a 20-slot grid, every frame's work of it: the
// piece put under the pointer at the mode's depth, 136 rays along the view for the slot under
// it, and the drag state with its outline. The pointer sweeps the grid so that the verdict
// changes as it would under a finger (free slots, equal pieces, other pieces, empty space).

#include <benchmark/benchmark.h>

#include <vector>

#include "modes/merge/merge_holder.h"
#include "modes/runner_merge/runner_merge_gate_controller.h"
#include "platform/camera/camera.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_world.h"
#include "platform/render/outline.h"
#include "platform/tween/tween_system.h"

namespace {

using namespace rm;

struct DragScene {
    DragScene() {
        Log::SetEcho(false);
        engine.AddSystem<PhysicsWorld>();
        TweenSystem::Install(engine);
        GameObject& cam = *GameObject::Create("Main Camera");
        cam.SetTag(Camera::kMainCameraTag);
        cam.transform().SetPosition({0, 13.5f, -6.2f});
        cam.transform().SetEulerAngles({64, 0, 0});
        camera = &cam.AddComponent<Camera>();
        for (int i = 0; i < 20; ++i) {
            GameObject& o = *GameObject::Create((i < 9 ? "0" : "") + std::to_string(i + 1));
            o.SetTag(MergeHolder::kTag);
            o.transform().SetPosition({-2.4f + 1.6f * static_cast<float>(i % 4), 0, 3.2f - 1.6f * static_cast<float>(i / 4)});
            auto& box = o.AddComponent<BoxCollider>();
            box.SetIsTrigger(true);
            box.SetSize({1.5f, 0.2f, 1.5f});
            MergeHolder& slot = o.AddComponent<MergeHolder>();
            if (i % 2 == 0) {  // every other slot holds a piece, of one of two levels
                RunnerMergeGateController& p = Piece(i % 4 == 0 ? 0 : 1);
                p.transform().SetParent(&o.transform(), false);
                slot.SetCurrentObject(&p.gameObject());
            }
        }
        dragged = &Piece(0);
        Physics::SyncTransforms();
        engine.Step(1.0 / 60.0);
        dragged->GateSelected();
        for (int k = 0; k < 64; ++k) {  // a sweep over the grid and past its edges
            const float t = static_cast<float>(k) / 64.f;
            pointer.push_back({60.f + 420.f * t, 250.f + 500.f * (k % 2 == 0 ? t : 1 - t)});
        }
    }
    ~DragScene() { Log::SetEcho(true); }

    RunnerMergeGateController& Piece(int level) {
        GameObject& o = *GameObject::Create("Weapon");
        o.SetTag(RunnerMergeGateController::kType1Tag);
        auto& p = o.AddComponent<RunnerMergeGateController>();
        p.outline = &o.AddComponent<Outline>();
        p.availableVersion = level;
        return p;
    }

    Engine engine;
    Camera* camera = nullptr;
    RunnerMergeGateController* dragged = nullptr;
    std::vector<Vec2> pointer;
};

void BM_MergeDragFrame(benchmark::State& state) {
    DragScene scene;
    std::size_t k = 0, found = 0;
    for (auto _ : state) {
        const Vec2 p = scene.pointer[k++ % scene.pointer.size()];
        const Ray ray = scene.camera->ScreenPointToRay(p);
        found += scene.dragged->MoveGate(p.x, p.y, ray.direction) != nullptr;
        benchmark::DoNotOptimize(scene.dragged->currentState);
    }
    state.counters["rays"] = MergeObject::kRayColumns * MergeObject::kRayRows;
    state.counters["over_a_slot"] = static_cast<double>(found) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_MergeDragFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
