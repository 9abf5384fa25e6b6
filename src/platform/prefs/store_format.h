#pragma once
// The preference store's file format, as JSON text:
//   {"format": "railmag-store", "version": 1,
//    "values": {"Level": {"int": 3}, "Volume": {"float": 0.5}, "Sound": {"text": "Enabled"}}}
// Decoding is all or nothing: one bad value refuses the whole document.

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/prefs/preference_store.h"

namespace rm::store_format {

using Values = std::map<std::string, PreferenceStore::Value, std::less<>>;

/// The document text for VALUES (floats written so they read back bit for bit).
std::string Encode(const Values& values);

/// Parses TEXT into OUT. On a fault returns false, leaves OUT empty and puts a short
/// description (with the JSON path) in FAULT.
bool Decode(std::string_view text, Values& out, std::string& fault);

}  // namespace rm::store_format
