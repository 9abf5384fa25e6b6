#pragma once
// TypeRegistry: the one list of content types. Each component and asset type registers its
// name and its editor fields once; the loader, the validator and the developer page all read
// fields through it. Registration is explicit: each layer offers a RegisterXTypes(TypeRegistry&)
// that the program or test setup calls (static libraries would drop self-registering globals).
//
//   void RegisterGunTypes(TypeRegistry& r) {
//       r.Enum<FireMode>("FireMode", {{"Single", FireMode::Single}, {"Auto", FireMode::Auto}});
//       r.Component<Gun>()
//           .Field("fireRate", &Gun::fireRate, 0.5f)   // a default applied when the file omits it
//           .Field("mode", &Gun::mode)                 // without one the member's initialiser stands
//           .Field("muzzle", &Gun::muzzle)             // Ref<Transform>: "Player/Gun/Muzzle"
//           .Field("bulletTemplate", &Gun::bulletTemplate)  // Ref<Bullet>: {"template": "Bullet"}
//           .Field("rangeAsset", &Gun::range)          // Ref<FloatVariable>: "GunRange"
//           .Property("ammo", &Gun::ammo, &Gun::SetAmmo);
//       r.Asset<FloatVariable>().Field("Id", &FloatVariable::Id).Field("Value", &FloatVariable::Value);
//   }

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/content/field_codec.h"

namespace rm {

/// The codec used for LayerMask fields: a list of layer names (or a bit mask as an int).
struct LayerMaskCodec {
    static FieldType Describe(const TypeRegistry&) { return {FieldKind::LayerMask}; }
    static void Read(const Json& j, uint32_t& out, ReadContext& ctx);
    static Json Write(const uint32_t& v, const TypeRegistry&);
};

struct FieldInfo {
    std::string name;
    FieldType type;
    /// Reads a JSON value into the field of OBJECT (which is of the field's owning type).
    std::function<void(Object& object, const Json& value, ReadContext& ctx)> read;
    /// The field's value as JSON (references as paths and names).
    std::function<Json(const Object& object, const TypeRegistry& registry)> write;
    /// The registered default as JSON; null when the member's own initialiser is the default.
    Json defaultValue;
    /// Non-empty: the values files give this field must differ across every asset whose field
    /// names the same group (a field left out is not compared).
    std::string uniqueIn;
    /// Non-empty: the field's text must not be empty, whether a file gives it or not; this says
    /// why, in the error.
    std::string notEmptyBecause;
    /// A number field that content, --set and the tools may set only within [minValue,
    /// maxValue]; the game itself may take it past them at run time.
    bool ranged = false;
    double minValue = 0;
    double maxValue = 0;
};

/// "BuffAmount 1000 is outside its range -20 to 25".
std::string OutOfRangeMessage(std::string_view field, double value, double min, double max);

enum class TypeCategory { Component, Asset };

/// One input row a tool (the developer page) shows for a registered field, in the order the type
/// lists its rows. The text of a row is read back through the field's own codec.
struct EditRowInfo {
    std::string label;         // "Max Value"; for each-element rows the prefix ("Value ")
    std::string field;         // the registered field the row edits
    int element = -1;          // >= 0: only that element of a list field
    bool eachElement = false;  // one row per element of a list field, labelled label + index
    std::string placeholder;   // not empty: the row opens blank and shows this instead
};

struct TypeInfo {
    std::string name;
    TypeCategory category = TypeCategory::Component;
    std::type_index type = typeid(void);
    std::string baseName;  // a registered base whose fields this type has too; "" for none
    std::vector<FieldInfo> fields;  // this type's own, in registration order
    /// Components: adds one to OBJECT. Assets: null.
    std::function<Component&(GameObject& object)> addTo;
    /// Assets: makes one. Components: null.
    std::function<std::unique_ptr<Asset>()> create;
    /// The rows a tool shows to edit an object of this type; none: it cannot be edited there.
    std::vector<EditRowInfo> editRows;
    /// Assets: checks of the object as a whole once its fields are read (a content file, --set),
    /// reporting faults through the context at pointers below the object.
    std::vector<std::function<void(const Object& object, ReadContext& ctx)>> checks;
};

/// Lists a type's edit rows. Returned by TypeRegistry::EditRows.
class EditRowBuilder {
public:
    explicit EditRowBuilder(TypeInfo& info) : info_(info) {}
    /// A row for the field FIELD as a whole.
    EditRowBuilder& Row(std::string label, std::string field) {
        return Add(std::move(label), std::move(field), -1, false, {});
    }
    /// A row for element ELEMENT of the list field FIELD.
    EditRowBuilder& Row(std::string label, std::string field, int element) {
        return Add(std::move(label), std::move(field), element, false, {});
    }
    /// One row per element of the list field FIELD: "PREFIX0", "PREFIX1", ...
    EditRowBuilder& ElementRows(std::string prefix, std::string field) {
        return Add(std::move(prefix), std::move(field), -1, true, {});
    }
    /// A row that opens blank with PLACEHOLDER shown; left blank it keeps the value.
    EditRowBuilder& BlankRow(std::string label, std::string field, std::string placeholder) {
        return Add(std::move(label), std::move(field), -1, false, std::move(placeholder));
    }

private:
    EditRowBuilder& Add(std::string label, std::string field, int element, bool each,
                        std::string placeholder) {
        info_.editRows.push_back(
            {std::move(label), std::move(field), element, each, std::move(placeholder)});
        return *this;
    }
    TypeInfo& info_;
};

class TypeRegistry;

/// Fills in one type's fields. Returned by TypeRegistry::Component and ::Asset.
template <class T>
class TypeBuilder {
public:
    TypeBuilder(TypeRegistry& registry, TypeInfo& info) : registry_(registry), info_(info) {}

