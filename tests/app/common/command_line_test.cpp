// Whole numbers from the command line: the range is the flag's, never the platform's (the
// browser's long is 32 bits wide, and a seed goes up to 2^32 - 1).

#include <gtest/gtest.h>

#include <string>

#include "app/common/build_version.h"
#include "app/common/command_line.h"

namespace {

using rm::app::CommandLine;

struct WholeCase {
    const char* text;
    long long min, max;
    bool accepted;
    long long value;
};

TEST(CommandLineTest, WholeNumbersAreReadWithinTheFlagsRange) {
    const WholeCase cases[] = {
        {"0", 0, 4294967295LL, true, 0},
        {"4294967295", 0, 4294967295LL, true, 4294967295LL},
        {"4294967296", 0, 4294967295LL, false, 0},
        {"-1", 0, 4294967295LL, false, 0},
        {"99999999999999999999", 0, 4294967295LL, false, 0},  // past 64 bits
        {"12x", 0, 100, false, 0},
        {"", 0, 100, false, 0},
        {"-7", -10, 10, true, -7},
    };
    for (const WholeCase& c : cases) {
        long long out = -123;
        const std::string why = CommandLine::ParseInt(c.text, c.min, c.max, out);
        EXPECT_EQ(why.empty(), c.accepted) << c.text << ": " << why;
        EXPECT_EQ(out, c.accepted ? c.value : -123) << c.text;  // a refusal leaves the value
    }
    int small = 0;
    EXPECT_EQ(CommandLine::ParseInt("8192", 64, 8192, small), "");
    EXPECT_EQ(small, 8192);
}

TEST(CommandLineTest, VersionIsAnsweredWithoutReadingTheFlagsAfterIt) {
    CommandLine cl("railmag-headless", "test");
    bool set = false;
    cl.AddSwitch("--bot", "play", [&] { set = true; });
    const char* argv[] = {"railmag-headless", "--version", "--bot", "--no-such-flag"};
    EXPECT_EQ(cl.Parse(4, const_cast<char**>(argv)), CommandLine::Result::Version);
    EXPECT_FALSE(set);
    EXPECT_EQ(cl.VersionLine(), "railmag-headless " + std::string(rm::app::kProgramVersion) + " (" +
                                    rm::app::kSourceDescription + ")\n");
    EXPECT_NE(cl.Usage().find("--version"), std::string::npos);
}

}  // namespace
