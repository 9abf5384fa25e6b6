#include "platform/core/json_nesting.h"
#include "platform/prefs/store_format.h"
#include "platform/core/quoted.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

namespace rm::store_format {
namespace {

constexpr const char* kFormat = "railmag-store";
constexpr int kVersion = 1;

// JSON has no infinity or NaN (nlohmann would write them as null, which would then refuse the
// whole file on the next load), so non-finite floats are written as these words instead.
constexpr const char* kInfinity = "inf";
constexpr const char* kNegInfinity = "-inf";
constexpr const char* kNotANumber = "nan";

using Json = nlohmann::json;

// One JSON string, escaped. Text that is not valid UTF-8 would make dump() throw; its bad bytes
// become U+FFFD instead, since losing one malformed byte beats losing the whole save.
void AppendString(std::string& out, const std::string& text) {
    out += Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

void AppendFloat(std::string& out, float v) {
    if (std::isnan(v)) return AppendString(out, kNotANumber);
    if (std::isinf(v)) return AppendString(out, v > 0 ? kInfinity : kNegInfinity);
    // Written as the double equal to V; nlohmann writes doubles in their shortest round-trip
    // form, and that double converts back to exactly V.
    out += Json(static_cast<double>(v)).dump();
}


bool DecodeInt(const nlohmann::json& j, int& out) {
    if (j.is_number_unsigned()) {
        const auto u = j.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return false;
        out = static_cast<int>(u);
        return true;
    }
    if (!j.is_number_integer()) return false;
    const auto i = j.get<std::int64_t>();
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(i);
    return true;
}

bool DecodeFloat(const nlohmann::json& j, float& out) {
    if (j.is_string()) {
        const auto& word = j.get_ref<const std::string&>();
        if (word == kInfinity) out = std::numeric_limits<float>::infinity();
        else if (word == kNegInfinity) out = -std::numeric_limits<float>::infinity();
        else if (word == kNotANumber) out = std::numeric_limits<float>::quiet_NaN();
        else return false;
        return true;
    }
    if (!j.is_number()) return false;  // a hand-edited whole number is still a float
    const double d = j.get<double>();
    // Beyond float range the conversion is undefined, so such a number is a fault, not a value.
    if (std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) return false;
    out = static_cast<float>(d);
    return true;
}

// One entry of "values": an object with exactly one of "int", "float" or "text".
bool DecodeValue(const std::string& key, const nlohmann::json& j, PreferenceStore::Value& out,
                 std::string& fault) {
    const std::string where = "value " + Quoted(key);
    if (!j.is_object() || j.size() != 1) {
        fault = where + " is not an object with one of \"int\", \"float\" or \"text\"";
        return false;
    }
    const auto entry = j.begin();
    const std::string& type = entry.key();
    const nlohmann::json& v = entry.value();
    if (type == "int") {
        int i = 0;
        if (!DecodeInt(v, i)) {
            fault = where + ": \"int\" is not a whole number in int range";
            return false;
        }
        out = i;
    } else if (type == "float") {
        float f = 0;
        if (!DecodeFloat(v, f)) {
            fault = where + ": \"float\" is not a number in float range";
            return false;
        }
        out = f;
    } else if (type == "text") {
        if (!v.is_string()) {
            fault = where + ": \"text\" is not a string";
            return false;
        }
        out = v.get<std::string>();
    } else {
        fault = where + " has unknown type " + Quoted(type);
        return false;
    }
    return true;
}

bool DecodeDocument(const nlohmann::json& doc, Values& out, std::string& fault) {
    if (!doc.is_object()) {
        fault = "top level is not a JSON object";
        return false;
    }
    const auto format = doc.find("format");
    if (format == doc.end() || !format->is_string() || *format != kFormat) {
        fault = "\"format\" is not \"" + std::string(kFormat) + "\"";
        return false;
    }
    const auto version = doc.find("version");
    if (version == doc.end() || !version->is_number_integer() || *version != kVersion) {
        fault = "\"version\" is not " + std::to_string(kVersion);
        return false;
    }
    const auto values = doc.find("values");
    if (values == doc.end() || !values->is_object()) {
        fault = "\"values\" is missing or not an object";
        return false;
    }
    for (const auto& [key, j] : values->items()) {
        PreferenceStore::Value v;
        if (!DecodeValue(key, j, v, fault)) return false;
        out.emplace_hint(out.end(), key, std::move(v));  // both maps keep keys in one order
    }
    return true;
}

}  // namespace

std::string Encode(const Values& values) {
    // Written straight out, one value a line, in key order: the cost grows with the number of
    // keys and no more, and "format" and "version" lead the file for anyone reading it by eye.
    std::string out;
    out.reserve(64 + values.size() * 40);
    out += "{\n  \"format\": \"";
    out += kFormat;
    out += "\",\n  \"version\": " + std::to_string(kVersion) + ",\n  \"values\": {";
    bool first = true;
    for (const auto& [key, value] : values) {
        out += first ? "\n    " : ",\n    ";
        first = false;
        AppendString(out, key);
        if (const int* i = std::get_if<int>(&value)) {
            out += ": {\"int\": " + std::to_string(*i) + "}";
        } else if (const float* f = std::get_if<float>(&value)) {
            out += ": {\"float\": ";
            AppendFloat(out, *f);
            out += "}";
        } else {
            out += ": {\"text\": ";
            AppendString(out, std::get<std::string>(value));
            out += "}";
        }
    }
    out += first ? "}\n}\n" : "\n  }\n}\n";
    return out;
}

bool Decode(std::string_view text, Values& out, std::string& fault) {
    out.clear();
    if (text.empty()) {
        fault = "file is empty";
        return false;
    }
    // Checked first: the values are walked by recursion once parsed.
    if (std::string deep = JsonNestingFault(text); !deep.empty()) {
        fault = std::move(deep);
        return false;
    }
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        fault = "JSON parse error at byte " + std::to_string(e.byte);
        return false;
    } catch (const nlohmann::json::exception& e) {
        fault = std::string("JSON error: ") + e.what();
        return false;
    }
    if (!DecodeDocument(doc, out, fault)) {
        out.clear();
        return false;
    }
    return true;
}

}  // namespace rm::store_format
