// The profiler overlay's lines, and the window's multisampling: what it chooses by itself from
// the renderer's name, when it gives that up, and what --msaa takes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/common/command_line.h"
#include "app/window/frame_options.h"
#include "app/window/multisample_choice.h"
#include "app/window/profile_view.h"

namespace rm::app {
namespace {

// Each row feeds a fresh budget of 1/60 s. What counts is the unbroken time over budget, not the
// number of frames: 40 frames of 28 ms make 1.12 s and drop, 17 make 0.48 s and do not. A frame of
// 0.3 s or longer here adds nothing, while five of 0.2 s reach the second.
TEST(MultisampleBudget, GoesAfterASecondOfFramesOverBudgetInARow) {
    struct Case {
        const char* what;
        double frameMs;
        int frames;
        int fastEvery;  // a frame within budget every so many frames; 0: never
        bool drops;
    };
    const Case cases[] = {
        {"28 ms frames for a second", 28, 40, 0, true},
        {"28 ms frames for half a second", 28, 17, 0, false},
        {"just within the tolerance", 19, 200, 0, false},
        {"slow frames broken by a fast one", 28, 200, 20, false},
        {"60 fps", 16.7, 200, 0, false},
        {"a single 1.5 s stall (a load, a pause)", 1500, 1, 0, false},
        {"gaps of 0.3 s one after another: pauses, not frames", 300, 20, 0, false},
        {"0.2 s frames, slow but frames", 200, 5, 0, true},
    };
    for (const Case& c : cases) {
        MultisampleBudget budget(1.0 / 60);
        bool dropped = false;
        // Counting from 1 puts the first fast frame at number 20, after 19 slow ones or 0.53 s, so
        // no slow run in that row reaches a second.
        for (int i = 1; i <= c.frames; ++i) {
            const bool fast = c.fastEvery && i % c.fastEvery == 0;
            // Note stands left of the || so that it still sees each frame after a drop; the other
            // way round, short-circuiting would skip it. The table is in milliseconds, Note takes
            // seconds.
            dropped = budget.Note(fast ? 0.010 : c.frameMs / 1000) || dropped;
        }
        EXPECT_EQ(dropped, c.drops) << c.what;
    }
    // 200 frames of 50 ms are 10 s over budget, yet Note returns true for just one of them, so a
    // caller can act on the result without remembering that it already did.
    MultisampleBudget once(1.0 / 60);
    int drops = 0;
    for (int i = 0; i < 200; ++i) drops += once.Note(0.05);
    EXPECT_EQ(drops, 1);
}

TEST(MultisampleChoice, NoSamplesOnlyWhereTheProcessorDraws) {
    struct Case {
        const char* renderer;
        bool software;
    };
    // The ANGLE rows fall on both sides, so that wrapper's name settles nothing: what it names
    // inside the brackets does. An empty name counts as a card and gets 4 samples.
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Mesa X11 swrast", true},
        {"Google SwiftShader", true},
        {"ANGLE (Google, Vulkan 1.3.0 (SwiftShader Device (Subzero) (0x0000C0DE)), SwiftShader driver)", true},
        {"Apple Software Renderer", true},
        {"Microsoft Basic Render Driver", true},
        {"GDI Generic", true},
        // A card whose driver was built with LLVM is still a card.
        {"AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
        {"ANGLE (NVIDIA, NVIDIA GeForce RTX 3070 Direct3D11 vs_5_0 ps_5_0, D3D11)", false},
        {"Adreno (TM) 650", false},
        {"WebKit WebGL", false},  // a browser that keeps the name to itself: taken as a card
        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsSoftwareRenderer(c.renderer), c.software) << c.renderer;
        EXPECT_EQ(AutomaticMultisamples(c.renderer), c.software ? 0 : 4) << c.renderer;
    }
}

TEST(FrameFlags, MsaaTakesZeroTwoOrFourAndNamesAnythingElse) {
    struct Case {
        std::vector<std::string> args;
        int samples;        // what the run asks the window for
        const char* error;  // "" when the flags are taken
    };
    // The samples of a row with an error are not compared. The value is held to its exact
    // spelling, so 04 is refused although it equals 4, and an empty value after the equals sign
    // gets another message than a missing one.
    const Case cases[] = {
        {{}, WindowConfig::kAutomatic, ""},
        {{"--msaa", "0"}, 0, ""},
        {{"--msaa", "2"}, 2, ""},
        {{"--msaa=4"}, 4, ""},
        {{"--msaa", "3"}, 0, "bad value '3' for --msaa: expected 0, 2 or 4"},
        {{"--msaa", "8"}, 0, "bad value '8' for --msaa: expected 0, 2 or 4"},
        {{"--msaa", "-1"}, 0, "bad value '-1' for --msaa: expected 0, 2 or 4"},
        {{"--msaa", "04"}, 0, "bad value '04' for --msaa: expected 0, 2 or 4"},
        {{"--msaa", "four"}, 0, "bad value 'four' for --msaa: expected 0, 2 or 4"},
        {{"--msaa="}, 0, "bad value '' for --msaa: expected 0, 2 or 4"},
        {{"--msaa"}, 0, "flag --msaa needs a value (N)"},
    };
    for (const Case& c : cases) {
        CommandLine cl("railmag", "test");
        // New for each row, so that a value parsed in one cannot pass for the default in the next.
        // The flags are bound to it before Parse runs.
        FrameOptions options;
        AddFrameFlags(cl, options);
        std::vector<std::string> words{"railmag"};
        words.insert(words.end(), c.args.begin(), c.args.end());
        // These pointers lead into the strings of words, which must therefore stay unchanged in
        // number and outlive the Parse call.
        std::vector<char*> argv;
        for (std::string& w : words) argv.push_back(w.data());
        const std::string line = words.size() > 1 ? words[1] + (words.size() > 2 ? " " + words[2] : "") : "(none)";
        const CommandLine::Result result = cl.Parse(static_cast<int>(argv.size()), argv.data());
        if (*c.error) {
            EXPECT_EQ(result, CommandLine::Result::Error) << line;
            EXPECT_EQ(cl.error(), c.error) << line;
        } else {
            EXPECT_EQ(result, CommandLine::Result::Run) << line << ": " << cl.error();
            EXPECT_EQ(options.multisamples, c.samples) << line;
        }
        // Holds for refused rows as well: --msaa in no form here turns the overlay on.
        EXPECT_FALSE(options.profileOverlay) << line;
    }
}

TEST(ProfileOverlay, ShowsRateTimesPhasesAndCounts) {
    FrameProfile::Summary s;
    s.frames = 120;
    s.fps = 59.6;
    s.medianMs = 7.25;
    s.p99Ms = 12.5;
    s.phaseMs[static_cast<int>(FramePhase::Draw)] = 4.5;
    s.phaseMs[static_cast<int>(FramePhase::Swap)] = 1.25;
    // The counts are objects, draw calls, triangles and samples, in that order. Phases left unset
    // print as 0.00, 59.6 fps rounds to 60, and 45200 triangles shorten to 45k while 900 stays
    // whole.
    const std::vector<std::string> lines = ProfileLines(s, {1234, 210, 45200, 4});
    // Stops the test here on a wrong count, before the indexing below could read past the end.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "60 fps   frame 7.25 ms median, 12.50 ms p99");
    EXPECT_EQ(lines[1], "input 0.00   fixed 0.00   update 0.00   routines 0.00   tweens 0.00");
    EXPECT_EQ(lines[2], "late 0.00   draw 4.50   swap 1.25   end 0.00");
    EXPECT_EQ(lines[3], "objects 1234   draw calls 210   triangles 45k   4x MSAA");
    EXPECT_EQ(ProfileLines(s, {3, 1, 900, 0})[3], "objects 3   draw calls 1   triangles 900   no MSAA");
}

}  // namespace
}  // namespace rm::app
