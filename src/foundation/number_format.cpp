/*
 * Turns a float into text by rounding its shortest decimal digits instead of its binary value.
 * Both formatters first answer the non-finite values, then split the absolute value into digits
 * and an exponent, round those, and add sign and separator at the end. The separator is one
 * variable for the whole program, so a change shows in every text made afterwards.
 */
#include "foundation/number_format.h"

#include <charconv>
#include <cmath>
#include <locale>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/float_text.h"

namespace {

char gSeparator = '.';

/// The shortest decimal digits that read back as VALUE (finite, not negative), and the power of
/// ten of the first digit: VALUE = d0.d1d2... x 10^exponent.
struct Decimal {
    // Holds no point: 187.5 is "1875" with exponent 2.
    std::string digits;
    int exponent = 0;
};

Decimal ShortestDecimal(float value) {
    const std::string scientific = rm::FloatToText(value, rm::FloatStyle::Scientific);
    std::string_view text(scientific);
    Decimal d;
    std::size_t e = text.find('e');
    for (std::size_t i = 0; i < e; ++i)
        if (text[i] != '.') d.digits.push_back(text[i]);
    std::string_view expText = text.substr(e + 1);
    // from_chars accepts a leading minus but not a plus.
    if (!expText.empty() && expText.front() == '+') expText.remove_prefix(1);
    std::from_chars(expText.data(), expText.data() + expText.size(), d.exponent);
    return d;
}

/// The digit of D at power of ten P (0 outside the digits held).
int DigitAt(const Decimal& d, int power) {
    // For 187.5, power 0 gives index 2, the 7; power 3 gives -1 and so reads as 0.
    int index = d.exponent - power;
    if (index < 0 || index >= static_cast<int>(d.digits.size())) return 0;
    return d.digits[static_cast<std::size_t>(index)] - '0';
}

// Null means the value is finite; callers ask this first because the digit code needs an exponent
// to parse.
const char* NonFinite(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    return nullptr;
}

}  // namespace

std::string NumberFormat::Fixed(float value, int decimals) {
    if (const char* text = NonFinite(value)) return text;
    if (decimals < 0) decimals = 0;
    const bool negative = std::signbit(value);
    const Decimal d = ShortestDecimal(std::fabs(value));

    // Digits from the highest integer power (at least 10^0) down to 10^-decimals, then round
    // on the next one: a 5 there is at least half, so rounding up is away from zero.
    const int top = d.exponent > 0 ? d.exponent : 0;
    std::vector<int> kept;
    for (int p = top; p >= -decimals; --p) kept.push_back(DigitAt(d, p));
    // The carry runs leftwards through nines and may add a digit in front: 9.96 with one decimal
    // keeps 9 and 9, sees the 6, and becomes 1, 0, 0, so "10.0".
    if (DigitAt(d, -decimals - 1) >= 5) {
        std::size_t i = kept.size();
        while (i > 0) {
            --i;
            if (++kept[i] < 10) break;
            kept[i] = 0;
            if (i == 0) kept.insert(kept.begin(), 1);
        }
    }

    // The sign is decided after rounding: -0.04 with one decimal leaves only zeros and gives
    // "0.0".
    bool allZero = true;
    for (int digit : kept) allZero = allZero && digit == 0;
    std::string text = negative && !allZero ? "-" : "";
    // Counted from the end, as a carry may have lengthened the front. With 0 decimals it equals
    // the size, so no separator is written.
    const std::size_t integerDigits = kept.size() - static_cast<std::size_t>(decimals);
    for (std::size_t i = 0; i < kept.size(); ++i) {
        if (i == integerDigits) text.push_back(gSeparator);
        text.push_back(static_cast<char>('0' + kept[i]));
    }
    return text;
}

std::string NumberFormat::Default(float value) {
    if (const char* text = NonFinite(value)) return text;
    if (value == 0.f) return "0";
    constexpr int kSignificant = 7;
    Decimal d = ShortestDecimal(std::fabs(value));

    // 16777216 has eight digits: the last, 6, rounds the first seven up to 1677722, giving
    // "1.677722E+07".
    if (d.digits.size() > kSignificant) {
        const bool up = d.digits[kSignificant] >= '5';
        d.digits.resize(kSignificant);
        if (up) {
            int i = kSignificant - 1;
            while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9')
                d.digits[static_cast<std::size_t>(i--)] = '0';
            if (i >= 0) {
                ++d.digits[static_cast<std::size_t>(i)];
            } else {
                // All seven digits were 9 and are now 0: they become 1000000 and the exponent
                // rises by one.
                d.digits.insert(d.digits.begin(), '1');
                d.digits.pop_back();
                ++d.exponent;
            }
        }
    }
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();

    std::string text = value < 0 ? "-" : "";
    const int count = static_cast<int>(d.digits.size());
    // Exponents -4 to 6 are written plainly: 0.0001 stays "0.0001", while 0.00001 becomes "1E-05".
    if (d.exponent > -5 && d.exponent < kSignificant) {
        if (d.exponent < 0) {
            text += '0';
            text += gSeparator;
            text.append(static_cast<std::size_t>(-d.exponent - 1), '0');
            text += d.digits;
        } else {
            // DigitAt puts back the trimmed zeros: 1500 is held as "15" with exponent 3.
            for (int p = d.exponent; p >= 0; --p) text += static_cast<char>('0' + DigitAt(d, p));
            if (count > d.exponent + 1) {
                text += gSeparator;
                text += d.digits.substr(static_cast<std::size_t>(d.exponent + 1));
            }
        }
        return text;
    }
    text += d.digits[0];
    if (count > 1) {
        text += gSeparator;
        text += d.digits.substr(1);
    }
    const int e = d.exponent;
    text += e < 0 ? "E-" : "E+";
    std::string exp = std::to_string(e < 0 ? -e : e);
    if (exp.size() < 2) exp.insert(exp.begin(), '0');
    return text + exp;
}

char NumberFormat::DecimalSeparator() { return gSeparator; }

void NumberFormat::SetDecimalSeparator(char separator) { gSeparator = separator; }

char NumberFormat::UseSystemCulture() {
    try {
        std::locale system("");
        char point = std::use_facet<std::numpunct<char>>(system).decimal_point();
        if (point != '\0') gSeparator = point;
    } catch (const std::exception&) {
        // An unknown locale name in the environment: keep the separator we have.
    }
    return gSeparator;
}
