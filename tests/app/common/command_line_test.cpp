// Whole numbers from the command line: the range is the flag's, never the platform's (the
// browser's long is 32 bits wide, and a seed goes up to 2^32 - 1).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/common/build_version.h"
#include "app/common/command_line.h"
#include "app/common/mode_flags.h"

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

// A flag that belongs to a mode is refused without it, naming only the modes this program has.
TEST(CommandLineTest, FlagsOfAModeAreRefusedWithoutIt) {
    struct Case {
        std::vector<std::string> args;
        bool withBalance;  // the program has --balance
        const char* error;
    };
    const Case cases[] = {
        {{"--levels", "1-3"}, true, "--levels needs --bot or --balance"},
        {{"--levels", "1-3"}, false, "--levels needs --bot"},
        {{"--levels", "1-3", "--bot"}, true, ""},
        {{"--balance", "--levels", "1-3", "--players", "4"}, true, ""},
        {{"--players", "4"}, true, "--players needs --balance"},
        {{"--players", "4"}, false, ""},  // a program without --balance has no mode to name
    };
    for (const Case& c : cases) {
        CommandLine cl("test", "");
        const auto value = [](const std::string&) { return std::string(); };
        cl.AddSwitch("--bot", "", [] {});
        cl.AddValue("--levels", "A-B", "", value);
        cl.AddValue("--players", "N", "", value);
        if (c.withBalance) cl.AddSwitch("--balance", "", [] {});
        std::vector<std::string> words = {"test"};
        words.insert(words.end(), c.args.begin(), c.args.end());
        std::vector<char*> argv;
        for (std::string& w : words) argv.push_back(w.data());
        const auto result = cl.Parse(static_cast<int>(argv.size()), argv.data());
        EXPECT_EQ(result, *c.error ? CommandLine::Result::Error : CommandLine::Result::Run) << words[1];
        EXPECT_EQ(cl.error(), c.error) << words[1];
    }
}

// A replay takes the run's shape from its recording: the first flag that would shape it, in the
// table's order (not the command line's), is refused; flags this program lacks never come up.
TEST(CommandLineTest, AReplayRefusesTheFirstFlagThatWouldShapeItsRun) {
    struct Case {
        std::vector<std::string> args;
        const char* fault;
    };
    const std::string leave = "--replay takes the build, seed, length, store and tuning from the recording; leave out ";
    const Case cases[] = {
        {{"--replay", "a.rec"}, ""},
        {{"--replay", "a.rec", "--verify"}, ""},
        {{"--bot"}, ""},  // no replay: nothing to clash with
        {{"--replay", "a.rec", "--bot"}, "--bot"},
        {{"--frames", "3", "--replay", "a.rec", "--seed", "0"}, "--seed"},  // a seed given is a seed given, even the default
        {{"--replay", "a.rec", "--screenshot", "x.png", "--watch"}, "--watch"},
        {{"--replay", "a.rec", "--validate"}, "--validate"},
    };
    for (const Case& c : cases) {
        CommandLine cl("test", "");
        const auto value = [](const std::string&) { return std::string(); };
        cl.AddValue("--replay", "FILE", "", value);
        cl.AddSwitch("--verify", "", [] {});
        cl.AddSwitch("--bot", "", [] {});
        cl.AddValue("--seed", "N", "", value);
        cl.AddSwitch("--watch", "", [] {});
        cl.AddValue("--screenshot", "FILE", "", value);
        cl.AddValue("--frames", "N", "", value);
        cl.AddOptionalValue("--validate", "PATH", "", value);
        std::vector<std::string> words = {"test"};
        words.insert(words.end(), c.args.begin(), c.args.end());
        std::vector<char*> argv;
        for (std::string& w : words) argv.push_back(w.data());
        ASSERT_EQ(cl.Parse(static_cast<int>(argv.size()), argv.data()), CommandLine::Result::Run) << cl.error();
        EXPECT_EQ(rm::app::ReplayFlagFault(cl), *c.fault ? leave + c.fault : "") << words.back();
    }
}

}  // namespace
