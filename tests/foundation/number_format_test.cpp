#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "foundation/number_format.h"
#include "foundation/quorl_extensions.h"

namespace {

struct Case {
    float number;
    const char* text;
};

class ConvertNumberToString : public ::testing::TestWithParam<Case> {};

TEST_P(ConvertNumberToString, GivesTheGameText) {
    const Case& c = GetParam();
    EXPECT_EQ(QuorlExtensions::QX_ConvertNumberToString(c.number), c.text) << "number " << c.number;
    EXPECT_EQ(QuorlExtensions::QX_ConvertNumberToString(c.number, true), c.text) << "isUI changes";
}

INSTANTIATE_TEST_SUITE_P(
    Table, ConvertNumberToString,
    ::testing::Values(
        // Plain form: whole values without decimals, others with exactly two.
        Case{0.f, "0"}, Case{-0.f, "0"}, Case{10.f, "10"}, Case{0.1f, "0.10"},
        Case{999.5f, "999.50"}, Case{999.95f, "999.95"}, Case{0.005f, "0.01"},
        Case{0.125f, "0.13"},  // an exact half rounds away from zero
        Case{2.0000005f, "2"},  // within a millionth of 2: counts as whole
        Case{999.9995f, "1000"},  // whole by the tolerance, rounds up to 1000 with no suffix
        // Negatives never take a suffix.
        Case{-2500.f, "-2500"}, Case{-0.5f, "-0.50"}, Case{-0.125f, "-0.13"},
        Case{-1e7f, "-10000000"}, Case{-0.001f, "0.00"},
        // Suffixed form, one decimal, ".0" dropped.
        Case{1000.f, "1K"}, Case{1049.f, "1K"}, Case{1050.f, "1.1K"}, Case{1500.f, "1.5K"},
        Case{1949.f, "1.9K"}, Case{1950.f, "2K"}, Case{12000.f, "12K"}, Case{100500.f, "100.5K"},
        Case{999999.f, "1000K"}, Case{1e6f, "1M"}, Case{2000000.f, "2M"},
        Case{1250000.f, "1.3M"}, Case{2.5e9f, "2.5B"}, Case{1e9f, "1B"}, Case{1.05e12f, "1050B"}));

// 999.95 is the largest value below the threshold that shows two decimals; the next ones up
// change form at 1000 exactly, not before.
TEST(ConvertNumberToStringRule, SwitchesToSuffixAtExactlyOneThousand) {
    const float below = std::nextafter(1000.f, 0.f);
    EXPECT_EQ(QuorlExtensions::QX_ConvertNumberToString(below), "1000");
    EXPECT_EQ(QuorlExtensions::QX_ConvertNumberToString(1000.f), "1K");
}

// The approximately-equal rule scales with the number: 0.0005 off a whole number is whole at
// 1000 but not at 10, and a tiny nonzero value is not whole.
TEST(ConvertNumberToStringRule, ApproximatelyEqualScalesWithTheNumber) {
    EXPECT_EQ(QuorlExtensions::QX_ConvertNumberToString(10.0005f), "10.00");
    EXPECT_EQ(QuorlExtensions::QX_ConvertNumberToString(999.0005f), "999");
    EXPECT_EQ(QuorlExtensions::QX_ConvertNumberToString(1e-30f), "0.00");
    EXPECT_EQ(QuorlExtensions::QX_ConvertNumberToString(std::numeric_limits<float>::denorm_min()),
              "0");
}

TEST(ConvertNumberToStringRule, NonFiniteValuesDoNotCrash) {
    EXPECT_EQ(QuorlExtensions::QX_ConvertNumberToString(std::nanf("")), "NaN");
    EXPECT_EQ(QuorlExtensions::QX_ConvertNumberToString(-INFINITY), "-Infinity");
    EXPECT_EQ(QuorlExtensions::QX_ConvertNumberToString(INFINITY), "InfinityB");
}

class CommaCulture : public ::testing::Test {
protected:
    CommaCulture() { NumberFormat::SetDecimalSeparator(','); }
    ~CommaCulture() override { NumberFormat::SetDecimalSeparator('.'); }
};

// The clean-up looks only for ".0", so with a comma the trailing zero stays.
TEST_F(CommaCulture, SuffixedFormKeepsItsCommaAndZero) {
    EXPECT_EQ(QuorlExtensions::QX_ConvertNumberToString(1000.f), "1,0K");
    EXPECT_EQ(QuorlExtensions::QX_ConvertNumberToString(1500.f), "1,5K");
    EXPECT_EQ(QuorlExtensions::QX_ConvertNumberToString(0.1f), "0,10");
    EXPECT_EQ(NumberFormat::Default(12.5f), "12,5");
}

TEST(DefaultNumberForm, WritesShortTextForMoneyAndPrices) {
    const Case cases[] = {
        {0.f, "0"}, {1500.f, "1500"}, {12.5f, "12.5"}, {187.5f, "187.5"}, {45.f, "45"},
        {95.f - 1000.f * 0.0475f, "47.5"}, {0.1f, "0.1"}, {0.1f + 0.2f, "0.3"},
        {-3.f, "-3"}, {-0.25f, "-0.25"}, {1234567.f, "1234567"}, {9999999.f, "9999999"},
        {12345678.f, "1.234568E+07"}, {1e7f, "1E+07"}, {0.0001f, "0.0001"}, {1e-5f, "1E-05"},
        {9999999.5f, "1E+07"}, {std::nanf(""), "NaN"},
    };
    for (const Case& c : cases) EXPECT_EQ(NumberFormat::Default(c.number), c.text) << c.number;
}

TEST(FixedNumberForm, RoundsTheDecimalValueHalfAwayFromZero) {
    // 1.05f is stored as 1.0499999523: the shortest decimal form 1.05 is what rounds.
    EXPECT_EQ(NumberFormat::Fixed(1.05f, 1), "1.1");
    EXPECT_EQ(NumberFormat::Fixed(-1.05f, 1), "-1.1");
    EXPECT_EQ(NumberFormat::Fixed(9.96f, 1), "10.0");
    EXPECT_EQ(NumberFormat::Fixed(0.04f, 1), "0.0");
    EXPECT_EQ(NumberFormat::Fixed(2.5f, 0), "3");
    EXPECT_EQ(NumberFormat::Fixed(1.5e20f, 0), "150000000000000000000");
    EXPECT_EQ(NumberFormat::Fixed(3.f, 3), "3.000");
}

}  // namespace
