// Content: building a level-sized scene from its JSON text (parse, objects, fields, references).

#include <benchmark/benchmark.h>

#include <string>

#include "platform/content/content_types.h"
#include "platform/content/scene_loader.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"

namespace rm {
namespace {

// N objects like a level's: rows of ten under a parent, each with a transform, a component with a
// handful of fields and a path reference, every fifth a copy of a two-object template.
std::string LevelText(int n) {
    std::string s = R"({"objects": [)";
    const int rows = (n + 10) / 11;  // each row: its parent and up to ten pieces
    int made = 0;
    for (int r = 0; r < rows && made < n; ++r) {
        if (r) s += ',';
        const std::string row = "Row " + std::to_string(r);
        s += R"({"name": ")" + row + R"(", "transform": {"position": [0, 0, )" + std::to_string(r * 10) +
             R"(]}, "children": [)";
        ++made;
        for (int i = 0; i < 10 && made < n; ++i, ++made) {
            if (i) s += ',';
            const std::string name = "Piece " + std::to_string(i);
            if (i % 5 == 4) {
                s += R"({"template": "Bullet", "name": ")" + name + R"(", "transform": {"position": [)" +
                     std::to_string(i) + ", 0, 1]}}";
                ++made;  // the template's child
                continue;
            }
            s += R"({"name": ")" + name + R"(", "tag": "Gate", "transform": {"position": [)" + std::to_string(i) +
                 R"(, 0.5, 0], "rotation": [0, 90, 0]}, "components": [{"type": "Gun", "capacity": )" +
                 std::to_string(i) + R"(, "fireRate": 0.25, "mode": "Auto", "tint": "#ff8800", "ranges": [1, 2, 3],
                 "holder": ")" + row + R"(", "level": "Easy"}]})";
        }
        s += "]}";
    }
    return s + "]}";
}

void BM_LoadScene(benchmark::State& state) {
    Log::SetEcho(false);
    Engine engine;
    ContentLibrary library;
    test::RegisterTestTypes(library.types());
    std::vector<ContentError> errors;
    library.Load(test::Files({{"assets/Easy.json", R"({"type": "Level", "Value": 1})"},
                              {"templates/Bullet.json",
                               R"({"object": {"components": [{"type": "Bullet", "trail": "Bullet/Trail"}],
                                   "children": [{"name": "Trail"}]}})"}}),
                 errors);
    const int n = static_cast<int>(state.range(0));
    const std::string text = LevelText(n);
    for (auto _ : state) {
        auto scene = std::make_unique<Scene>("Level", 0);
        errors.clear();
        const bool ok = BuildSceneFromText(*scene, text, "level.json", library, errors);
        benchmark::DoNotOptimize(ok);
        state.PauseTiming();
        if (!ok) state.SkipWithError(FormatErrors(errors).c_str());
        scene.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * n);
    state.counters["json_kB"] = static_cast<double>(text.size()) / 1024.0;
    Log::SetEcho(true);
}
BENCHMARK(BM_LoadScene)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rm
