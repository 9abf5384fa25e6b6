/*
 * Keeps registered types under two keys, name and C++ type, and converts layer masks to and from
 * JSON. Slot fills both indexes at registration, and the look-ups answer from them, with null for
 * what is not registered. Field look-ups climb from a type to its base by name, so a base must
 * itself be registered to count.
 */
#include "platform/content/type_registry.h"

#include "platform/content/content_writer.h"
#include "platform/core/layers.h"

namespace rm {

std::string OutOfRangeMessage(std::string_view field, double value, double min, double max) {
    return std::string(field) + " " + WriteContentNumber(value) + " is outside its range " + WriteContentNumber(min) +
           " to " + WriteContentNumber(max);
}

// Registering a name again reuses its TypeInfo at the same address, but the reset empties its
// fields, so FieldInfo pointers taken earlier dangle. If the name passes to another C++ type, the
// old type's entry must go or it would lead to the new type's data.
TypeInfo& TypeRegistry::Slot(std::string name, TypeCategory category, std::type_index type) {
    auto it = types_.find(name);
    if (it == types_.end()) it = types_.emplace(name, std::make_unique<TypeInfo>()).first;
    TypeInfo& info = *it->second;
    if (info.type != type) byType_.erase(info.type);
    info = TypeInfo{};
    info.name = std::move(name);
    info.category = category;
    info.type = type;
    byType_[type] = &info;
    return info;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    auto it = types_.find(name);
    return it == types_.end() ? nullptr : it->second.get();
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> TypeRegistry::Types() const {
    std::vector<const TypeInfo*> out;
    out.reserve(types_.size());
    for (const auto& [name, info] : types_) out.push_back(info.get());
    return out;
}

const EnumInfo* TypeRegistry::FindEnum(std::string_view name) const {
    for (const auto& [type, info] : enums_)
        if (info.name == name) return &info;
    return nullptr;
}

const EnumInfo* TypeRegistry::FindEnum(std::type_index type) const {
    auto it = enums_.find(type);
    return it == enums_.end() ? nullptr : &it->second;
}

// A type's own fields are searched before its base's, so a derived field hides a base field of the
// same name.
const FieldInfo* TypeRegistry::FindField(const TypeInfo& type, std::string_view name) const {
    // Bounded walk: a base chain that loops back is a registration mistake, not a hang.
    const TypeInfo* t = &type;
    for (int depth = 0; t && depth < 16; ++depth) {
        for (const FieldInfo& f : t->fields)
            if (f.name == name) return &f;
        t = t->baseName.empty() ? nullptr : Find(t->baseName);
    }
    return nullptr;
}

std::vector<const FieldInfo*> TypeRegistry::AllFields(const TypeInfo& type) const {
    std::vector<const TypeInfo*> chain;
    for (const TypeInfo* t = &type; t && chain.size() < 16;
         t = t->baseName.empty() ? nullptr : Find(t->baseName))
        chain.push_back(t);
    std::vector<const FieldInfo*> out;
    // The chain runs from derived to base; walking it backwards puts the furthest base first.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        for (const FieldInfo& f : (*it)->fields) out.push_back(&f);
    return out;
}

// typeid gives the dynamic type, so an unregistered subclass yields null, not its base's entry.
const TypeInfo* TypeRegistry::TypeOf(const Object& object) const {
    return Find(std::type_index(typeid(object)));
}

const EnumInfo* FindEnumInfo(const TypeRegistry& registry, std::type_index type) {
    return registry.FindEnum(type);
}

void LayerMaskCodec::Read(const Json& j, uint32_t& out, ReadContext& ctx) {
    // A negative number, or one above 0xffffffff, falls through to the list check and is reported
    // there.
    if (j.is_number_unsigned() || (j.is_number_integer() && j.get<long long>() >= 0)) {
        const auto v = j.get<unsigned long long>();
        if (v <= 0xffffffffull) {
            out = static_cast<uint32_t>(v);
            return;
        }
    }
    if (!j.is_array()) {
        ctx.Expected("a list of layer names", j);
        return;
    }
    // Bits gather in a local mask: one bad entry leaves out untouched, while the loop goes on to
    // report the rest.
    uint32_t mask = 0;
    bool good = true;
    for (std::size_t i = 0; i < j.size(); ++i) {
        auto at = ctx.At(i);
        const int layer = j[i].is_string() ? ctx.LayerNumber(j[i].get_ref<const std::string&>()) : -1;
        if (layer < 0) {
            ctx.Expected("a layer name", j[i]);
            good = false;
        } else {
            mask |= 1u << layer;
        }
    }
    if (good) out = mask;
}

// A mask of 5 gives the names of layers 0 and 2; if either is unnamed, the number 5 is written
// instead, which Read accepts.
Json LayerMaskCodec::Write(const uint32_t& v, const TypeRegistry&) {
    Json out = Json::array();
    for (int layer = 0; layer < 32; ++layer) {
        if (!(v & (1u << layer))) continue;
        std::string name = LayerMask::LayerToName(layer);
        if (name.empty()) return v;  // an unnamed layer cannot be written by name
        out.push_back(name);
    }
    return out;
}

}  // namespace rm
