// libFuzzer target for content reading: the input is read as a scene, as a template, as an
// asset and as a model. Whatever the bytes, reading must end with errors or a tree, never a crash, a leak or a
// sanitizer report, and a refused read must leave no object behind. A model file that is accepted
// is also made at every level, within the count its cap was judged by.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/content/content_files.h"
#include "platform/content/content_validator.h"
#include "platform/content/model_reader.h"
#include "platform/content/scene_loader.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/render/model_description.h"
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
    {
        // The model file's reader on its own, and the meshes of what it accepts.
        rm::Json j;
        std::vector<rm::ContentError> errors;
        if (rm::ParseContentJson(rm::ContentFile{"models/Fuzz.json", "models/Fuzz.json", text}, j, errors)) {
            rm::ReadContext ctx(library.types(), "models/Fuzz.json");
            rm::ModelDescription model;
            if (rm::ReadModelDescription(j, ctx, model)) {
                if (!ctx.ok() || model.parts.size() > rm::kMaxModelParts) std::abort();
                for (int d = 0; d < rm::kMeshDetailCount; ++d) {
                    const auto detail = static_cast<rm::MeshDetail>(d);
                    const std::size_t most = rm::ModelVertexCount(model, detail);
                    if (most > rm::kMaxModelVertices || rm::BuildModel(model, detail).vertices.size() > most) std::abort();
                }
            } else if (ctx.ok()) {
                std::abort();  // a refusal says why
            }
        }
    }
    return 0;
}
