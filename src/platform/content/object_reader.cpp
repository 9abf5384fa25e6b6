/*
 * Builds GameObject trees from content JSON and resolves paths among them. A plain entry gets a
 * new object that ReadObject fills key by key in a fixed order, and its children come back through
 * ReadChild one level deeper. An entry with a "template" key goes to CopyTemplate, which makes the
 * copy first and then runs ReadObject on the entry to change it. Faults go to the shared
 * ReadContext and reading goes on where it can, so a returned object does not mean a faultless
 * entry. References wait in the context until a TreeResolver can look through the finished tree.
 */
#include "platform/content/object_reader.h"

#include "platform/content/content_library.h"
#include "platform/content/template_copy.h"
#include "platform/content/type_registry.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/layers.h"
#include "platform/core/scene.h"
#include "platform/core/quoted.h"

namespace rm {

namespace {

// Plain objects and template copies share five keys and differ in the rest: "children" is unknown
// in a copy, "fields" in a plain object. ReadObject asks twice, once to report a key and once to
// skip it, so both answers must come from here.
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
    // Goes down one name at a time. The candidates are the objects the next name may match: first
    // the roots, then the children of the object just found. For "Player/Gun" the roots are
    // searched for "Player", then its children for "Gun".
    std::vector<GameObject*> candidates = roots_;
    std::string walked;
    GameObject* found = nullptr;
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = path.find('/', start);
        const std::string_view part =
            path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        // An empty path, a leading slash, a doubled one and a trailing one all end here: "Player/"
        // yields "Player" and then an empty part.
        if (part.empty()) {
            why = "path " + Quoted(path) + " has an empty part";
            return nullptr;
        }
        found = nullptr;
        int matches = 0;
        // Goes through all candidates instead of stopping at the first match, so that siblings of
        // the same name are reported with their number and none is picked by its order.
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
    // Roots are level 1, so a limit of 64 leaves room for 63 levels below them.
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
    // While the name is on this list, an object further down that copies the same template,
    // directly or by way of another, is refused in CopyTemplate instead of recursing without end.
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
    // Tested before anything is created, and ahead of the template branch, so copies count towards
    // the depth as plain objects do.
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
    // Unknown keys need a pass of their own: the ordered loop below looks up just the names in its
    // list and would pass over a misspelt key in silence.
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
    // "active" stands last, so SetActive meets an object whose components, children and overrides
    // are in place. A key the first loop reported, such as "children" in a copy, is skipped here
    // and has no effect.
    for (std::string_view k : kOrder) {
        const std::string key(k);
        auto it = j.find(key);
        if (it == j.end() || !IsKnownKey(key, isTemplateCopy)) continue;
        const Json& value = *it;
        auto at = ctx_.At(key);
        if (key == "remove") {
            // The removals are given the entry's "fields" as well, or null when it has none,
            // although those are applied later in this loop.
            auto fields = j.find("fields");
            TemplateCopyReader(*this, ctx_).ReadRemovals(value, fields == j.end() ? nullptr : &*fields, o);
        } else if (key == "add") {
            TemplateCopyReader(*this, ctx_).ReadAdditions(value, o, depth);
        } else if (key == "objects") {
            TemplateCopyReader(*this, ctx_).ReadPlacements(value, o);
        } else if (!ReadPlacementKey(key, value, o)) {
            ReadContentKey(key, value, o, depth);
        }
    }
}

// Returns true for each key it handles even when the value was refused; otherwise ReadObject would
// pass the same key on to ReadContentKey.
bool ObjectReader::ReadPlacementKey(const std::string& key, const Json& value, GameObject& o) {
    if (key == "tag") {
        if (value.is_string()) o.SetTag(value.get<std::string>());
        else ctx_.Expected("a tag name", value);
    } else if (key == "layer") {
        // Stays -1 for a value of the wrong type or range, so one message covers these cases. The
        // range is tested as long long before narrowing to int: 4294967296 is refused and not cut
        // down to layer 0. A number written 2.0 is refused too, as it is not an integer to the
        // JSON library.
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
    // FindObject splits paths at '/', so an object named "A/B" could not be reached by any path.
    // After a fault the object keeps the name it was created with.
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
        TemplateCopyReader(*this, ctx_).ReadFieldOverrides(value, o);
    } else if (key == "children") {
        if (!value.is_array()) {
            ctx_.Expected("a list of objects", value);
            return;
        }
        // The result of ReadChild is not needed: the child already hangs under O, or its error is
        // in the context and the siblings are still read.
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
    // Keys left out leave their part of the transform alone. In a copy that keeps the template's
    // values: an entry with just "position" does not reset the rotation.
    for (const auto& [key, value] : j.items()) {
        auto at = ctx_.At(key);
        // Applied only after the whole vector was read, so a fault in one number does not move the
        // object halfway.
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
            // Json() is a null value, so a missing type is reported as "got null".
            ctx_.Expected("a component type name", typeIt == c.end() ? Json() : *typeIt);
            continue;
        }
        const std::string& typeName = typeIt->get_ref<const std::string&>();
        const TypeInfo* type = registry.Find(typeName);
        {
            // This scope ends before the fields are read, so that an error in one points at
            // "components/0/fireRate" and not below "type".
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
            // A type without addTo has nothing to construct it with, and the call below depends on
            // this check.
            if (!type->addTo) {
                ctx_.Error(Quoted(typeName) + " cannot be added: it is abstract");
                continue;
            }
        }
        // From here the component belongs to the object; a fault in one of its fields is reported
        // but does not take it off again.
        Component& component = type->addTo(o);
        // Fields are applied in the order the type registered them, not the file's (JSON objects
        // have none): a rectangle's anchors and size must be in place before its position.
        const std::vector<const FieldInfo*> fields = registry.AllFields(*type);
        // A field missing from the JSON still goes through its read function with the registered
        // default. If that default is null, the field keeps what addTo left in it.
        for (const FieldInfo* f : fields) {
            auto it = c.find(f->name);
            if (it != c.end()) {
                auto atKey = ctx_.At(f->name);
                f->read(component, *it, ctx_);
            } else if (!f->defaultValue.is_null()) {
                f->read(component, f->defaultValue, ctx_);
            }
        }
        // The loop above asks for fields by name and cannot notice extra keys, so they are looked
        // for separately.
        for (const auto& [key, value] : c.items()) {
            if (key == "type" || registry.FindField(*type, key)) continue;
            auto atKey = ctx_.At(key);
            ctx_.Error("unknown field " + Quoted(key) + " of " + typeName);
        }
    }
}

// Makes the copy either from the library's built tree or by reading the template's JSON again;
// both ways end with ReadObject on the entry, whose values land on top of the template's. When
// PARENT is null, SCENE must be given, as the copy becomes one of its roots. A bad name returns
// null before anything is created.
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
        // If A has a child that copies B, the reader of B holds A and B here, so an entry in B
        // that copies A is refused.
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
    // The copy's root stands at depth and its lowest object at depth + height - 1. A tree of
    // height 3 placed at level 62 ends at 64 and passes; at 63 it would end at 65 and is read from
    // JSON instead.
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
        // The separate context also starts an empty pointer and its own list of deferred work, so
        // ResolveDeferred below runs this template's references and leaves the outer ones waiting.
        ReadContext inner(ctx_.registry(), source->file);
        auto atObject = inner.At("object");
        // By the constructor's default this reader takes nested copies from JSON, whatever the
        // outer one does. It gets the whole chain of names plus this one, which the check for
        // self-copies needs.
        ObjectReader reader(inner, library_);
        reader.copying_ = copying_;
        reader.copying_.push_back(name);
        if (!source->json.is_object()) return nullptr;
        copy = parent ? GameObject::Create(name, &parent->transform()) : &scene->CreateObject(name);
        reader.ReadObject(source->json, *copy, depth, false);
        // Must run before the entry is read below: paths in the template start at the copy's root
        // by its present name, and the entry may rename that root or remove objects the paths go
        // through.
        TreeResolver resolver({copy}, library_);
        inner.ResolveDeferred(resolver);
        // The inner context ends with this block, so its errors are moved to the outer one, where
        // they also get the pointer of the entry that asked for the copy.
        for (const ContentError& e : inner.errors())
            ctx_.Error("in a copy of template " + Quoted(name) + ": " + e.ToString());
    }
    // The placement and the rest come from the copy's own entry.
    ReadObject(j, *copy, depth, true);
    return copy;
}

}  // namespace rm
