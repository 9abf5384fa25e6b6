#pragma once
// Floating-point numbers as text and back, the same on every platform and in every locale: the
// shortest digits that read back bit for bit, a fixed number of significant digits, and strict
// readers. Where the standard library has floating-point to_chars / from_chars they do the work;
// elsewhere (the web build's older libc++) printf and strtod stand in, in the "C" locale that
// nothing in the program changes, checked to read back exactly.

#include <string>
#include <string_view>

namespace rm {

/// General: "0.1", "1e+20" (whichever is shorter); Scientific: "1e-01"; Fixed: "0.1", "100000000000000000000".
enum class FloatStyle { General, Scientific, Fixed };

/// V with the fewest digits that read back as V, in STYLE.
std::string FloatToText(float v, FloatStyle style = FloatStyle::General);
std::string DoubleToText(double v, FloatStyle style = FloatStyle::General);
/// V with at most DIGITS significant digits, in General style ("%.9g").
std::string FloatToText(float v, int digits);
/// All of TEXT as one number; false (OUT untouched) when anything is missing or left over, or
/// the number is out of range.
bool TextToFloat(std::string_view text, float& out);
bool TextToDouble(std::string_view text, double& out);

}  // namespace rm
