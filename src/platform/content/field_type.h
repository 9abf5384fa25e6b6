#pragma once
// FieldType: what kind of value an editor field holds, for the validator's messages and for
// tools (the developer page) that show and edit fields without knowing the C++ type.

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace rm {

enum class FieldKind {
    Bool,
    Int,
    Float,
    String,
    Vector2,
    Vector3,
    Vector4,
    Color,
    Enum,          // a member by name; typeName is the enum's registered name
    LayerMask,     // a list of layer names
    List,          // element says of what; fixedLength >= 0 for arrays
    ObjectRef,     // a GameObject by path in the scene or template, or a template's root
    ComponentRef,  // the first component of typeName on the object at a path
    AssetRef,      // an asset by name; typeName is the asset type
};

struct FieldType {
    FieldType(FieldKind k = FieldKind::Int, std::string type = {}) : kind(k), typeName(std::move(type)) {}

    FieldKind kind = FieldKind::Int;
    std::string typeName;
    std::shared_ptr<const FieldType> element;
    int fixedLength = -1;

    /// "float", "list of int", "3D vector", "ref to Gun", "GateBuffType", ...
    std::string Describe() const;
};

/// The members of a registered enum, by name and value in declaration order.
struct EnumInfo {
    std::string name;
    std::vector<std::pair<std::string, long long>> members;
    /// "Speed, Capacity, Range, FireRate".
    std::string MemberList() const;
};

}  // namespace rm
