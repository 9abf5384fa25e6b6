/*
 * Builds the readable names of field types and the comma-separated member list of an enum, both
 * used in messages.
 */
#include "platform/content/field_type.h"

namespace rm {

std::string FieldType::Describe() const {
    switch (kind) {
        case FieldKind::Bool: return "bool";
        case FieldKind::Int: return "int";
        case FieldKind::Float: return "float";
        case FieldKind::String: return "string";
        case FieldKind::Vector2: return "2D vector";
        case FieldKind::Vector3: return "3D vector";
        case FieldKind::Vector4: return "4D vector";
        case FieldKind::Color: return "colour";
        case FieldKind::Enum: return typeName;
        case FieldKind::LayerMask: return "layer mask";
        // Nested lists recurse, so a list of two-float arrays reads "list of array of 2 float".
        // The "?" stands in when no element type was set.
        case FieldKind::List: {
            std::string of = element ? element->Describe() : "?";
            return fixedLength >= 0 ? "array of " + std::to_string(fixedLength) + " " + of : "list of " + of;
        }
        case FieldKind::ObjectRef: return "ref to GameObject";
        case FieldKind::ComponentRef: return "ref to " + typeName;
        case FieldKind::AssetRef: return "ref to asset " + typeName;
    }
    // Reached only by a value outside the enumerators. With no default case, compilers can warn
    // when a new kind is not handled above.
    return "?";
}

std::string EnumInfo::MemberList() const {
    std::string out;
    for (const auto& [n, v] : members) {
        if (!out.empty()) out += ", ";
        out += n;
    }
    return out;
}

}  // namespace rm
