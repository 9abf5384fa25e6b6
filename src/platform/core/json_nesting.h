#pragma once
// One limit on how deep arrays and objects may nest in every JSON text the game reads (content,
// the store, recordings, the remote values). Whatever reads or writes a parsed document walks it
// by recursion, so a text nested deeper than this is refused before it is parsed.

#include <string>
#include <string_view>

namespace rm {

/// Real files stay under ten; a file deeper than this was made to break something.
inline constexpr int kMaxJsonNesting = 256;

/// The offset in TEXT of the bracket that first nests deeper than kMaxJsonNesting; npos when none
/// does.
std::size_t JsonTooDeepOffset(std::string_view text);

/// Where TEXT first nests arrays and objects deeper than kMaxJsonNesting, as "line L, column C";
/// "" when it never does. Brackets inside strings do not count.
std::string JsonTooDeepAt(std::string_view text);

/// "arrays and objects are nested more than 256 deep (at line L, column C)" for a TEXT that
/// nests too deep; "" for any other.
std::string JsonNestingFault(std::string_view text);

}  // namespace rm
