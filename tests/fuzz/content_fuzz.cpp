// libFuzzer target for content reading: the input is read as a scene, as a template, as an
// asset and as a model. Whatever the bytes, reading must end with errors or a tree, never a crash, a leak or a
// sanitizer report, and a refused read must leave no object behind.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/content/content_validator.h"
#include "platform/content/scene_loader.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/content/content_types.h"

namespace {

rm::ContentLibrary& Library() {
    static rm::ContentLibrary* library = [] {
        rm::Log::SetEcho(false);
        auto* l = new rm::ContentLibrary();
        rm::test::RegisterTestTypes(l->types());
        std::vector<rm::ContentError> errors;
        const bool ok = l->Load(rm::test::Files({
            {"assets/Easy.json", R"({"type": "Level", "Value": 1})"},
            {"templates/Bullet.json", R"({"object": {"components": [{"type": "Bullet", "trail": "Bullet/Trail"}],
                                          "children": [{"name": "Trail"}]}})"},
        }), errors);
        if (!ok) std::abort();
        return l;
    }();
    return *library;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    rm::ContentLibrary& library = Library();
    const std::size_t liveBefore = rm::ObjectRegistry::LiveCount();
    {
        rm::Scene scene("fuzz", -1);
        std::vector<rm::ContentError> errors;
        rm::BuildSceneFromText(scene, text, "scenes/fuzz.json", library, errors);
    }
    {
        rm::ContentLibrary fresh;
        rm::test::RegisterTestTypes(fresh.types());
        std::vector<rm::ContentError> errors;
        fresh.Load(rm::test::Files({{"templates/Fuzz.json", text}, {"assets/Fuzz.json", text},
                                    {"models/Fuzz.json", text}, {"build.json", text}}),
                   errors);
    }
    if (rm::ObjectRegistry::LiveCount() != liveBefore) std::abort();  // something outlived its owner
    return 0;
}
