#pragma once
// Bools and 2D vectors on top of the preference store's int and text values.
// A bool is the int 1 or 0; a vector is the text "x;y", written with enough digits that every
// float reads back exactly. Each function works on a given store or on PlayerPrefs' store.

#include <string>

#include "platform/math/math.h"
#include "platform/prefs/preference_store.h"

namespace rm {

class PrefsExtensions {
public:
    /// Stores VALUE at KEY as the int 1 or 0.
    static void SetBool(PreferenceStore& store, const std::string& key, bool value);
    /// True when KEY holds a non-zero int; DEF when it is missing or not an int.
    static bool GetBool(const PreferenceStore& store, const std::string& key, bool def = false);
    /// Stores VALUE at KEY as the text "x;y".
    static void SetVector2(PreferenceStore& store, const std::string& key, Vec2 value);
    /// The vector at KEY; DEF when it is missing, not text, or not of the form "x;y".
    static Vec2 GetVector2(const PreferenceStore& store, const std::string& key, Vec2 def = {0, 0});

    /// SetBool on PlayerPrefs' store.
    static void SetBool(const std::string& key, bool value);
    /// GetBool on PlayerPrefs' store.
    static bool GetBool(const std::string& key, bool def = false);
    /// SetVector2 on PlayerPrefs' store.
    static void SetVector2(const std::string& key, Vec2 value);
    /// GetVector2 on PlayerPrefs' store.
    static Vec2 GetVector2(const std::string& key, Vec2 def = {0, 0});
};

}  // namespace rm
