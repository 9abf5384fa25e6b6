#pragma once
// What the window's command line asks for: the run's flags that both programs take, and the
// window's own (its size, its frames, a screenshot, the replay viewer's start, the level editor),
// with the checks of flags that make sense only together.

#include <optional>
#include <string>
#include <vector>

#include "app/bot/bot_run.h"
#include "app/common/command_line.h"
#include "app/common/content_setup.h"
#include "app/common/run_options.h"
#include "app/common/session_setup.h"
#include "app/window/frame_options.h"
#if !defined(__EMSCRIPTEN__)
#include "app/window/editor/editor_window.h"
#endif

namespace rm::app {

struct WindowFlags {
    RunOptions run;
    ContentOptions content;
    BotOptions bot;
    SessionOptions session;
    std::vector<std::string> tuning;  // --set KEY=VALUE, in order
    bool strictTuning = false;
    std::string replayFrom;  // --from: where the replay viewer starts
    std::string screenshot;
    long frames = 0;  // 0: until closed (or --seconds)
    bool fixedStep = false;
    long width = 540, height = 960;
    bool sizeGiven = false;
    bool vsync = true;
    long frameLimit = 0;  // 0: the rate the game asks for (60)
    bool watch = false;
    long insetTop = 0, insetBottom = 0;  // points a pretended notch and home bar take
    FrameOptions frame;
#if !defined(__EMSCRIPTEN__)
    EditorOptions editing;
#endif

    /// The level editor was asked for (--edit).
    bool editorRun() const;
};

/// Adds every flag of the window to CL, writing into FLAGS (which must outlive the parse).
void AddWindowFlags(CommandLine& cl, WindowFlags& flags);

/// Once parsed: flags given without the one they need, or beside one they cannot go with
/// (--replay's own clashes among them). Nothing when they fit; else exit 2, after a line on
/// stderr.
std::optional<int> RefuseFlagsThatDoNotFit(const CommandLine& cl, const WindowFlags& flags);

/// Once the content is read: --watch beside what it cannot go with, or with no content folder to
/// watch (LIBRARY_READ: the build has one). Nothing when they fit; else exit 2, after a line.
std::optional<int> RefuseWatchThatDoesNotFit(const WindowFlags& flags, bool libraryRead);

}  // namespace rm::app
