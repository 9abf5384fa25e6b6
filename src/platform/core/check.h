#pragma once
// Checks of the engine's rules that only a programmer's mistake breaks (a Ref dereferenced after
// its target died, two objects of different types exchanged). A debug build stops at the first
// broken rule with a line that names what was misused; a release build compiles the check away,
// and the code after it returns safely where it can.

#include <string>
#include <string_view>

namespace rm {

/// What a failed check calls with its message. The default writes the error line and aborts;
/// tests put in one that throws, to see that a misuse is caught.
using CheckHandler = void (*)(const std::string& what);

/// Makes HANDLER the one a failed check calls; returns the one it replaces.
CheckHandler SetCheckHandler(CheckHandler handler);
/// Reports a broken rule: WHAT, then where in the source (FILE:LINE) the check stands.
void CheckFailed(const std::string& what, const char* file, int line);

/// The name of type T as the compiler spells it ("rm::GameObject"), for check messages.
template <class T>
std::string_view TypeName() {
    std::string_view f = __PRETTY_FUNCTION__;  // "... [with T = rm::GameObject; ...]" or "[T = ...]"
    const auto from = f.find("T = ");
    if (from == std::string_view::npos) return f;
    f.remove_prefix(from + 4);
    return f.substr(0, f.find_first_of(";]"));
}

}  // namespace rm

#ifdef NDEBUG
#define RM_CHECK(condition, what) ((void)0)
#else
/// In a debug build, reports WHAT (a std::string, built only when the check fails) unless
/// CONDITION holds.
#define RM_CHECK(condition, what) \
    ((condition) ? (void)0 : ::rm::CheckFailed((what), __FILE__, __LINE__))
#endif
