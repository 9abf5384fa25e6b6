/*
 * Holds the parts of the field codecs that do not depend on the field's type: checked reading of
 * numbers, vectors and colours, and the JSON forms of object references. The vector and colour
 * readers report a mismatch to the ReadContext and return false, while ReadNumber leaves the
 * report to its caller. References are checked for form first and looked up later through a
 * RefResolver.
 */
#include "platform/content/field_codec.h"

#include <cstdio>

namespace rm {

std::string PathOf(const GameObject& object) {
    std::string path = object.name();
    for (const GameObject* p = object.parent(); p; p = p->parent()) path = p->name() + "/" + path;
    return path;
}

namespace codec {

bool ReadNumber(const Json& j, double& out) {
    if (!j.is_number()) return false;
    out = j.get<double>();
    return std::isfinite(out);
}

// On failure OUT may be partly written: [1, "x", 3] leaves 1 in the first place. Callers that must
// keep the old value pass a temporary.
bool ReadVector(const Json& j, float* out, int n, ReadContext& ctx, std::string_view what) {
    if (!j.is_array() || static_cast<int>(j.size()) != n) {
        ctx.Expected(what, j);
        return false;
    }
    for (int i = 0; i < n; ++i) {
        double d = 0;
        if (!ReadNumber(j[i], d) || !FitsIn<float>(d)) {
            ctx.Expected(what, j);
            return false;
        }
        out[i] = static_cast<float>(d);
    }
    return true;
}

bool ReadColor(const Json& j, Color& out, ReadContext& ctx) {
    static constexpr const char* kWhat = "a colour [r, g, b], [r, g, b, a] or \"#rrggbb\"";
    if (j.is_string()) {
        const std::string& s = j.get_ref<const std::string&>();
        unsigned v = 0;
        int used = 0;
        // The digits are checked first because sscanf's %x would also accept a sign, leading
        // spaces or "0x".
        const bool shape = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
                           s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
        if (shape && std::sscanf(s.c_str() + 1, "%x%n", &v, &used) == 1) {
            // Six digits get an opaque alpha appended: "#ff8000" becomes 0xff8000ff, read as 1,
            // 128/255, 0 and 1. Eight digits carry their own alpha.
            if (s.size() == 7) v = (v << 8) | 0xffu;
            out = {((v >> 24) & 0xff) / 255.f, ((v >> 16) & 0xff) / 255.f, ((v >> 8) & 0xff) / 255.f,
                   (v & 0xff) / 255.f};
            return true;
        }
        ctx.Expected(kWhat, j);
        return false;
    }
    if (!j.is_array() || (j.size() != 3 && j.size() != 4)) {
        ctx.Expected(kWhat, j);
        return false;
    }
    // Alpha starts at 1 for the three-number form. Numbers are not clamped, so [2, 0, 0] keeps its
    // 2.
    float c[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < j.size(); ++i) {
        double d = 0;
        if (!ReadNumber(j[i], d) || !FitsIn<float>(d)) {
            ctx.Expected(kWhat, j);
            return false;
        }
        c[i] = static_cast<float>(d);
    }
    out = {c[0], c[1], c[2], c[3]};
    return true;
}

Json WriteVector(const float* v, int n) {
    Json out = Json::array();
    for (int i = 0; i < n; ++i) out.push_back(v[i]);
    return out;
}

bool IsObjectReference(const Json& j) {
    if (j.is_string()) return !j.get_ref<const std::string&>().empty();
    return j.is_object() && j.size() == 1 && j.contains("template") && j["template"].is_string();
}

// J must have passed IsObjectReference; the template branch reads the key without checking it. A
// failed lookup gives a non-empty text, since "" means success.
std::string ResolveObject(const Json& j, RefResolver& r, GameObject*& out) {
    std::string why;
    if (j.is_string()) out = r.FindObject(j.get_ref<const std::string&>(), why);
    else out = r.FindTemplate(j["template"].get_ref<const std::string&>(), why);
    if (!out && why.empty()) why = "reference resolves to nothing";
    return out ? std::string() : why;
}

// TARGET must not be null. The template form is used for a root that belongs to no scene; any
// other object is written as its path.
Json WriteObjectReference(const GameObject* target) {
    const GameObject* root = target;
    while (root->parent()) root = root->parent();
    if (!root->scene() && root == target) return Json{{"template", target->name()}};
    return PathOf(*target);
}

}  // namespace codec
}  // namespace rm
