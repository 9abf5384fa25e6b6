#pragma once
// Where in the document a JSON syntax error sits, as a JSON pointer: the member or element that
// was being read when the text stopped making sense ("/objects/5/components/1/BuffAmount" for a
// stray comma after that field's value). Messages then name the place as they do for every other
// fault, besides the line and column.

#include <string>

namespace rm {

/// The pointer of the value being read where TEXT stops being JSON; "" at the top or when the
/// text is good.
std::string PointerAtSyntaxError(const std::string& text);

}  // namespace rm
