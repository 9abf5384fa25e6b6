/*
 * Reads a parsed build list into the caller's scenes and layers. ReadBuildList hands each
 * top-level key to its reader, which checks the shape of the value and then passes entries one at
 * a time to ReadBuildScene or ReadBuildLayer. Problems are reported through the context and
 * reading goes on with the next entry, so one pass can report several. Results are added to what
 * the containers already hold, and the checks for duplicates look there too.
 */
#include "platform/content/build_list.h"

#include "platform/core/layers.h"
#include "platform/core/quoted.h"

namespace rm {

namespace {

/// One entry of "scenes" into SCENES, or an error and nothing.
void ReadBuildScene(const Json& s, ReadContext& ctx, std::vector<SceneEntry>& scenes) {
    // Two members, both of them required, leaves no room for an unknown or misspelt key.
    if (!s.is_object() || s.size() != 2 || !s.contains("name") || !s.contains("file")) {
        ctx.Expected("a scene {\"name\": ..., \"file\": \"scenes/...json\"}", s);
        return;
    }
    SceneEntry e;
    {
        auto atName = ctx.At("name");
        if (!s["name"].is_string() || s["name"].get_ref<const std::string&>().empty()) {
            ctx.Expected("a scene name", s["name"]);
            return;
        }
        e.name = s["name"].get<std::string>();
        for (const SceneEntry& other : scenes)
            if (other.name == e.name) ctx.Error("scene " + Quoted(e.name) + " is listed twice");
    }
    auto atFile = ctx.At("file");
    const Json& file = s["file"];
    // Any \"..\" in the path is refused, even inside a file name, so an entry cannot climb out of
    // scenes/.
    if (!file.is_string() || ContentFolder(file.get_ref<const std::string&>()) != "scenes" ||
        file.get_ref<const std::string&>().find("..") != std::string::npos) {
        ctx.Expected("a file in scenes/ (\"scenes/level1.json\")", file);
        return;
    }
    e.file = file.get<std::string>();
    scenes.push_back(std::move(e));
}

void ReadBuildScenes(const Json& value, ReadContext& ctx, std::vector<SceneEntry>& scenes) {
    if (!value.is_array()) {
        ctx.Expected("a list of scenes", value);
        return;
    }
    for (std::size_t i = 0; i < value.size(); ++i) {
        // Made anew for each entry, so that an error is reported against that entry's index.
        auto atScene = ctx.At(i);
        ReadBuildScene(value[i], ctx, scenes);
    }
}

/// Layer NAME as NUMBER into LAYERS, or an error when either is taken by another.
void ReadBuildLayer(const std::string& name, const Json& number, ReadContext& ctx,
                    std::map<std::string, int, std::less<>>& layers) {
    // The range is tested on the wide integer before narrowing to int; a large number could
    // otherwise wrap into 0 to 31.
    if (!number.is_number_integer() || number.get<long long>() < 0 || number.get<long long>() > 31) {
        ctx.Expected("a layer number from 0 to 31", number);
        return;
    }
    const int n = number.get<int>();
    // A layer collides with the engine's own layers and with the list's others; what an earlier
    // build defined does not count, as the build's list replaces it.
    int existing = -1;
    // Two questions are answered here: existing is the number this name already has, and holder is
    // the name this number already has. The engine's own names are looked up first, then the
    // list's.
    for (int i = 0; i < 32 && existing < 0; ++i)
        if (LayerMask::BuiltInName(i) == name) existing = i;
    std::string holder = LayerMask::BuiltInName(n);
    for (const auto& [other, on] : layers) {
        if (other == name) existing = on;
        if (on == n && holder.empty()) holder = other;
    }
    // The empty name must be tested first, as it also compares equal to a number without a
    // built-in name. With Player on 8 in the list, Player on 9 fails by its name and Enemy on 8
    // fails by its number, while Player on 8 again is accepted.
    if (name.empty()) ctx.Error("a layer needs a name");
    else if (existing >= 0 && existing != n)
        ctx.Error("layer " + Quoted(name) + " is layer " + std::to_string(existing) + " already");
    else if (!holder.empty() && holder != name)
        ctx.Error("layer " + std::to_string(n) + " is " + Quoted(holder) + " already");
    else
        layers[name] = n;
}

void ReadBuildLayers(const Json& value, ReadContext& ctx, std::map<std::string, int, std::less<>>& layers) {
    if (!value.is_object()) {
        ctx.Expected("an object of layer names and numbers {\"Player\": 8}", value);
        return;
    }
    for (const auto& [name, number] : value.items()) {
        auto atLayer = ctx.At(name);
        ReadBuildLayer(name, number, ctx, layers);
    }
}

}  // namespace

void ReadBuildList(const Json& j, ReadContext& ctx, std::vector<SceneEntry>& scenes,
                   std::map<std::string, int, std::less<>>& layers) {
    // A list of the wrong shape adds nothing to either container.
    if (!j.is_object()) {
        ctx.Expected("an object {\"scenes\": [...], \"layers\": {...}}", j);
        return;
    }
    for (const auto& [key, value] : j.items()) {
        auto at = ctx.At(key);
        if (key == "scenes") {
            ReadBuildScenes(value, ctx, scenes);
        } else if (key == "layers") {
            ReadBuildLayers(value, ctx, layers);
        } else if (key == "base") {
            // Read with the folder's files (see ReadContentFolder); only its form is checked here.
            if (!value.is_string() || value.get_ref<const std::string&>().empty())
                ctx.Expected("a content folder relative to this one (\"../..\")", value);
        } else {
            // An unknown key is an error, so a misspelt \"scenes\" is reported instead of silently
            // giving a build without scenes.
            ctx.Error("unknown key " + Quoted(key) + " (build.json has scenes, layers, base)");
        }
    }
}

}  // namespace rm
