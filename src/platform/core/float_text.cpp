/*
 * Turns floating-point numbers into text and back through one of two backends chosen by the
 * preprocessor. With to_chars, the library finds the shortest digits and from_chars parses them.
 * Otherwise Shortest prints with rising precision and hands each try to ReadDouble until the value
 * comes back equal, so writing there depends on the reader. Both readers set their output only on
 * success.
 */
#include "platform/core/float_text.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <system_error>

// RAILMAG_PORTABLE_FLOAT_TEXT picks the stand-in where to_chars exists too, so that the desktop
// tests cover what the web build runs.
#if defined(__cpp_lib_to_chars) && !defined(RAILMAG_PORTABLE_FLOAT_TEXT)
#define RAILMAG_FLOAT_TO_CHARS 1
#else
#include <cctype>
#include <cerrno>
#include <cmath>
#endif

namespace rm {

#if defined(RAILMAG_FLOAT_TO_CHARS)

namespace {
std::chars_format Format(FloatStyle style) {
    switch (style) {
        case FloatStyle::Scientific: return std::chars_format::scientific;
        case FloatStyle::Fixed: return std::chars_format::fixed;
        case FloatStyle::General: break;
    }
    return std::chars_format::general;
}

template <class T>
std::string Shortest(T v, FloatStyle style) {
    char buf[400];
    // The overload without a format picks the shorter of plain and exponent notation, which is
    // what General promises; passing chars_format::general would choose by printf's %g rule
    // instead.
    const auto r = style == FloatStyle::General ? std::to_chars(buf, buf + sizeof buf, v)
                                                : std::to_chars(buf, buf + sizeof buf, v, Format(style));
    return r.ec == std::errc() ? std::string(buf, r.ptr) : std::string("0");
}

template <class T>
bool Read(std::string_view text, T& out) {
    const char* end = text.data() + text.size();
    T v{};
    const auto r = std::from_chars(text.data(), end, v);
    // Parsing stops at the first character that doesn't fit, so "1.5x" leaves r.ptr before end and
    // is refused.
    if (r.ec != std::errc() || r.ptr != end) return false;
    out = v;
    return true;
}
}  // namespace

std::string FloatToText(float v, FloatStyle style) { return Shortest(v, style); }
std::string DoubleToText(double v, FloatStyle style) { return Shortest(v, style); }

std::string FloatToText(float v, int digits) {
    char buf[64];
    // Rounds to DIGITS significant digits instead of seeking the shortest text: 0.1f with 9 digits
    // gives "0.100000001".
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, digits);
    return r.ec == std::errc() ? std::string(buf, r.ptr) : std::string("0");
}

bool TextToFloat(std::string_view text, float& out) { return Read(text, out); }
bool TextToDouble(std::string_view text, double& out) { return Read(text, out); }

#else

namespace {
std::string Print(const char* format, int digits, double v) {
    char buf[400];
    std::snprintf(buf, sizeof buf, format, digits, v);
    return buf;
}

// As from_chars reads: no leading space or plus sign, all of TEXT, in range.
bool ReadDouble(std::string_view text, double& out) {
    // strtod would skip leading space and accept a plus sign, so both are refused first. The size
    // limit keeps the copy and its terminator inside buf.
    if (text.empty() || text.size() > 390 || text.front() == '+' ||
        std::isspace(static_cast<unsigned char>(text.front())))
        return false;
    char buf[400];
    text.copy(buf, text.size());
    buf[text.size()] = '\0';
    char* end = nullptr;
    // strtod sets errno on a range error but never clears it, so an old ERANGE would reject a good
    // number.
    errno = 0;
    const double v = std::strtod(buf, &end);
    if (end != buf + text.size() || errno == ERANGE) return false;
    out = v;
    return true;
}

template <class T>
std::string Shortest(T v, FloatStyle style) {
    const char* format = style == FloatStyle::Scientific ? "%.*e"
                         : style == FloatStyle::Fixed   ? "%.*f"
                                                        : "%.*g";
    const int most = sizeof(T) == sizeof(float) ? 9 : 17;
    // Fewest digits first, up to as many as always read back. Fixed counts digits after the
    // point, so a small number may need more of them.
    const int last = style == FloatStyle::Fixed ? 330 : most;
    // For 0.1f in General, one digit prints "0.1", which narrows back to the same float and is
    // returned. NaN equals nothing, so it runs through the loop to the final Print.
    for (int digits = style == FloatStyle::General ? 1 : 0; digits < last; ++digits) {
        const std::string text = Print(format, digits, static_cast<double>(v));
        double back = 0;
        if (ReadDouble(text, back) && static_cast<T>(back) == v) return text;
    }
    return Print(format, last, static_cast<double>(v));
}
}  // namespace

std::string FloatToText(float v, FloatStyle style) { return Shortest(v, style); }
std::string DoubleToText(double v, FloatStyle style) { return Shortest(v, style); }
std::string FloatToText(float v, int digits) { return Print("%.*g", digits, static_cast<double>(v)); }

bool TextToDouble(std::string_view text, double& out) { return ReadDouble(text, out); }

bool TextToFloat(std::string_view text, float& out) {
    double v = 0;
    if (!ReadDouble(text, v)) return false;
    const auto f = static_cast<float>(v);
    // "1e39" fits a double but becomes infinite as a float, so it is refused; a written "inf" is
    // infinite in both and passes.
    if (std::isinf(f) && !std::isinf(v)) return false;  // out of a float's range
    out = f;
    return true;
}

#endif

}  // namespace rm
