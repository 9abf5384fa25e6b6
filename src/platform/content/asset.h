#pragma once
// Asset: a shared data object made from a content file (a variable, a sound event, an upgrade).
// Assets are Objects so that components hold them through Ref<T> like anything else; the asset
// library owns them for the whole run, and its name is the asset's name in content references.

#include "platform/core/object.h"

namespace rm {

class Asset : public Object {
public:
    Asset() = default;
    ~Asset() override = default;
    /// Any asset: what a reference to an asset of whatever type names.
    static const char* StaticTypeName() { return "Asset"; }
    /// The registered type name ("FloatVariable"); set by RM_ASSET.
    virtual const char* TypeName() const = 0;
};

/// Declares an asset type's name. Put it first in the class body.
#define RM_ASSET(Type)                                            \
public:                                                           \
    static const char* StaticTypeName() { return #Type; }         \
    const char* TypeName() const override { return #Type; }       \
                                                                  \
private:

}  // namespace rm
