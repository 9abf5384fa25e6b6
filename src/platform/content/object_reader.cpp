#include "platform/content/object_reader.h"

#include "platform/content/content_library.h"
#include "platform/content/type_registry.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/layers.h"
#include "platform/core/scene.h"
#include "platform/core/quoted.h"

namespace rm {

namespace {

bool IsKnownKey(std::string_view key, bool templateCopy) {
    static constexpr std::string_view kCommon[] = {"name", "tag", "layer", "active", "transform"};
    for (std::string_view k : kCommon)
        if (k == key) return true;
    if (templateCopy)
        return key == "template" || key == "fields" || key == "remove" || key == "add" || key == "objects";
    return key == "components" || key == "children";
}

}  // namespace

// ---- paths --------------------------------------------------------------------------------

GameObject* TreeResolver::FindObject(std::string_view path, std::string& why) {
    std::vector<GameObject*> candidates = roots_;
    std::string walked;
    GameObject* found = nullptr;
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = path.find('/', start);
        const std::string_view part =
            path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (part.empty()) {
            why = "path " + Quoted(path) + " has an empty part";
            return nullptr;
        }
        found = nullptr;
        int matches = 0;
        for (GameObject* c : candidates) {
            if (c->name() != part) continue;
            if (++matches == 1) found = c;
        }
        const std::string where = walked.empty() ? std::string(" at the root") : " under " + Quoted(walked);
        if (matches == 0) {
            why = "path " + Quoted(path) + " resolves to nothing: no object " + Quoted(part) + where;
            return nullptr;
        }
        if (matches > 1) {
            why = "path " + Quoted(path) + " is ambiguous: " + std::to_string(matches) + " objects named " +
                  Quoted(part) + where;
            return nullptr;
        }
        walked += (walked.empty() ? "" : "/") + std::string(part);
        if (slash == std::string_view::npos) return found;
        candidates.clear();
        for (const auto& child : found->children()) candidates.push_back(child.get());
        start = slash + 1;
    }
}

GameObject* TreeResolver::FindTemplate(std::string_view name, std::string& why) {
    GameObject* t = library_ ? library_->FindTemplate(name) : nullptr;
    if (!t) why = "no template named " + Quoted(name);
    return t;
}

Asset* TreeResolver::FindAsset(std::string_view name, std::string& why) {
    Asset* a = library_ ? library_->FindAsset(name) : nullptr;
    if (!a) why = "no asset named " + Quoted(name);
    return a;
}

// ---- objects ------------------------------------------------------------------------------

GameObject* ObjectReader::ReadSceneRoot(const Json& j, Scene& scene) {
    if (!j.is_object()) {
        ctx_.Expected("an object", j);
        return nullptr;
    }
    if (j.contains("template")) return CopyTemplate(j, nullptr, &scene, 1);
    GameObject& o = scene.CreateObject("GameObject");
    ReadObject(j, o, 1, false);
    return &o;
}

std::unique_ptr<GameObject> ObjectReader::ReadTemplateRoot(const Json& j, const std::string& name) {
    if (!j.is_object()) {
        ctx_.Expected("an object", j);
        return nullptr;
    }
    if (j.contains("template")) {
        auto at = ctx_.At("template");
        ctx_.Error("a template's root cannot itself be a copy of a template; put the copy in children");
        return nullptr;
    }
    auto root = GameObject::CreateTemplate(name);  // the file's name unless the object names itself
    copying_.push_back(name);
    ReadObject(j, *root, 1, false);
    copying_.pop_back();
    return root;
}

GameObject* ObjectReader::ReadChild(const Json& j, GameObject& parent, int depth) {
    if (!j.is_object()) {
        ctx_.Expected("an object", j);
        return nullptr;
    }
    if (depth > kMaxObjectDepth) {
        ctx_.Error("objects nest deeper than " + std::to_string(kMaxObjectDepth) + " levels");
        return nullptr;
    }
    if (j.contains("template")) return CopyTemplate(j, &parent, nullptr, depth);
    GameObject* o = GameObject::Create("GameObject", &parent.transform());
    ReadObject(j, *o, depth, false);
    return o;
}