    /// A field stored in a member (of T or of a base of T).
    template <class M, class C>
    TypeBuilder& Field(std::string name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>, "the member belongs to another type");
        return Add<FieldCodec<M>>(std::move(name), member, static_cast<const M*>(nullptr));
    }
    /// A field with a registered default, applied when a file leaves the field out.
    template <class M, class C, class D>
    TypeBuilder& Field(std::string name, M C::*member, D defaultValue) {
        static_assert(std::is_base_of_v<C, T>, "the member belongs to another type");
        M d = static_cast<M>(std::move(defaultValue));
        return Add<FieldCodec<M>>(std::move(name), member, &d);
    }
    /// A field that is a layer mask (uint32_t), written as a list of layer names.
    template <class C>
    TypeBuilder& LayerMaskField(std::string name, uint32_t C::*member) {
        static_assert(std::is_base_of_v<C, T>, "the member belongs to another type");
        return Add<LayerMaskCodec>(std::move(name), member, static_cast<const uint32_t*>(nullptr));
    }
    /// A field behind a getter and a setter (the setter runs after references are resolved).
    template <class G, class S>
    TypeBuilder& Property(std::string name, G getter, S setter) {
        using V = std::decay_t<std::invoke_result_t<G, const T&>>;
        using Codec = FieldCodec<V>;
        FieldInfo f;
        f.name = std::move(name);
        f.type = Codec::Describe(registry_);
        f.read = [getter, setter](Object& o, const Json& j, ReadContext& ctx) {
            T& t = static_cast<T&>(o);
            auto value = std::make_shared<V>(std::invoke(getter, std::as_const(t)));
            const std::size_t before = ctx.deferredCount();
            const std::size_t errorsBefore = ctx.errorCount();
            Codec::Read(j, *value, ctx);
            if (ctx.errorCount() != errorsBefore) return;
            if (ctx.deferredCount() == before) {
                std::invoke(setter, t, *value);
            } else {
                ctx.Defer([&t, setter, value](RefResolver&) -> std::string {
                    std::invoke(setter, t, *value);
                    return {};
                });
            }
        };
        f.write = [getter](const Object& o, const TypeRegistry& r) {
            return Codec::Write(std::invoke(getter, static_cast<const T&>(o)), r);
        };
        info_.fields.push_back(std::move(f));
        return *this;
    }
    /// The field added last must differ, where files give it, across the assets of GROUP
    /// (asset fields only; checked when a library loads).
    TypeBuilder& Unique(std::string group) {
        info_.fields.back().uniqueIn = std::move(group);
        return *this;
    }
    /// The text field added last must not be empty (asset fields only); BECAUSE says why.
    TypeBuilder& NotEmpty(std::string because) {
        info_.fields.back().notEmptyBecause = std::move(because);
        return *this;
    }
    /// The number field added last takes values from MIN to MAX only: a value outside is an
    /// error where it is read (a content file, --set, the developer page, the editor) and the
    /// field keeps what it had.
    TypeBuilder& Range(double min, double max) {
        FieldInfo& f = info_.fields.back();
        f.ranged = true;
        f.minValue = min;
        f.maxValue = max;
        f.read = [read = std::move(f.read), min, max, name = f.name](Object& o, const Json& j, ReadContext& ctx) {
            if (j.is_number()) {
                const double v = j.get<double>();
                if (!(v >= min && v <= max)) {
                    ctx.Error(OutOfRangeMessage(name, v, min, max));
                    return;
                }
            }
            read(o, j, ctx);
        };
        return *this;
    }
    /// A check of the whole object, run once its fields are read (asset types): FN reports what
    /// is wrong through the context.
    TypeBuilder& Check(std::function<void(const T& object, ReadContext& ctx)> fn) {
        info_.checks.push_back([fn = std::move(fn)](const Object& o, ReadContext& ctx) {
            fn(static_cast<const T&>(o), ctx);
        });
        return *this;
    }
    /// Declares that T derives from the registered type BASE and has its fields too.
    template <class B>
    TypeBuilder& Base() {
        static_assert(std::is_base_of_v<B, T>, "Base<B>() needs T to derive from B");
        info_.baseName = B::StaticTypeName();
        return *this;
    }

private:
    template <class Codec, class M, class C>
    TypeBuilder& Add(std::string name, M C::*member, const M* defaultValue) {
        FieldInfo f;
        f.name = std::move(name);
        f.type = Codec::Describe(registry_);
        f.read = [member](Object& o, const Json& j, ReadContext& ctx) {
            Codec::Read(j, static_cast<T&>(o).*member, ctx);
        };
        f.write = [member](const Object& o, const TypeRegistry& r) {
            return Codec::Write(static_cast<const T&>(o).*member, r);
        };
        if (defaultValue) f.defaultValue = Codec::Write(*defaultValue, registry_);
        info_.fields.push_back(std::move(f));
        return *this;
    }

