/*
 * Turns C++ field types into content JSON and back through one template, with the specialization
 * chosen at compile time from the field's type. Each codec offers the same three static functions:
 * Describe builds the field's type description, Read fills a field and reports bad values through
 * the ReadContext, and Write returns the JSON. List codecs hand each element to the codec of the
 * element type, so nested lists work by recursion. References are read in two steps: the JSON's
 * shape is checked at once, and the lookup is queued with ctx.Defer to run later against a
 * RefResolver.
 */
#pragma once
// FieldCodec<T>: how a C++ field type is read from content JSON, written back and described.
// The registry picks the codec from the member's type, so a field is declared once, by its name
// and member. Supported: bool, int, float, double, std::string, Vec2/Vec3/Vec4, Color, registered
// enums (by member name), std::vector and std::array of these, Ref<T> to a GameObject or a
// component (a path in the scene or template, or {"template": "Name"} for a template's root) and
// Ref<T> to an asset (its name).

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/content/asset.h"
#include "platform/content/field_type.h"
#include "platform/content/read_context.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/math/math.h"

namespace rm {

/// The enum registered for TYPE, or null (defined with the registry).
const EnumInfo* FindEnumInfo(const TypeRegistry& registry, std::type_index type);

/// The path of OBJECT from its root ("Player/GunHolder/Gun1").
std::string PathOf(const GameObject& object);

// The second parameter exists so that partial specializations can switch themselves on with
// enable_if, as the floating-point and enum codecs do. A type that matches no specialization fails
// to compile where its codec is used.
template <class T, class = void>
struct FieldCodec;  // no codec: the type cannot be an editor field

namespace codec {
// Takes no context, so a caller that gets false must report the error itself.
bool ReadNumber(const Json& j, double& out);
// The vector codec adds no message of its own when this returns false, so reporting through ctx is
// left to this function.
bool ReadVector(const Json& j, float* out, int n, ReadContext& ctx, std::string_view what);
/// True when D (finite) converts to F without leaving F's range.
template <class F>
bool FitsIn(double d) {
    // The comparison is done in double, which holds a float's maximum exactly. For float, 1e38
    // fits and 1e39 does not.
    return std::fabs(d) <= static_cast<double>(std::numeric_limits<F>::max());
}
bool ReadColor(const Json& j, Color& out, ReadContext& ctx);
Json WriteVector(const float* v, int n);
/// Resolves a path or template reference to an object; "" when fine.
std::string ResolveObject(const Json& j, RefResolver& r, GameObject*& out);
// Tests the shape only. Read calls it before deferring, so a value of the wrong kind is reported
// without waiting for the lookup.
bool IsObjectReference(const Json& j);
Json WriteObjectReference(const GameObject* target);
}  // namespace codec

template <>
struct FieldCodec<bool> {
    static FieldType Describe(const TypeRegistry&) { return {FieldKind::Bool}; }
    static void Read(const Json& j, bool& out, ReadContext& ctx) {
        // A value of another type leaves the field as it was, and the numbers 0 and 1 do not count
        // as booleans.
        if (j.is_boolean()) out = j.get<bool>();
        else ctx.Expected("true or false", j);
    }
    static Json Write(const bool& v, const TypeRegistry&) { return v; }
};

template <>
struct FieldCodec<int> {
    static FieldType Describe(const TypeRegistry&) { return {FieldKind::Int}; }
    static void Read(const Json& j, int& out, ReadContext& ctx) {
        double d = 0;
        // Going through double lets 3.0 pass as 3, while 3.5 is refused. Every 32-bit int is exact
        // in a double, so the bounds are exact too: 2147483647 passes and 2147483648 does not. NaN
        // fails the floor comparison because it is unequal to itself, and infinity fails the range
        // test. Both tests must come before the cast, which is undefined for a value out of range.
        if (!codec::ReadNumber(j, d) || d != std::floor(d) ||
            d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max()) {
            ctx.Expected("an int", j);
            return;
        }
        out = static_cast<int>(d);
    }
    static Json Write(const int& v, const TypeRegistry&) { return v; }
};

template <class F>
struct FieldCodec<F, std::enable_if_t<std::is_floating_point_v<F>>> {
    static FieldType Describe(const TypeRegistry&) { return {FieldKind::Float}; }
    static void Read(const Json& j, F& out, ReadContext& ctx) {
        double d = 0;
        if (!codec::ReadNumber(j, d)) {
            ctx.Expected("a number", j);
            return;
        }
        // Narrowing a double past the float's range is undefined, not infinity.
        if (std::fabs(d) > static_cast<double>(std::numeric_limits<F>::max())) {
            ctx.Expected(std::is_same_v<F, float> ? "a number a float can hold" : "a smaller number", j);
            return;
        }
        out = static_cast<F>(d);
    }
    // Widening a float to double is exact, so narrowing it again in Read gives the same float.
    static Json Write(const F& v, const TypeRegistry&) { return static_cast<double>(v); }
};

template <>
struct FieldCodec<std::string> {
    static FieldType Describe(const TypeRegistry&) { return {FieldKind::String}; }
    static void Read(const Json& j, std::string& out, ReadContext& ctx) {
        if (j.is_string()) out = j.get<std::string>();
        else ctx.Expected("a string", j);
    }
    static Json Write(const std::string& v, const TypeRegistry&) { return v; }
};

// Shared body for the three vector sizes. N also indexes the message table in Read, so it has to
// stay within 2 to 4 unless the table grows.
template <int N, FieldKind K>
struct VectorCodec {
    using V = glm::vec<N, float, glm::defaultp>;
    static FieldType Describe(const TypeRegistry&) { return {K}; }
    static void Read(const Json& j, V& out, ReadContext& ctx) {
        static const char* const what[] = {"", "", "a 2D vector [x, y]", "a 3D vector [x, y, z]",
                                           "a 4D vector [x, y, z, w]"};
        // Read into a local so that a list with a bad component, such as [1, "x", 3], cannot leave
        // the field half changed.
        V v{};
        if (codec::ReadVector(j, &v[0], N, ctx, what[N])) out = v;
    }
    static Json Write(const V& v, const TypeRegistry&) { return codec::WriteVector(&v[0], N); }
};
template <> struct FieldCodec<Vec2> : VectorCodec<2, FieldKind::Vector2> {};
template <> struct FieldCodec<Vec3> : VectorCodec<3, FieldKind::Vector3> {};
template <> struct FieldCodec<Vec4> : VectorCodec<4, FieldKind::Vector4> {};

template <>
struct FieldCodec<Color> {
    static FieldType Describe(const TypeRegistry&) { return {FieldKind::Color}; }
    static void Read(const Json& j, Color& out, ReadContext& ctx) {
        // A local again, so a colour that fails to read leaves the field whole.
        Color c;
        if (codec::ReadColor(j, c, ctx)) out = c;
    }
    // Alpha is written even when it is the default, so the list has four numbers every time.
    static Json Write(const Color& c, const TypeRegistry&) { return Json::array({c.r, c.g, c.b, c.a}); }
};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static FieldType Describe(const TypeRegistry& r) {
        // Describing an enum that was never registered still works and gives a placeholder name;
        // reading one reports an error instead.
        const EnumInfo* info = FindEnumInfo(r, typeid(E));
        return {FieldKind::Enum, info ? info->name : std::string("(unregistered enum)")};
    }
    static void Read(const Json& j, E& out, ReadContext& ctx) {
        const EnumInfo* info = FindEnumInfo(ctx.registry(), typeid(E));
        if (!info) {
            ctx.Error("this field's enum type is not registered");
            return;
        }
        if (j.is_string()) {
            // Names must match exactly, including case. A string that matches nothing and a value
            // that is no string both fall through to the message below, which lists the accepted
            // names.
            for (const auto& [name, value] : info->members) {
                if (name == j.get_ref<const std::string&>()) {
                    out = static_cast<E>(value);
                    return;
                }
            }
        }
        ctx.Expected("one of " + info->MemberList(), j);
    }
    static Json Write(const E& v, const TypeRegistry& r) {
        // The first member with the value wins, so if two names share a value, the one declared
        // first is written.
        if (const EnumInfo* info = FindEnumInfo(r, typeid(E)))
            for (const auto& [name, value] : info->members)
                if (value == static_cast<long long>(v)) return name;
        return static_cast<long long>(v);
    }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static FieldType Describe(const TypeRegistry& r) {
        FieldType t{FieldKind::List};
        t.element = std::make_shared<FieldType>(FieldCodec<T>::Describe(r));
        return t;
    }
    static void Read(const Json& j, std::vector<T>& out, ReadContext& ctx) {
        if (!j.is_array()) {
            ctx.Expected("a list", j);
            return;
        }
        // Sized before reading so that deferred references keep stable element addresses.
        out.assign(j.size(), T{});
        // Every element starts as T{}, so one that cannot be read stays at that default while the
        // rest are still read: [1, "x", 3] into a vector of int gives 1, 0, 3 and one error. The
        // vector must not be resized or moved from until the deferred references have run, since
        // they hold addresses of its elements.
        for (std::size_t i = 0; i < j.size(); ++i) {
            // Named so that it lives until the element has been read; an unnamed temporary would
            // be destroyed before the Read call.
            auto at = ctx.At(i);
            FieldCodec<T>::Read(j[i], out[i], ctx);
        }
    }
    static Json Write(const std::vector<T>& v, const TypeRegistry& r) {
        Json out = Json::array();
        for (const T& e : v) out.push_back(FieldCodec<T>::Write(e, r));
        return out;
    }
};

