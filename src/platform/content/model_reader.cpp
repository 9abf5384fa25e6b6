/*
 * Turns the JSON of a model into a ModelDescription, collecting faults in the ReadContext so that
 * one pass can report several. ReadModelDescription checks the outer form and the number of parts,
 * makes room for them, then hands each element to ReadPart. A part's shape is settled before its
 * other keys, because the name and the range of its size key depend on it. At scopes keep the
 * context's pointer on the value being read, and the growth of its error count decides the result.
 */
#include "platform/content/model_reader.h"

#include <cmath>
#include <string>

#include "platform/content/field_codec.h"
#include "platform/core/quoted.h"

namespace rm {
namespace {

// Coarse leaves the switch and shares the last return, so a value outside the enum gets a name
// too.
const char* DetailName(MeshDetail d) {
    switch (d) {
        case MeshDetail::High: return "High";
        case MeshDetail::Low: return "Low";
        case MeshDetail::Coarse: break;
    }
    return "Coarse";
}

// "levels": the details a part is drawn at, as ["High", "Low"].
void ReadLevels(const Json& j, ReadContext& ctx, ModelPart& part) {
    static constexpr const char* kWhat = "a list of levels from \"High\", \"Low\", \"Coarse\"";
    if (!j.is_array() || j.empty()) {
        ctx.Expected(kWhat, j);
        return;
    }
    // One bit for each detail, at the enum's own number: numbers 0 and 2 give 1 | 4 = 5. A level
    // listed twice sets the same bit again and changes nothing.
    uint8_t levels = 0;
    for (std::size_t i = 0; i < j.size(); ++i) {
        auto at = ctx.At(i);
        bool found = false;
        for (int d = 0; d < kMeshDetailCount; ++d) {
            // is_string has to come first, since get_ref throws on a value of another type.
            if (j[i].is_string() && j[i].get_ref<const std::string&>() == DetailName(static_cast<MeshDetail>(d))) {
                levels = static_cast<uint8_t>(levels | (1u << d));
                found = true;
            }
        }
        if (!found) ctx.Expected(kWhat, j[i]);
    }
    part.levels = levels;
}

void ReadPart(const Json& j, ReadContext& ctx, ModelPart& part) {
    if (!j.is_object()) {
        ctx.Expected("a part {\"shape\": ..., \"position\", \"rotation\", \"scale\", \"color\"}", j);
        return;
    }
    if (!j.contains("shape")) {
        ctx.Error(std::string("a part needs a \"shape\" (one of ") + ModelShapeNames() + ")");
        return;
    }
    {
        auto at = ctx.At("shape");
        const Json& shape = j["shape"];
        if (!shape.is_string() || !ParseModelShape(shape.get_ref<const std::string&>(), part.shape)) {
            ctx.Error("unknown shape " + DescribeValue(shape) + " (the shapes are " + ModelShapeNames() + ")");
            return;
        }
    }
    // Null for a shape without a size key; such a key then falls through to the unknown-key error.
    const char* sizeName = ModelShapeSizeName(part.shape);
    for (const auto& [key, value] : j.items()) {
        auto at = ctx.At(key);
        if (key == "shape") continue;
        if (key == "position") {
            codec::ReadVector(value, &part.position[0], 3, ctx, "a 3D vector [x, y, z]");
        } else if (key == "rotation") {
            codec::ReadVector(value, &part.rotation[0], 3, ctx, "Euler angles [x, y, z] in degrees");
        } else if (key == "scale") {
            // Read into a local, so part.scale keeps its default when the vector is faulty or has
            // a zero in it. Negative factors pass.
            Vec3 s{1};
            if (!codec::ReadVector(value, &s[0], 3, ctx, "a 3D vector [x, y, z]")) continue;
            if (s.x == 0 || s.y == 0 || s.z == 0) ctx.Error("a scale of 0 leaves nothing of the part to draw");
            else part.scale = s;
        } else if (key == "color") {
            codec::ReadColor(value, part.color, ctx);
        } else if (key == "levels") {
            ReadLevels(value, ctx, part);
        } else if (sizeName && key == sizeName) {
            double d = 0;
            // A rounded box's radius is in the model's units; the others are shares of the width.
            const bool share = part.shape != ModelShape::RoundedBox;
            // A share of 1 passes and 1.5 does not, while 1.5 is a valid radius; radii end at
            // 10000.
            if (!codec::ReadNumber(value, d) || d <= 0 || (share && d > 1) || (!share && d > 1e4))
                ctx.Expected(share ? "a share above 0 and at most 1" : "a radius above 0", value);
            else part.size = static_cast<float>(d);
        } else {
            ctx.Error("unknown key " + Quoted(key) + " of a " + ModelShapeName(part.shape) +
                      " (a part has shape, position, rotation, scale, color, levels" +
                      (sizeName ? std::string(", ") + sizeName : std::string()) + ")");
        }
    }
}

}  // namespace

bool ReadModelDescription(const Json& j, ReadContext& ctx, ModelDescription& out) {
    // The context may hold errors from earlier reading, so success means that the count did not
    // grow, not that it is zero.
    const std::size_t before = ctx.errorCount();
    if (!j.is_object()) {
        ctx.Expected("a model {\"parts\": [...]}", j);
        return false;
    }
    for (const auto& [key, value] : j.items())
        if (key != "parts") {
            auto at = ctx.At(key);
            ctx.Error("unknown key " + Quoted(key) + " (a model has parts)");
        }
    if (!j.contains("parts")) {
        ctx.Error("a model needs \"parts\": a list of shapes");
        return false;
    }
    auto at = ctx.At("parts");
    const Json& parts = j["parts"];
    if (!parts.is_array() || parts.empty()) {
        ctx.Expected("a list of one part or more", parts);
        return false;
    }
    // Checked before the assign below, so an oversized list allocates no parts.
    if (parts.size() > kMaxModelParts) {
        ctx.Error(std::to_string(parts.size()) + " parts, more than a model may have (" +
                  std::to_string(kMaxModelParts) + ")");
        return false;
    }
    // Replaces whatever OUT held with default parts, which is what gives a key left out its
    // default.
    out.parts.assign(parts.size(), ModelPart{});
    for (std::size_t i = 0; i < parts.size(); ++i) {
        auto atPart = ctx.At(i);
        ReadPart(parts[i], ctx, out.parts[i]);
    }
    // A part that failed early may lack its real shape, so its vertices are not worth counting.
    if (ctx.errorCount() != before) return false;
    if (const std::size_t vertices = ModelVertexCount(out, MeshDetail::High); vertices > kMaxModelVertices) {
        ctx.Error(std::to_string(vertices) + " vertices at the High level, more than a model may have (" +
                  std::to_string(kMaxModelVertices) + ")");
        return false;
    }
    return true;
}

}  // namespace rm
