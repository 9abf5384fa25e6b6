/*
 * Reads scene JSON into a Scene and gathers the faults found on the way. BuildScene does the
 * reading in two passes, first the objects and then the references between them;
 * BuildSceneFromText parses text and hands the result to it. SceneFileBuilder wraps the same work
 * in a closure that reads its file anew at each call, and ContentBuildList makes one such closure
 * for each scene entry of the library.
 */
#include "platform/content/scene_loader.h"

#include "platform/content/object_reader.h"
#include "platform/core/scene.h"

namespace rm {

bool BuildScene(Scene& scene, const Json& j, const std::string& file, const ContentLibrary& library,
                std::vector<ContentError>& errors) {
    ReadContext ctx(library.types(), file);
    ctx.SetDescribedModels(library.modelNames());
    if (!j.is_object()) {
        ctx.Expected("a scene {\"objects\": [...]}", j);
    } else {
        for (const auto& [key, value] : j.items()) {
            auto at = ctx.At(key);
            if (key != "objects") {
                ctx.Error("unknown key \"" + key + "\" (a scene has objects)");
                continue;
            }
            if (!value.is_array()) {
                ctx.Expected("a list of objects", value);
                continue;
            }
            ObjectReader reader(ctx, &library, TemplateCopies::FromBuiltTrees);
            for (std::size_t i = 0; i < value.size(); ++i) {
                // Nested inside the scope of the key, so a fault in the fourth object is reported
                // under "/objects/3".
                auto atObject = ctx.At(i);
                reader.ReadSceneRoot(value[i], scene);
            }
        }
        // References wait until the whole list is read, since an object may name one that comes
        // after it. They are resolved even when reading found faults, so both kinds are reported
        // together.
        std::vector<GameObject*> roots;
        roots.reserve(scene.rootCount());
        for (const auto& r : scene.roots()) roots.push_back(r.get());
        TreeResolver resolver(std::move(roots), &library);
        ctx.ResolveDeferred(resolver);
    }
    // Appends, so entries already in ERRORS stay; the result speaks only for this read.
    errors.insert(errors.end(), ctx.errors().begin(), ctx.errors().end());
    return ctx.ok();
}

bool BuildSceneFromText(Scene& scene, std::string_view text, const std::string& file,
                        const ContentLibrary& library, std::vector<ContentError>& errors) {
    Json j;
    if (!ParseContentJson(ContentFile{file, file, std::string(text)}, j, errors)) return false;
    return BuildScene(scene, j, file, library, errors);
}

SceneBuilder SceneFileBuilder(std::shared_ptr<const ContentLibrary> library, std::string path) {
    return [library = std::move(library), path = std::move(path)](Scene& scene, std::string& error) {
        std::vector<ContentError> errors;
        std::string text;
        // The sources are tried in order: a scene the library has already built for this path and
        // text gives up its roots, and only without one is the text parsed and built here.
        // BuildScene's result can be dropped because its faults land in ERRORS, which decides the
        // outcome below.
        if (std::string why; !ReadTextFile(path, text, &why)) errors.push_back({path, "", CannotBeRead(why)});
        else if (std::unique_ptr<Scene> built = library->TakeBuiltScene(path, text)) scene.TakeRootsOf(*built);
        else if (auto json = library->ParseSceneFile(path, text, errors))
            BuildScene(scene, *json, path, *library, errors);
        error = FormatErrors(errors);
        return errors.empty();
    };
}

BuildList ContentBuildList(std::shared_ptr<const ContentLibrary> library) {
    BuildList build;
    for (const SceneEntry& e : library->scenes())
        build.push_back({e.name, SceneFileBuilder(library, library->ScenePath(e))});
    return build;
}

}  // namespace rm