template <class T, std::size_t N>
struct FieldCodec<std::array<T, N>> {
    static FieldType Describe(const TypeRegistry& r) {
        FieldType t{FieldKind::List};
        t.element = std::make_shared<FieldType>(FieldCodec<T>::Describe(r));
        // A length of 0 or more is what tells an array from a list, whose fixedLength stays at -1.
        t.fixedLength = static_cast<int>(N);
        return t;
    }
    static void Read(const Json& j, std::array<T, N>& out, ReadContext& ctx) {
        // A list of the wrong length is refused whole, so no element changes. With the right
        // length, an element that cannot be read keeps its earlier value, unlike in a vector,
        // which is reset first.
        if (!j.is_array() || j.size() != N) {
            ctx.Expected("a list of " + std::to_string(N), j);
            return;
        }
        for (std::size_t i = 0; i < N; ++i) {
            auto at = ctx.At(i);
            FieldCodec<T>::Read(j[i], out[i], ctx);
        }
    }
    static Json Write(const std::array<T, N>& v, const TypeRegistry& r) {
        Json out = Json::array();
        for (const T& e : v) out.push_back(FieldCodec<T>::Write(e, r));
        return out;
    }
};

namespace codec {
template <class T>
const char* RefTypeName() {
    // The name used in descriptions and messages. A type without StaticTypeName falls back to the
    // general word.
    if constexpr (std::is_same_v<T, GameObject>) return "GameObject";
    else if constexpr (requires { T::StaticTypeName(); }) return T::StaticTypeName();
    else return "Component";
}
}  // namespace codec

