#include "platform/content/template_copy.h"

#include "platform/content/object_reader.h"
#include "platform/content/type_registry.h"
#include "platform/core/game_object.h"
#include "platform/core/quoted.h"

namespace rm {

namespace {

/// True when a component of registered type TYPE is a NAME (that type or one derived from it).
bool IsOfType(const TypeRegistry& registry, const TypeInfo* type, const std::string& name) {
    for (int guard = 0; type && guard < 32; ++guard) {
        if (type->name == name) return true;
        type = type->baseName.empty() ? nullptr : registry.Find(type->baseName);
    }
    return false;
}

/// The object at PATH ("Frame/Text") under ROOT, or null with WHY.
GameObject* ChildAt(GameObject& root, std::string_view path, std::string& why) {
    GameObject* at = &root;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::string_view part = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        GameObject* found = nullptr;
        int matches = 0;
        for (const auto& child : at->children())
            if (child->name() == part && ++matches == 1) found = child.get();
        if (matches != 1) {
            why = "object " + Quoted(path) + (matches == 0 ? " is not in the copy" : " is ambiguous in the copy") +
                  " (no single child " + Quoted(part) + " of " + Quoted(at->name()) + ")";
            return nullptr;
        }
        at = found;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return at;
}

/// The first component of OBJECT that is a TYPE_NAME, or null.
Component* FirstComponentOfType(const TypeRegistry& registry, const GameObject& object, const std::string& typeName) {
    for (const auto& c : object.components())
        if (IsOfType(registry, registry.TypeOf(*c), typeName)) return c.get();
    return nullptr;
}

/// True when VALUE (a field as it writes itself) holds PATH or a path under it.
bool WrittenValueNames(const Json& value, const std::string& path) {
    if (value.is_string()) {
        const std::string& s = value.get_ref<const std::string&>();
        return s.compare(0, path.size(), path) == 0 && (s.size() == path.size() || s[path.size()] == '/');
    }
    if (value.is_array() || value.is_object())
        for (const Json& e : value)
            if (WrittenValueNames(e, path)) return true;
    return false;
}

bool IsInSubtree(const GameObject* object, const GameObject* ancestor) {
    for (const GameObject* o = object; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

/// OBJECT's path inside the copy at ROOT ("Chains/Chain0").
std::string PathInsideCopy(const GameObject& object, const GameObject& root) {
    std::string path;
    for (const GameObject* o = &object; o && o != &root; o = o->parent())
        path = o->name() + (path.empty() ? "" : "/") + path;
    return path;
}

}  // namespace

GameObject* TemplateCopyReader::PartOfCopy(const Json& path, GameObject& copy) {
    std::string why;
    GameObject* part = path.is_string() && !path.get_ref<const std::string&>().empty()
                           ? ChildAt(copy, path.get_ref<const std::string&>(), why)
                           : nullptr;
    if (!part) {
        if (why.empty()) ctx_.Expected("a path inside the copy (\"Frame/Text\")", path);
        else ctx_.Error(why);
    }
    return part;
}

// "fields": [{"type": "NormalGateController", "BuffAmount": -5}, {"type": "TextMesh3D",
// "object": "Label", "color": "#ffffff"}]: values for components the copy already has (on its
// root, or on the child at "object"), read and checked as the component's own fields are, and
// in the order the type registered them, as a component's own are.
void TemplateCopyReader::ReadFieldOverrides(const Json& j, GameObject& copy) {
    if (!j.is_array()) {
        ctx_.Expected("a list of {\"type\": component, \"object\": path in the copy (optional), fields...}", j);
        return;
    }
    const TypeRegistry& registry = ctx_.registry();
    for (std::size_t i = 0; i < j.size(); ++i) {
        auto at = ctx_.At(i);
        const Json& entry = j[i];
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
            ctx_.Expected("{\"type\": a component of the copy, fields...}", entry);
            continue;
        }
        const std::string& typeName = entry["type"].get_ref<const std::string&>();
        const TypeInfo* type = registry.Find(typeName);
        if (!type || type->category != TypeCategory::Component) {
            auto atType = ctx_.At("type");
            ctx_.Error("unknown component type " + Quoted(typeName));
            continue;
        }
        GameObject* target = &copy;
        if (auto path = entry.find("object"); path != entry.end()) {
            auto atObject = ctx_.At("object");
            if (!(target = PartOfCopy(*path, copy))) continue;
        }
        Component* component = FirstComponentOfType(registry, *target, typeName);
        if (!component) {
            ctx_.Error("the copy's object " + Quoted(target->name()) + " has no " + typeName + " to set fields of");
            continue;
        }
        for (const auto& [key, value] : entry.items()) {
            if (key == "type" || key == "object" || registry.FindField(*type, key)) continue;
            auto atKey = ctx_.At(key);
            ctx_.Error("unknown field " + Quoted(key) + " of " + typeName);
        }
        for (const FieldInfo* field : registry.AllFields(*type)) {
            auto it = entry.find(field->name);
            if (it == entry.end()) continue;
            auto atKey = ctx_.At(field->name);
            field->read(*component, *it, ctx_);
        }
    }
}

// "remove": ["Chains/Chain8", "Chains/Chain9"]: objects of the template the copy goes without,
// with everything under them. A field of the copy that names one of them must be given anew in
// the copy's "fields", so that nothing is left naming an object that is not there.
void TemplateCopyReader::ReadRemovals(const Json& j, const Json* fields, GameObject& copy) {
    if (!j.is_array()) {
        ctx_.Expected("a list of paths inside the copy (\"Chains/Chain9\")", j);
        return;
    }
    const TypeRegistry& registry = ctx_.registry();
    std::vector<GameObject*> removed;
    std::vector<std::size_t> where;
    for (std::size_t i = 0; i < j.size(); ++i) {
        auto at = ctx_.At(i);
        GameObject* part = PartOfCopy(j[i], copy);
        if (!part) continue;
        bool twice = false;
        for (GameObject* r : removed) twice = twice || IsInSubtree(part, r) || IsInSubtree(r, part);
        if (twice) {
            ctx_.Error("object " + Quoted(PathInsideCopy(*part, copy)) + " is removed twice (itself, or with what it is under)");
            continue;
        }
        removed.push_back(part);
        where.push_back(i);
    }
    // The fields the copy gives anew, by component.
    std::vector<std::pair<const Component*, std::string>> given;
    if (fields && fields->is_array())
        for (const Json& entry : *fields) {
            if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) continue;
            GameObject* target = &copy;
            std::string why;
            if (auto path = entry.find("object"); path != entry.end())
                target = path->is_string() ? ChildAt(copy, path->get_ref<const std::string&>(), why) : nullptr;
            const Component* c = target ? FirstComponentOfType(registry, *target, entry["type"].get<std::string>()) : nullptr;
            if (c)
                for (const auto& item : entry.items()) given.emplace_back(c, item.key());
        }
    bool named = false;
    std::vector<const GameObject*> stack{&copy};
    while (!stack.empty()) {
        const GameObject* o = stack.back();
        stack.pop_back();
        bool gone = false;
        for (GameObject* r : removed) gone = gone || o == r;
        if (gone) continue;
        for (const auto& child : o->children()) stack.push_back(child.get());
        for (const auto& c : o->components()) {
            const TypeInfo* type = registry.TypeOf(*c);
            if (!type) continue;
            for (const FieldInfo* f : registry.AllFields(*type)) {
                bool anew = false;
                for (const auto& [gc, name] : given) anew = anew || (gc == c.get() && name == f->name);
                if (anew) continue;
                const Json value = f->write(*c, registry);
                for (std::size_t k = 0; k < removed.size(); ++k) {
                    if (!WrittenValueNames(value, PathOf(*removed[k]))) continue;
                    auto at = ctx_.At(where[k]);
                    ctx_.Error("object " + Quoted(PathInsideCopy(*removed[k], copy)) + " is removed, but the " + type->name +
                               " of " + Quoted(o == &copy ? o->name() : PathInsideCopy(*o, copy)) + " names it in " +
                               f->name + ": give " + f->name + " anew in the copy's \"fields\"");
                    named = true;
                }
            }
        }
    }
    if (named) return;
    for (GameObject* r : removed) r->parent()->RemoveChildBeforeLive(*r);
}

// "add": [{"under": "Money", "name": "Coin6", "components": [...]}]: objects the copy has besides
// the template's, each read as an object of the scene file (in full, or a copy of a template),
// after the children of the object at "under" (a path inside the copy; its root when left out).
void TemplateCopyReader::ReadAdditions(const Json& j, GameObject& copy, int depth) {
    if (!j.is_array()) {
        ctx_.Expected("a list of objects, each with \"under\": a path inside the copy (optional)", j);
        return;
    }
    for (std::size_t i = 0; i < j.size(); ++i) {
        auto at = ctx_.At(i);
        if (!j[i].is_object()) {
            ctx_.Expected("an object", j[i]);
            continue;
        }
        GameObject* parent = &copy;
        int parentDepth = depth;
        Json object = j[i];
        if (auto under = object.find("under"); under != object.end()) {
            auto atUnder = ctx_.At("under");
            if (!(parent = PartOfCopy(*under, copy))) continue;
            for (const GameObject* o = parent; o != &copy; o = o->parent()) ++parentDepth;
            object.erase(under);
        }
        GameObject* added = reader_.ReadChild(object, *parent, parentDepth + 1);
        if (!added) continue;
        for (const auto& sibling : parent->children())
            if (sibling.get() != added && sibling->name() == added->name()) {
                auto atName = ctx_.At("name");
                ctx_.Error("the copy's object " + Quoted(parent == &copy ? parent->name() : PathInsideCopy(*parent, copy)) +
                           " has a child named " + Quoted(added->name()) + " already");
                break;
            }
    }
}

// "objects": [{"object": "Chains/Chain0", "transform": {"position": [0, 0.7, -0.35]}}]: the
// place, tag, layer or active flag of objects inside the copy.
void TemplateCopyReader::ReadPlacements(const Json& j, GameObject& copy) {
    static constexpr const char* kEntry =
        "{\"object\": a path inside the copy, and its transform, tag, layer or active}";
    if (!j.is_array()) {
        ctx_.Expected(std::string("a list of ") + kEntry, j);
        return;
    }
    for (std::size_t i = 0; i < j.size(); ++i) {
        auto at = ctx_.At(i);
        const Json& entry = j[i];
        if (!entry.is_object() || !entry.contains("object")) {
            ctx_.Expected(kEntry, entry);
            continue;
        }
        GameObject* part = nullptr;
        {
            auto atObject = ctx_.At("object");
            part = PartOfCopy(entry["object"], copy);
        }
        if (!part) continue;
        for (const auto& [key, value] : entry.items()) {
            if (key == "object") continue;
            auto atKey = ctx_.At(key);
            if (!reader_.ReadPlacementKey(key, value, *part))
                ctx_.Error("unknown key " + Quoted(key) + " (an entry of objects has object, transform, tag, layer, active)");
        }
    }
}

}  // namespace rm
