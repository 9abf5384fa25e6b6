/*
 * Writes live objects as JSON by recursion: an object's own data, then its components with their
 * registered fields, then its children. One map of path counts is passed through the whole walk,
 * and DumpScene uses it to list the paths that several objects share. DumpTree fills such a map
 * too but leaves it out of its result.
 */
#include "platform/content/tree_dump.h"

#include <map>

#include "platform/content/field_codec.h"
#include "platform/content/type_registry.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/transform.h"

namespace rm {

namespace {

DumpJson DumpValueOf(const Json& j) {
    // A registered field writes plain JSON; its objects (a template reference) have one key.
    return DumpJson::parse(j.dump());
}

DumpJson DumpFloats(const float* v, int n) {
    DumpJson out = DumpJson::array();
    // Widening keeps the float's exact value, so 0.1f becomes 0.10000000149011612.
    for (int i = 0; i < n; ++i) out.push_back(static_cast<double>(v[i]));
    return out;
}

void DumpObjectInto(const GameObject& o, const TypeRegistry& types, const std::string& path, DumpJson& out,
          std::map<std::string, int>& paths) {
    ++paths[path];
    out["name"] = o.name();
    out["path"] = path;
    out["active"] = o.activeSelf();
    out["layer"] = o.layer();
    out["tag"] = o.tag();
    const Transform& t = o.transform();
    const Vec3 position = t.localPosition(), scale = t.localScale();
    const Quat q = t.localRotation();
    // The order in the output is w, x, y, z; whoever reads the dump must expect w first.
    const float rotation[4] = {q.w, q.x, q.y, q.z};
    out["transform"] = {{"position", DumpFloats(&position[0], 3)},
                        {"rotation", DumpFloats(rotation, 4)},
                        {"scale", DumpFloats(&scale[0], 3)}};
    DumpJson components = DumpJson::array();
    for (const auto& c : o.components()) {
        // The object's own transform is already written above; comparing addresses skips exactly
        // that one.
        if (c.get() == &t) continue;
        const TypeInfo* type = types.TypeOf(*c);
        // A component whose type isn't registered still appears, under its own TypeName and with
        // an empty "fields" object.
        DumpJson entry{{"type", type ? type->name : std::string(c->TypeName())}};
        if (const auto* b = dynamic_cast<const Behaviour*>(c.get())) entry["enabled"] = b->enabled();
        DumpJson fields = DumpJson::object();
        if (type)
            for (const FieldInfo* f : types.AllFields(*type)) fields[f->name] = DumpValueOf(f->write(*c, types));
        entry["fields"] = std::move(fields);
        components.push_back(std::move(entry));
    }
    out["components"] = std::move(components);
    DumpJson children = DumpJson::array();
    for (const auto& child : o.children()) {
        DumpJson c;
        // Paths grow from the root's name: child "Gun" of root "Player" gets "Player/Gun", and a
        // second "Gun" beside it raises that path's count to 2.
        DumpObjectInto(*child, types, path + "/" + child->name(), c, paths);
        children.push_back(std::move(c));
    }
    out["children"] = std::move(children);
}

DumpJson SharedPathsOf(const std::map<std::string, int>& paths) {
    DumpJson shared = DumpJson::array();
    // A path is listed once however many objects share it, in the map's sorted order, so the list
    // doesn't depend on the order of the walk.
    for (const auto& [path, count] : paths)
        if (count > 1) shared.push_back(path);
    return shared;
}

}  // namespace

DumpJson DumpTree(const GameObject& object, const TypeRegistry& types) {
    std::map<std::string, int> paths;
    DumpJson out;
    DumpObjectInto(object, types, object.name(), out, paths);
    return out;
}

DumpJson DumpScene(const Scene& scene, const TypeRegistry& types) {
    std::map<std::string, int> paths;
    DumpJson objects = DumpJson::array();
    for (const auto& root : scene.roots()) {
        DumpJson o;
        DumpObjectInto(*root, types, root->name(), o, paths);
        objects.push_back(std::move(o));
    }
    return DumpJson{{"objects", std::move(objects)}, {"sharedPaths", SharedPathsOf(paths)}};
}

std::string DumpSceneText(const Scene& scene, const TypeRegistry& types) {
    // Indents by one space per level and ends the text with a newline.
    return DumpScene(scene, types).dump(1) + "\n";
}

}  // namespace rm