template <class T>
struct FieldCodec<Ref<T>> {
    static constexpr bool kAsset = std::is_base_of_v<Asset, T>;
    // Stops a reference to any other type at compile time, so the branches below can treat
    // whatever is neither an asset nor a GameObject as a component.
    static_assert(kAsset || std::is_same_v<T, GameObject> || std::is_base_of_v<Component, T>,
                  "a reference field names a GameObject, a component or an asset");

    static FieldType Describe(const TypeRegistry&) {
        if constexpr (kAsset) return {FieldKind::AssetRef, codec::RefTypeName<T>()};
        else if constexpr (std::is_same_v<T, GameObject>) return {FieldKind::ObjectRef, "GameObject"};
        else return {FieldKind::ComponentRef, codec::RefTypeName<T>()};
    }

    static void Read(const Json& j, Ref<T>& out, ReadContext& ctx) {
        // Cleared before anything is checked, so null, a malformed value and a failed lookup all
        // leave the reference empty instead of keeping the old target.
        out.reset();
        if (j.is_null()) return;
        if constexpr (kAsset) {
            if (!j.is_string()) {
                ctx.Expected(std::string("the name of a ") + codec::RefTypeName<T>() + " asset", j);
                return;
            }
            // The field is captured by address and must stay in place until the deferred call
            // runs. The name is copied, so the call does not depend on the JSON still being there.
            // An empty return means success; any other text is the reason for failure.
            ctx.Defer([&out, name = j.get<std::string>()](RefResolver& r) -> std::string {
                std::string why;
                Asset* a = r.FindAsset(name, why);
                if (!a) return why;
                // Assets are found by name alone, so the cast is what checks that the one found
                // has the field's type.
                T* t = dynamic_cast<T*>(a);
                if (!t)
                    return "asset \"" + name + "\" is a " + a->TypeName() + ", expected a " +
                           codec::RefTypeName<T>();
                out = Ref<T>(t);
                return {};
            });
        } else {
            if (!codec::IsObjectReference(j)) {
                ctx.Expected("a path (\"Root/Child\"), {\"template\": name} or null", j);
                return;
            }
            // Same terms as for assets: out by address, the JSON by copy, an empty text for
            // success.
            ctx.Defer([&out, j](RefResolver& r) -> std::string {
                GameObject* o = nullptr;
                // An empty reason must mean that o is set, because the lines below dereference it.
                if (std::string why = codec::ResolveObject(j, r, o); !why.empty()) return why;
                T* t = nullptr;
                if constexpr (std::is_same_v<T, GameObject>) t = o;
                else t = o->GetComponent<T>();
                // For a component field, the object was found but carries no T. The message names
                // it by path, as in "Player/GunHolder" has no Gun component, if T is called Gun.
                if (!t)
                    return "\"" + PathOf(*o) + "\" has no " + codec::RefTypeName<T>() + " component";
                out = Ref<T>(t);
                return {};
            });
        }
    }

    // A component is written as a reference to its object alone. Its type is not stored, because
    // Read takes it from T and asks the object for that component again.
    static Json Write(const Ref<T>& v, const TypeRegistry&) {
        T* t = v.get();
        if (!t) return nullptr;
        if constexpr (kAsset) return t->name();
        else if constexpr (std::is_same_v<T, GameObject>) return codec::WriteObjectReference(t);
        else return codec::WriteObjectReference(&t->gameObject());
    }
};

}  // namespace rm
