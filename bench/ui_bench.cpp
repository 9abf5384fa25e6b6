// UI: the per-frame cost of laying out and hit-testing a canvas the size of the game's HUD.

#include <benchmark/benchmark.h>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/input/input_system.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"

namespace rm {
namespace {

// PANELS full-screen panels, each a stretched root with rows of buttons that carry an image and a
// label: 1 + PANELS * (1 + 2 * 2 * BUTTONS) elements, three levels deep.
void BuildCanvas(int panels, int buttons) {
    GameObject* root = GameObject::Create("Canvas");
    root->AddComponent<Canvas>().referenceResolution = {1080, 1920};
    for (int p = 0; p < panels; ++p) {
        GameObject* panel = GameObject::Create("Panel", &root->transform());
        auto& prt = panel->AddComponent<RectTransform>();
        prt.SetAnchors({0, 0}, {1, 1});
        prt.SetSizeDelta({0, 0});
        for (int b = 0; b < buttons; ++b) {
            GameObject* button = GameObject::Create("Button", &panel->transform());
            auto& rt = button->AddComponent<RectTransform>();
            rt.SetAnchors({0.5f, 1}, {0.5f, 1});
            rt.SetSizeDelta({300, 90});
            rt.SetAnchoredPosition({float(b % 3) * 320 - 320, -60 - float(b / 3) * 100});
            button->AddComponent<Image>();
            button->AddComponent<Button>();
            GameObject* label = GameObject::Create("Label", &button->transform());
            auto& lrt = label->AddComponent<RectTransform>();
            lrt.SetAnchors({0, 0}, {1, 1});
            lrt.SetSizeDelta({0, 0});
            label->AddComponent<Text>().SetRaycastTarget(false);
        }
    }
}

// One frame of the UI system while the finger drags across the screen.
void BM_UiPollInput(benchmark::State& state) {
    Log::SetEcho(false);
    Engine engine;
    InputSystem& input = engine.AddSystem<InputSystem>();
    UISystem& ui = engine.AddSystem<UISystem>();
    const int panels = int(state.range(0));
    BuildCanvas(panels, 15);
    engine.Step(1.0 / 60);
    input.Press(10, 10);
    float x = 0;
    for (auto _ : state) {
        x = x > 530 ? 0 : x + 7;
        input.MoveTo(x, 900 - x);
        ui.PollInput(engine);
    }
    state.counters["graphics"] = double(ui.DrawOrder().size());
    Log::SetEcho(true);
}
BENCHMARK(BM_UiPollInput)->Arg(1)->Arg(8)->Unit(benchmark::kMicrosecond);

// The first material() access of a renderer: copying the shared material into its own instance.
void BM_MaterialInstance(benchmark::State& state) {
    Log::SetEcho(false);
    Engine engine;
    auto shared = Material::Create("Gate");
    shared->SetFloat("_Arc1", 360);
    shared->SetTexture("_BaseMap", "gate_tiles");
    auto& r = GameObject::Create("Gate")->AddComponent<MeshRenderer>();
    for (auto _ : state) {
        r.SetSharedMaterial(shared);
        benchmark::DoNotOptimize(&r.material());
    }
    Log::SetEcho(true);
}
BENCHMARK(BM_MaterialInstance);

}  // namespace
}  // namespace rm