void ObjectReader::ReadObject(const Json& j, GameObject& o, int depth, bool isTemplateCopy) {
    for (const auto& [key, value] : j.items()) {
        if (isTemplateCopy && key == "template") continue;
        if (IsKnownKey(key, isTemplateCopy)) continue;
        auto at = ctx_.At(key);
        ctx_.Error("unknown key " + Quoted(key) + (isTemplateCopy
            ? " (a template copy has template, name, tag, layer, active, transform, remove, add, objects, fields)"
            : " (an object has name, tag, layer, active, transform, components, children)"));
    }
    // A fixed order, not the file's (JSON objects have none): an object has its components
    // before its children are built under it, since a child's layout is relative to its parent.
    // A copy leaves out, then adds, then places objects inside it, and sets fields last, so that
    // they reach what it added.
    static constexpr std::string_view kOrder[] = {"name",     "tag",    "layer", "transform", "components",
                                                  "children", "remove", "add",   "objects",   "fields",
                                                  "active"};
    for (std::string_view k : kOrder) {
        const std::string key(k);
        auto it = j.find(key);
        if (it == j.end() || !IsKnownKey(key, isTemplateCopy)) continue;
        const Json& value = *it;
        auto at = ctx_.At(key);
        if (key == "remove") {
            auto fields = j.find("fields");
            ReadRemovals(value, fields == j.end() ? nullptr : &*fields, o);
        } else if (key == "add") {
            ReadAdditions(value, o, depth);
        } else if (key == "objects") {
            ReadPlacements(value, o);
        } else if (!ReadPlacementKey(key, value, o)) {
            ReadContentKey(key, value, o, depth);
        }
    }
}

bool ObjectReader::ReadPlacementKey(const std::string& key, const Json& value, GameObject& o) {
    if (key == "tag") {
        if (value.is_string()) o.SetTag(value.get<std::string>());
        else ctx_.Expected("a tag name", value);
    } else if (key == "layer") {
        int layer = -1;
        if (value.is_string()) layer = ctx_.LayerNumber(value.get_ref<const std::string&>());
        else if (value.is_number_integer() && value.get<long long>() >= 0 && value.get<long long>() < 32)
            layer = value.get<int>();
        if (layer < 0) ctx_.Expected("a layer name or a number from 0 to 31", value);
        else o.SetLayer(layer);
    } else if (key == "active") {
        if (value.is_boolean()) o.SetActive(value.get<bool>());
        else ctx_.Expected("true or false", value);
    } else if (key == "transform") {
        ReadTransform(value, o);
    } else {
        return false;
    }
    return true;
}

void ObjectReader::ReadContentKey(const std::string& key, const Json& value, GameObject& o, int depth) {
    if (key == "name") {
        if (!value.is_string() || value.get_ref<const std::string&>().empty())
            ctx_.Expected("a name", value);
        else if (value.get_ref<const std::string&>().find('/') != std::string::npos)
            ctx_.Error("a name cannot hold '/' (paths use it): " + DescribeValue(value));
        else
            o.set_name(value.get<std::string>());
    } else if (key == "components") {
        ReadComponents(value, o);
    } else if (key == "fields") {
        ReadFieldOverrides(value, o);
    } else if (key == "children") {
        if (!value.is_array()) {
            ctx_.Expected("a list of objects", value);
            return;
        }
        for (std::size_t i = 0; i < value.size(); ++i) {
            auto child = ctx_.At(i);
            ReadChild(value[i], o, depth + 1);
        }
    }
}

void ObjectReader::ReadTransform(const Json& j, GameObject& o) {
    if (!j.is_object()) {
        ctx_.Expected("a transform {\"position\", \"rotation\", \"scale\"}", j);
        return;
    }
    Transform& t = o.transform();
    for (const auto& [key, value] : j.items()) {
        auto at = ctx_.At(key);
        Vec3 v{};
        if (key == "position") {
            if (codec::ReadVector(value, &v[0], 3, ctx_, "a 3D vector [x, y, z]")) t.SetLocalPosition(v);
        } else if (key == "rotation") {
            if (codec::ReadVector(value, &v[0], 3, ctx_, "Euler angles [x, y, z] in degrees"))
                t.SetLocalEulerAngles(v);
        } else if (key == "scale") {
            if (codec::ReadVector(value, &v[0], 3, ctx_, "a 3D vector [x, y, z]")) t.SetLocalScale(v);
        } else {
            ctx_.Error("unknown key " + Quoted(key) + " (a transform has position, rotation, scale)");
        }
    }
}