    TypeRegistry& registry_;
    TypeInfo& info_;
};

class TypeRegistry {
public:
    TypeRegistry() = default;
    TypeRegistry(const TypeRegistry&) = delete;
    TypeRegistry& operator=(const TypeRegistry&) = delete;

    /// Registers component type T under NAME (its RM_COMPONENT name by default). Registering a
    /// type again starts its field list afresh, so setup functions may run more than once.
    template <class T>
    TypeBuilder<T> Component(std::string name = T::StaticTypeName()) {
        static_assert(std::is_base_of_v<::rm::Component, T>, "Component<T> needs a component type");
        TypeInfo& info = Slot(std::move(name), TypeCategory::Component, typeid(T));
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
            info.addTo = [](GameObject& o) -> ::rm::Component& { return o.AddComponent<T>(); };
        return TypeBuilder<T>(*this, info);
    }
    /// Registers asset type T under NAME (its RM_ASSET name by default).
    template <class T>
    TypeBuilder<T> Asset(std::string name = T::StaticTypeName()) {
        static_assert(std::is_base_of_v<::rm::Asset, T>, "Asset<T> needs an asset type");
        TypeInfo& info = Slot(std::move(name), TypeCategory::Asset, typeid(T));
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
            info.create = [] { return std::unique_ptr<::rm::Asset>(std::make_unique<T>()); };
        return TypeBuilder<T>(*this, info);
    }
    /// Lists anew the edit rows of the registered type T (register its fields first: registering
    /// them again clears the rows).
    template <class T>
    EditRowBuilder EditRows() {
        TypeInfo* info = byType_.at(typeid(T));
        info->editRows.clear();
        return EditRowBuilder(*info);
    }
    /// Registers enum E's members by name. Register it before the fields that use it.
    template <class E>
    void Enum(std::string name, std::initializer_list<std::pair<std::string_view, E>> members) {
        static_assert(std::is_enum_v<E>);
        EnumInfo info{std::move(name), {}};
        for (const auto& [n, v] : members) info.members.emplace_back(std::string(n), static_cast<long long>(v));
        enums_[typeid(E)] = std::move(info);
    }

    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(std::type_index type) const;
    /// Every registered type, in name order.
    std::vector<const TypeInfo*> Types() const;
    const EnumInfo* FindEnum(std::type_index type) const;
    /// The enum registered as NAME, or null.
    const EnumInfo* FindEnum(std::string_view name) const;

    /// The field NAME of TYPE or of one of its bases, or null.
    const FieldInfo* FindField(const TypeInfo& type, std::string_view name) const;
    /// TYPE's fields with its bases' first, in registration order.
    std::vector<const FieldInfo*> AllFields(const TypeInfo& type) const;
    /// The registered type of OBJECT (a component or an asset), or null.
    const TypeInfo* TypeOf(const Object& object) const;

private:
    TypeInfo& Slot(std::string name, TypeCategory category, std::type_index type);

    std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> types_;
    std::unordered_map<std::type_index, TypeInfo*> byType_;
    std::unordered_map<std::type_index, EnumInfo> enums_;
};

}  // namespace rm
