/*
 * Changes one field of the loaded content from a KEY=VALUE text. The key is split at its dots and
 * leads to an asset or to a component in a template; the type registry then supplies the field,
 * whose own reader stores the value. The type's checks and the field's rules on empty and unique
 * values run after that, on the stored value. An error can therefore come back with the library
 * already changed, and a caller that gets one must not go on to play it.
 */
#include "app/balance/tuning_override.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/content/content_library.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"

namespace rm::app {
namespace {

constexpr int kMaxValueDepth = 16;

// Neighbouring, leading or trailing dots give empty parts: "A..b" becomes "A", "" and "b".
// ApplyTuningOverride refuses those.
std::vector<std::string> SplitDots(const std::string& key) {
    std::vector<std::string> parts;
    std::string::size_type from = 0;
    for (;;) {
        const auto dot = key.find('.', from);
        // With no dot left, DOT is npos and the length runs past the end; substr cuts it there.
        parts.push_back(key.substr(from, dot - from));
        if (dot == std::string::npos) return parts;
        from = dot + 1;
    }
}

std::string FieldNames(const TypeRegistry& registry, const TypeInfo& type) {
    std::string names;
    for (const FieldInfo* f : registry.AllFields(type)) names += (names.empty() ? "" : ", ") + f->name;
    return names;
}

/// The object that KEY's owner names: an asset, or a component of a template's object.
Object* FindOwner(ContentLibrary& library, const std::vector<std::string>& parts, std::string& why) {
    // Two parts mean an asset and a field, three a template path, a component and a field. The
    // caller has already refused other counts. The object returned is borrowed, not handed over.
    const TypeRegistry& registry = library.types();
    if (parts.size() == 2) {
        if (Asset* asset = library.FindAsset(parts[0])) return asset;
        // A first part that names a template instead of an asset gets a message that shows the
        // three-part form.
        why = library.FindTemplate(parts[0].substr(0, parts[0].find('/')))
                  ? "a template's field is named Template.Component.field"
                  : "there is no asset named \"" + parts[0] + "\"";
        return nullptr;
    }
    const std::string& path = parts[0];
    // Only the first slash separates the template from the child path: "Gate/A/B" looks in
    // template "Gate" for "A/B". Without a slash the whole text is the template's name and the
    // root object is used.
    const auto slash = path.find('/');
    GameObject* root = library.FindTemplate(path.substr(0, slash));
    if (!root) {
        why = "there is no template named \"" + path.substr(0, slash) + "\"";
        return nullptr;
    }
    GameObject* object = root;
    if (slash != std::string::npos) {
        Transform* child = root->transform().Find(path.substr(slash + 1));
        if (!child) {
            why = "template " + path.substr(0, slash) + " has no object \"" + path.substr(slash + 1) + "\"";
            return nullptr;
        }
        object = &child->gameObject();
    }
    // If the object has several components of the named type, the first in order is taken.
    for (const auto& component : object->components()) {
        const TypeInfo* type = registry.TypeOf(*component);
        if (type && type->name == parts[1]) return component.get();
    }
    why = "\"" + path + "\" has no " + parts[1] + " component";
    return nullptr;
}

/// The checks a content file's asset passes after its fields are read: a text that must not be
/// empty, and a value that must differ across the assets of its group (an upgrade's name, which
/// its stored level is kept under).
template <class Fail>
std::string CheckAsContentWould(const ContentLibrary& library, const Object& owner, const FieldInfo& field,
                                const Fail& fail) {
    const TypeRegistry& registry = library.types();
    if (const TypeInfo* type = registry.TypeOf(owner)) {
        // The context collects the errors of the type's checks, and the first one is reported.
        ReadContext ctx(registry, "--set");
        for (const auto& check : type->checks) check(owner, ctx);
        if (!ctx.ok()) return fail(ctx.errors().front().message);
    }
    // Written back from the owner, this is the value as the field now stores it, in the same form
    // as the other assets' values it is compared with.
    const Json given = field.write(owner, registry);
    if (!field.notEmptyBecause.empty() && given.is_string() && given.get_ref<const std::string&>().empty())
        return fail(field.name + " must not be empty: " + field.notEmptyBecause);
    if (field.uniqueIn.empty()) return "";
    for (const auto& [name, asset] : library.assets()) {
        // The owner holds the new value itself and would otherwise clash with its own field.
        if (asset.get() == &owner) continue;
        const TypeInfo* type = registry.TypeOf(*asset);
        if (!type) continue;
        for (const FieldInfo* f : registry.AllFields(*type))
            if (f->uniqueIn == field.uniqueIn && f->write(*asset, registry) == given)
                return fail(field.name + " " + given.dump() + " is taken by " + name + " already");
    }
    return "";
}

}  // namespace

std::string ApplyTuningOverride(ContentLibrary& library, const std::string& assignment) {
    // The split is at the first equals sign, so the value may contain more of them. An empty key
    // is refused, but an empty value is not: it fails to parse as JSON and becomes an empty
    // string.
    const auto eq = assignment.find('=');
    if (eq == std::string::npos || eq == 0)
        return "--set " + assignment + ": expected KEY=VALUE (as in FireRate.InitialPrice=60)";
    const std::string key = assignment.substr(0, eq);
    const std::string text = assignment.substr(eq + 1);
    const std::vector<std::string> parts = SplitDots(key);
    const auto fail = [&key](const std::string& why) { return "--set " + key + ": " + why; };
    if (parts.size() < 2 || parts.size() > 3)
        return fail("expected Asset.field or Template.Component.field");
    for (const std::string& part : parts)
        if (part.empty()) return fail("expected Asset.field or Template.Component.field");

    std::string why;
    Object* owner = FindOwner(library, parts, why);
    if (!owner) return fail(why);
    const TypeRegistry& registry = library.types();
    const TypeInfo* type = registry.TypeOf(*owner);
    if (!type) return fail("its owner is of no registered type");
    // The field is the last part in both forms of the key.
    const std::string& fieldName = parts.back();
    const FieldInfo* field = registry.FindField(*type, fieldName);
    if (!field)
        return fail(type->name + " has no field \"" + fieldName + "\"; its fields are " +
                    FieldNames(registry, *type));

    // No tuning value nests deeply; a command line that does is refused before it is parsed.
    int depth = 0, deepest = 0;
    // The deepest point counts, not the number of brackets: [[1,2],[3]] reaches 2.
    for (const char c : text) {
        if (c == '[' || c == '{') deepest = std::max(deepest, ++depth);
        if (c == ']' || c == '}') --depth;
    }
    if (deepest > kMaxValueDepth)
        return fail("the value nests deeper than " + std::to_string(kMaxValueDepth) + " levels");
    // The last argument turns exceptions off, so text that is not JSON comes back as a discarded
    // value.
    Json value = Json::parse(text, nullptr, false);
    if (value.is_discarded()) value = text;  // a bare word: the string itself
    ReadContext ctx(registry, "--set " + key);
    // The scenes the content check built copied the templates as they were.
    library.ForgetBuiltScenes();
    field->read(*owner, value, ctx);
    if (!ctx.ok()) return fail(ctx.errors().front().message);
    // A reader can succeed and still leave references to be resolved later. Nothing in this
    // function resolves them, so such a value is refused.
    if (ctx.deferredCount() != 0)
        return fail("it names other objects or assets, which only content files can set");
    return CheckAsContentWould(library, *owner, *field, fail);
}

}  // namespace rm::app