void ObjectReader::ReadComponents(const Json& j, GameObject& o) {
    if (!j.is_array()) {
        ctx_.Expected("a list of components", j);
        return;
    }
    const TypeRegistry& registry = ctx_.registry();
    for (std::size_t i = 0; i < j.size(); ++i) {
        auto at = ctx_.At(i);
        const Json& c = j[i];
        if (!c.is_object()) {
            ctx_.Expected("a component {\"type\": ...}", c);
            continue;
        }
        auto typeIt = c.find("type");
        if (typeIt == c.end() || !typeIt->is_string()) {
            auto atType = ctx_.At("type");
            ctx_.Expected("a component type name", typeIt == c.end() ? Json() : *typeIt);
            continue;
        }
        const std::string& typeName = typeIt->get_ref<const std::string&>();
        const TypeInfo* type = registry.Find(typeName);
        {
            auto atType = ctx_.At("type");
            if (typeName == "Transform") {
                ctx_.Error("every object has a Transform; set it with the object's \"transform\" key");
                continue;
            }
            if (!type) {
                ctx_.Error("unknown component type " + Quoted(typeName));
                continue;
            }
            if (type->category != TypeCategory::Component) {
                ctx_.Error(Quoted(typeName) + " is an asset type, not a component");
                continue;
            }
            if (!type->addTo) {
                ctx_.Error(Quoted(typeName) + " cannot be added: it is abstract");
                continue;
            }
        }
        Component& component = type->addTo(o);
        // Fields are applied in the order the type registered them, not the file's (JSON objects
        // have none): a rectangle's anchors and size must be in place before its position.
        const std::vector<const FieldInfo*> fields = registry.AllFields(*type);
        for (const FieldInfo* f : fields) {
            auto it = c.find(f->name);
            if (it != c.end()) {
                auto atKey = ctx_.At(f->name);
                f->read(component, *it, ctx_);
            } else if (!f->defaultValue.is_null()) {
                f->read(component, f->defaultValue, ctx_);
            }
        }
        for (const auto& [key, value] : c.items()) {
            if (key == "type" || registry.FindField(*type, key)) continue;
            auto atKey = ctx_.At(key);
            ctx_.Error("unknown field " + Quoted(key) + " of " + typeName);
        }
    }
}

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

GameObject* ObjectReader::PartOfCopy(const Json& path, GameObject& copy) {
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
void ObjectReader::ReadFieldOverrides(const Json& j, GameObject& copy) {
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
void ObjectReader::ReadRemovals(const Json& j, const Json* fields, GameObject& copy) {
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
void ObjectReader::ReadAdditions(const Json& j, GameObject& copy, int depth) {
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
        GameObject* added = ReadChild(object, *parent, parentDepth + 1);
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
void ObjectReader::ReadPlacements(const Json& j, GameObject& copy) {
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
            if (!ReadPlacementKey(key, value, *part))
                ctx_.Error("unknown key " + Quoted(key) + " (an entry of objects has object, transform, tag, layer, active)");
        }
    }
}

GameObject* ObjectReader::CopyTemplate(const Json& j, GameObject* parent, Scene* scene, int depth) {
    const Json& nameJson = j["template"];
    const ContentLibrary::TemplateSource* source = nullptr;
    {
        auto atTemplate = ctx_.At("template");
        if (!nameJson.is_string()) {
            ctx_.Expected("a template name", nameJson);
            return nullptr;
        }
        const std::string& name = nameJson.get_ref<const std::string&>();
        source = library_ ? library_->FindTemplateSource(name) : nullptr;
        if (!source) {
            ctx_.Error("no template named " + Quoted(name));
            return nullptr;
        }
        for (const std::string& outer : copying_) {
            if (outer == name) {
                ctx_.Error("template " + Quoted(name) + " contains a copy of itself");
                return nullptr;
            }
        }
    }
    const std::string& name = nameJson.get_ref<const std::string&>();

    // The library's tree is the template's file read and checked once, so copying it gives what
    // reading the file again would, references inside pointed at the copy. Not for a tree that
    // names itself (the copy's field must keep naming the template) or one that would nest too
    // deep here: those are read again, which keeps their fields and errors as they were.
    const GameObject* built =
        copies_ == TemplateCopies::FromBuiltTrees ? library_->FindTemplate(name) : nullptr;
    if (built && !source->namesItself && depth + source->height - 1 <= kMaxObjectDepth) {
        GameObject* copy = parent ? Instantiate(*built, &parent->transform())
                                  : &scene->AddRoot(InstantiateDetached(*built));
        ReadObject(j, *copy, depth, true);
        return copy;
    }

    // The copy is read from the template's own file, so its errors (there should be none: the
    // library checked it) name that file, and its references resolve inside the copy.
    GameObject* copy = nullptr;
    {
        ReadContext inner(ctx_.registry(), source->file);
        auto atObject = inner.At("object");
        ObjectReader reader(inner, library_);
        reader.copying_ = copying_;
        reader.copying_.push_back(name);
        if (!source->json.is_object()) return nullptr;
        copy = parent ? GameObject::Create(name, &parent->transform()) : &scene->CreateObject(name);
        reader.ReadObject(source->json, *copy, depth, false);
        TreeResolver resolver({copy}, library_);
        inner.ResolveDeferred(resolver);
        for (const ContentError& e : inner.errors())
            ctx_.Error("in a copy of template " + Quoted(name) + ": " + e.ToString());
    }
    // The placement and the rest come from the copy's own entry.
    ReadObject(j, *copy, depth, true);
    return copy;
}

}  // namespace rm
