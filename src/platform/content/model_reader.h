#pragma once
// Reads a model file of a content folder's models/ into a ModelDescription:
//
//   {"parts": [
//     {"shape": "RoundedBox", "position": [0, -0.15, 0], "scale": [0.94, 0.7, 0.9],
//      "radius": 0.06, "color": "#b86b25"},
//     {"shape": "Sphere", "position": [0, 0.4, 0], "scale": [0.2, 0.2, 0.2], "levels": ["High"]}
//   ]}
//
// Every key of a part but "shape" may be left out: it stands at the origin unturned, at scale
// 1, white, drawn at every level. docs/models.md lists the shapes and their sizes.

#include "platform/content/read_context.h"
#include "platform/render/model_description.h"

namespace rm {

/// Reads J into OUT; false with the faults in CTX (OUT is then not to be used).
bool ReadModelDescription(const Json& j, ReadContext& ctx, ModelDescription& out);

}  // namespace rm
