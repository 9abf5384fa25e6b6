#include "platform/prefs/prefs_extensions.h"

#include <string_view>
#include <system_error>

#include "platform/core/float_text.h"
#include "platform/prefs/player_prefs.h"

namespace rm {
namespace {

// Nine significant digits (as "%.9g") are enough for any float to read back bit for bit.
// FloatToText / TextToFloat are used rather than printf / strtof so a locale with a decimal comma
// cannot change the text or break the ';' separator.
constexpr int kFloatDigits = 9;

void AppendFloat(std::string& out, float v) { out += FloatToText(v, kFloatDigits); }

// Reads all of TEXT as one float; false if anything is left over or missing.
bool ParseFloat(std::string_view text, float& out) { return TextToFloat(text, out); }

}  // namespace

void PrefsExtensions::SetBool(PreferenceStore& store, const std::string& key, bool value) {
    store.SetInt(key, value ? 1 : 0);
}

bool PrefsExtensions::GetBool(const PreferenceStore& store, const std::string& key, bool def) {
    // Reading the int twice with different defaults tells "missing or not an int" apart from 0.
    const int a = store.GetInt(key, 0);
    const int b = store.GetInt(key, 1);
    if (a != b) return def;
    return a != 0;
}

void PrefsExtensions::SetVector2(PreferenceStore& store, const std::string& key, Vec2 value) {
    std::string text;
    AppendFloat(text, value.x);
    text += ';';
    AppendFloat(text, value.y);
    store.SetString(key, std::move(text));
}

Vec2 PrefsExtensions::GetVector2(const PreferenceStore& store, const std::string& key, Vec2 def) {
    const std::string text = store.GetString(key);
    const std::size_t split = text.find(';');
    if (split == std::string::npos) return def;
    Vec2 v;
    const std::string_view all(text);
    if (!ParseFloat(all.substr(0, split), v.x) || !ParseFloat(all.substr(split + 1), v.y)) return def;
    return v;
}

void PrefsExtensions::SetBool(const std::string& key, bool value) {
    SetBool(PlayerPrefs::Store(), key, value);
}
bool PrefsExtensions::GetBool(const std::string& key, bool def) {
    return GetBool(PlayerPrefs::Store(), key, def);
}
void PrefsExtensions::SetVector2(const std::string& key, Vec2 value) {
    SetVector2(PlayerPrefs::Store(), key, value);
}
Vec2 PrefsExtensions::GetVector2(const std::string& key, Vec2 def) {
    return GetVector2(PlayerPrefs::Store(), key, def);
}

}  // namespace rm
