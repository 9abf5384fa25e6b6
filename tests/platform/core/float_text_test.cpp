// Floats as text: the shortest form reads back bit for bit in every style, the digits form
// matches "%.9g", and the readers take all of a number and nothing else.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/core/float_text.h"

namespace rm {
namespace {

TEST(FloatText, ShortestFormsReadBackExactly) {
    // The samples include values with no exact short decimal and the limits of the range. 16777217
    // needs 25 significant bits, so the float actually holds 16777216.
    const float samples[] = {0.f, 0.1f, 1.f / 3, 2.5f, -7.25f, 1e-30f, 3.4e38f, 16777217.f,
                             123456.78f, std::numeric_limits<float>::denorm_min()};
    for (const float v : samples)
        for (const FloatStyle style : {FloatStyle::General, FloatStyle::Scientific, FloatStyle::Fixed}) {
            const std::string text = FloatToText(v, style);
            // -1 is not among the samples, so a reader that reports success without writing a
            // value fails the comparison.
            float back = -1;
            ASSERT_TRUE(TextToFloat(text, back)) << text;
            EXPECT_EQ(back, v) << text;
            double wide = -1;
            ASSERT_TRUE(TextToDouble(DoubleToText(static_cast<double>(v), style), wide));
            EXPECT_EQ(wide, static_cast<double>(v));
        }
}

TEST(FloatText, FormsLookAsWritten) {
    EXPECT_EQ(FloatToText(0.1f), "0.1");
    EXPECT_EQ(FloatToText(2.5f, FloatStyle::Scientific), "2.5e+00");
    // The float nearest to 1e20 is 100000002004087734272, and the fixed style writes it out in
    // full. With 9 digits, 0.1f shows its rounding error while 12.5 gets no padding zeros.
    EXPECT_EQ(FloatToText(1e20f, FloatStyle::Fixed), "100000002004087734272");
    EXPECT_EQ(FloatToText(0.1f, 9), "0.100000001");
    EXPECT_EQ(FloatToText(12.5f, 9), "12.5");
    EXPECT_EQ(DoubleToText(0.25, FloatStyle::Fixed), "0.25");
}

TEST(FloatText, ReadersTakeAllOfOneNumberOrNothing) {
    struct Case {
        const char* text;
        bool reads;
    } cases[] = {{"1.5", true}, {"-0.25", true}, {"1e3", true}, {"", false}, {" 1", false},
                 {"+1", false}, {"1.5x", false}, {"1,5", false}, {"abc", false}, {"1e99", false}};
    for (const Case& c : cases) {
        // The 42 shows that a failed read leaves the caller's value alone. "1e99" is a well-formed
        // number but fails too, being beyond a float's range of about 3.4e38; the double reader
        // below takes it and refuses only "1e999".
        float f = 42;
        EXPECT_EQ(TextToFloat(c.text, f), c.reads) << c.text;
        if (!c.reads) {
            EXPECT_EQ(f, 42) << c.text << " changed the value";
        }
    }
    double d = 0;
    EXPECT_TRUE(TextToDouble("1e99", d));
    EXPECT_EQ(d, 1e99);
    EXPECT_FALSE(TextToDouble("1e999", d));
}

}  // namespace
}  // namespace rm
