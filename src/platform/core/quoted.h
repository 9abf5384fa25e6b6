#pragma once
// A name in double quotes, as error messages show names from files.

#include <string>
#include <string_view>

namespace rm {

inline std::string Quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

}  // namespace rm
