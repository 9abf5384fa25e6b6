#pragma once
// ModelId: a model's place in a ModelLibrary (model_library.h), small enough to keep in a Mesh.

#include <cstdint>

namespace rm {

/// A model's place in a ModelLibrary; the default value names no model.
struct ModelId {
    int32_t index = -1;

    constexpr explicit operator bool() const { return index >= 0; }
    bool operator==(const ModelId&) const = default;
};

}  // namespace rm
