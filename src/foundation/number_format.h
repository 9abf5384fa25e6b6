#pragma once
// NumberFormat: how numbers become text on screen.
//  - Fixed(value, decimals): a fixed number of decimals, rounded half away from zero on the
//    value's shortest decimal form (1.05f is "1.05", so one decimal gives "1.1").
//  - Default(value): the plain form money and prices use when they are not shortened to K/M/B:
//    at most 7 significant digits, no trailing zeros ("1500", "12.5", "187.5"), and exponent
//    form only beyond that ("1E+07").
// Both use the culture's decimal separator: '.' until a front end asks for the system's.

#include <string>

class NumberFormat {
public:
    NumberFormat() = delete;

    /// VALUE with exactly DECIMALS digits after the separator (none for 0). "NaN", "Infinity"
    /// and "-Infinity" for the values that have no digits; never "-0".
    static std::string Fixed(float value, int decimals);
    /// VALUE in the default form described above.
    static std::string Default(float value);

    /// The decimal separator in use.
    static char DecimalSeparator();
    /// Sets the separator (tests, or a culture setting).
    static void SetDecimalSeparator(char separator);
    /// Takes the separator from the system's locale (LC_ALL / LC_NUMERIC / LANG); keeps the
    /// current one when the environment names no usable locale. Returns the separator in use.
    static char UseSystemCulture();
};
