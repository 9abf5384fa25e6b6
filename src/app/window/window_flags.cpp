/*
 * Registers the window program's command-line flags and turns away combinations that cannot work
 * together. Registration binds parsers to fields of one WindowFlags by reference, so that object
 * must stay alive and in place until the command line has been parsed. The value parsers answer
 * with an empty string for success or with the reason for refusal. The two checks read the filled
 * fields, so they belong after parsing; the second also has to know whether a content library was
 * read. Both give nullopt to carry on, or print one line and give 2.
 */
#include "app/window/window_flags.h"

#include <cstdio>

#include "app/common/mode_flags.h"
#include "app/common/tuning_flag.h"

namespace rm::app {

namespace {

// Splits at the first lowercase x: "540x960" gives w = 540 and h = 960, while "540X960" gets the
// hint about the form. The width is parsed first, so w may already hold the new value when the
// height is refused.
std::string ParseSize(const std::string& v, long& w, long& h) {
    const auto x = v.find('x');
    if (x == std::string::npos) return "expected WIDTHxHEIGHT, as in 540x960";
    if (std::string why = CommandLine::ParseInt(v.substr(0, x), 64, 8192, w); !why.empty())
        return "width: " + why;
    if (std::string why = CommandLine::ParseInt(v.substr(x + 1), 64, 8192, h); !why.empty())
        return "height: " + why;
    return "";
}

// Both numbers are required: "47,34" gives top = 47 and bottom = 34, but "47" alone has no comma
// and is refused. Unlike a window size, either may be 0.
std::string ParseInsets(const std::string& v, long& top, long& bottom) {
    const auto comma = v.find(',');
    if (comma == std::string::npos) return "expected TOP,BOTTOM in points, as in 47,34";
    if (std::string why = CommandLine::ParseInt(v.substr(0, comma), 0, 1000, top); !why.empty())
        return "top: " + why;
    if (std::string why = CommandLine::ParseInt(v.substr(comma + 1), 0, 1000, bottom); !why.empty())
        return "bottom: " + why;
    return "";
}

/// A parser that keeps a non-empty value in INTO, refusing an empty one with EXPECTED.
std::function<std::string(const std::string&)> NonEmptyInto(std::string& into, const char* expected) {
    // INTO is held by reference and EXPECTED as a bare pointer, so both must outlive the parser;
    // the callers here pass string literals. A refused value leaves INTO as it was.
    return [&into, expected](const std::string& v) {
        if (v.empty()) return std::string(expected);
        into = v;
        return std::string();
    };
}

/// The flags of the run shared with the headless runner, and the replay viewer's.
void AddRunAndReplayFlags(CommandLine& cl, WindowFlags& f) {
    AddRunFlags(cl, f.run, "stop after N seconds of game time (default: play until the window closes)");
    // Cleared during registration, so a build named on the command line is stored afterwards and
    // kept.
    f.run.build.clear();  // not given: the game from its content folder
    AddContentFlags(cl, f.content);
    AddBotFlags(cl, f.bot);
    AddRecordFlag(cl, f.session);
    AddTuningFlags(cl, f.tuning, f.strictTuning);
    AddReplayFlags(cl, f.session,
                   "watch the recorded session FILE in the window at its pace (space pauses, the right "
                   "arrow steps a frame, + and - change the speed, S saves a screenshot)");
    // Only emptiness is refused here; the text is kept as typed, with its unit still to be told
    // apart.
    cl.AddValue("--from", "FRAME|SECONDS", "with --replay: start watching at frame FRAME or at SECONDS (12.5s)",
                NonEmptyInto(f.replayFrom, "expected a frame number (600) or seconds (12.5s)"));
}

/// The window's own: its frames, its size and how it draws.
void AddFrameAndSizeFlags(CommandLine& cl, WindowFlags& f) {
    // The lowest count is 1, which leaves 0 free to mean that no frame count was given, as the
    // screenshot check relies on.
    cl.AddValue("--frames", "N", "stop after N frames",
                [&f](const std::string& v) { return CommandLine::ParseInt(v, 1, 100'000'000, f.frames); });
    cl.AddValue("--screenshot", "FILE", "write the last frame to FILE as a PNG (with --frames or --seconds)",
                NonEmptyInto(f.screenshot, "expected a file name"));
    cl.AddValue("--size", "WxH", "window size in points (default 540x960)", [&f](const std::string& v) {
        // Set before the value is parsed, so it tells an explicit 540x960 from the default of the
        // same size.
        f.sizeGiven = true;
        return ParseSize(v, f.width, f.height);
    });
    cl.AddValue("--safe-insets", "TOP,BOTTOM",
                "keep the panels clear of TOP and BOTTOM points at the window's edges, as a phone's "
                "notch and home bar (to try the layout of a notched phone)",
                [&f](const std::string& v) { return ParseInsets(v, f.insetTop, f.insetBottom); });
    cl.AddSwitch("--fixed-step", "advance exactly 1/60 s per frame, as fast as the machine draws (reproducible shots)",
                 [&f] { f.fixedStep = true; });
    cl.AddSwitch("--recording-overlay", "draw a hand at the pointer over every panel, for recording trailers",
                 [&f] { f.run.recordingOverlay = true; });
    cl.AddValue("--frame-limit", "FPS",
                "draw at most FPS frames a second whatever the game asks for, without vsync "
                "(to play as a slower or faster display would)",
                [&f](const std::string& v) { return CommandLine::ParseInt(v, 10, 1000, f.frameLimit); });
    cl.AddSwitch("--watch",
                 "play the content folder's edits as they are saved; a refused edit shows its "
                 "first error over the game until it is fixed",
                 [&f] { f.watch = true; });
    AddFrameFlags(cl, f.frame);
    cl.AddSwitch("--no-vsync", "do not wait for the display's refresh (the frame limiter still holds 60 fps)",
                 [&f] { f.vsync = false; });
}

// Returns an optional so that a check can print its reason and leave in one statement.
std::optional<int> Refuse(const std::string& why) {
    std::fprintf(stderr, "railmag: %s\n", why.c_str());
    return 2;
}

}  // namespace

// Constant false in the browser, where AddWindowFlags registers no editor flags; callers need no
// conditional code of their own.
bool WindowFlags::editorRun() const {
#if !defined(__EMSCRIPTEN__)
    return editing.enabled;
#else
    return false;
#endif
}

void AddWindowFlags(CommandLine& cl, WindowFlags& flags) {
    AddRunAndReplayFlags(cl, flags);
    AddFrameAndSizeFlags(cl, flags);
#if !defined(__EMSCRIPTEN__)
    AddEditorFlags(cl, flags.editing);
#endif
}

// Stops at the first conflict, so one message is printed even when several apply. For example,
// --screenshot with neither --frames nor --seconds is refused outside the editor, while adding
// --frames 10 satisfies that check.
std::optional<int> RefuseFlagsThatDoNotFit(const CommandLine& cl, const WindowFlags& f) {
    // The editor writes its screenshot on F12 when it is not told which frame.
    if (!f.screenshot.empty() && f.frames == 0 && !f.run.secondsGiven && !f.editorRun())
        return Refuse("--screenshot needs --frames N or --seconds N (which frame to write)");
    if (f.session.verify && f.session.replay.empty()) return Refuse("--verify needs --replay FILE");
    if (!f.replayFrom.empty() && f.session.replay.empty()) return Refuse("--from needs --replay FILE");
    if (!f.session.replay.empty() && f.editorRun())
        return Refuse("--replay watches a recording and --edit edits a level; leave out one of them");
    // Everything that shapes a replayed run comes from the recording.
    if (std::string why = ReplayFlagFault(cl); !why.empty()) return Refuse(why);
    return std::nullopt;
}

// Without --watch nothing here applies, whatever LIBRARY_READ says.
std::optional<int> RefuseWatchThatDoesNotFit(const WindowFlags& f, bool libraryRead) {
    if (!f.watch) return std::nullopt;
    // A reload reads the files again, and the change would be gone at the first save.
    if (!f.tuning.empty())
        return Refuse("--set changes the content for one run and --watch plays the files as they are saved; "
                      "leave out one of them");
    if (!libraryRead) return Refuse("--watch plays a content folder's edits; build " + f.run.build + " has none");
    // A replay plays the content the recording started on, not edits made on the way.
    if (!f.session.record.empty())
        return Refuse("--record keeps a session on the content it starts with; leave out --watch");
    return std::nullopt;
}

}  // namespace rm::app
