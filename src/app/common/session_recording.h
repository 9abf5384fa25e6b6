#pragma once
// SessionRecording: a whole play session as a file, so that a replay runs it again bit for bit.
// It holds the pointer frame by frame (as the engine's input recording does) and what else the
// run depended on: each frame's real step exactly as it ran, the seed, the build, a digest of the
// content and the tuning changed for the run, the screen, the analytics set-up and the store as
// it was at launch. Every so many
// frames it carries a digest of the game's state (see state_digest.h) with the parts that
// changed since the last one, so a replay can tell where it departs and in which objects.
//
// The file is text, one line each:
//
//   railmag-session 1
//   program railmag 0.1 (4eb318b)     the program and version that recorded it (optional)
//   build game
//   content 6b1f0c2d9e8a7354
//   seed 0
//   screen 540 960 0 0 540 960        width, height, then the safe area: x, y, width, height
//   analytics on
//   remote {"interstitial_wait_time":30}   or: remote none
//   store {"format":"railmag-store","version":1,"values":{"Level":{"int":2}}}
//   tuning ["FireRate.InitialPrice=60"]    the --set changes, or: tuning none
//   switches dev-page                 what else shaped the run (dev-page, recording-overlay), or none
//   checks 60                         frames between state digests
//   before 0 0 0
//   frames
//   1 0.016666666666666666 0 0 0      frame number, real step (s), held, x, y
//   2 0.0171234 1 270 480
//   pause 1                           the app was paused / resumed before the next frame
//   screen 1080 1920 0 0 1080 1920    the screen changed before the next frame
//   text "2.5"                        typed into the focused input field (also: backspace,
//                                     key submit, key cancel)
//   ...
//   60 0.0166 1 251.5 480
//   check 60 0123456789abcdef         the state digest after frame 60, then the parts that
//   changed 89abcdef01234567 Canvas/GamePlayPanel/Coin Text    changed since the last digest
//   gone store Tutorial               and those that no longer exist
//   ...
//   end 3600 0123456789abcdef         written when the run ends: its frames and final digest
//
// Numbers are written in the shortest form that reads back to the same value, so the steps and
// positions a replay reads are the very ones the run used. Blank lines and '#' comments are
// skipped. A run that crashes leaves every frame up to the crash and no "end" line.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/common/key_input.h"
#include "app/common/state_digest.h"
#include "platform/core/screen.h"
#include "platform/input/pointer_frame.h"
#include "platform/prefs/store_format.h"

namespace rm::app {

struct SessionScreen {
    int width = 540, height = 960;
    ScreenRect safe{0, 0, 540, 960};
    bool operator==(const SessionScreen&) const = default;
};

struct SessionFrame {
    double step = 0;  // real seconds, as given to Engine::Step
    PointerFrame pointer;
    bool operator==(const SessionFrame&) const = default;
};

/// Something the desktop did to the game before frame BEFORE_FRAME (counted from 1).
struct SessionEvent {
    enum class Kind { Screen, Pause, Key };
    int64_t beforeFrame = 1;
    Kind kind = Kind::Pause;
    SessionScreen screen;  // Screen: the new size
    bool paused = false;   // Pause: true paused, false resumed
    KeyInput key;          // Key: what the keyboard gave the UI
};

/// The state after frame FRAME: its digest and the parts that changed since the check before.
struct SessionCheck {
    int64_t frame = 0;
    uint64_t digest = 0;
    std::vector<StatePart> changed;
    std::vector<std::string> gone;
};

struct SessionRecording {
    static constexpr int kVersion = 1;
    /// Longer files are refused unread (about fifty hours of play).
    static constexpr std::size_t kMaxFileBytes = std::size_t{512} << 20;

    std::string program;  // what made it: "railmag 0.1 (4eb318b)"; "" in older recordings
    std::string build;
    uint64_t content = 0;  // see ContentDigest
    uint32_t seed = 0;
    SessionScreen screen;
    bool analytics = true;
    std::string remoteConfig;   // the remote values as a JSON object, "" for none
    store_format::Values store;  // the store as the run began
    std::vector<std::string> tuning;  // --set assignments, in the order applied
    bool devPage = false;             // the start panel offered the developer page
    bool recordingOverlay = false;    // the hand overlay of trailer recordings was on
    int checkEvery = 60;
    PointerFrame before;  // the pointer in the frame before the first
    std::vector<SessionFrame> frames;
    std::vector<SessionEvent> events;  // in frame order
    std::vector<SessionCheck> checks;  // in frame order
    struct End {
        int64_t frames = 0;
        uint64_t digest = 0;
    };
    std::optional<End> end;

    /// Reads the recording at PATH (a regular file). On a fault: nullopt, and ERROR names the
    /// file, the line and what was expected there.
    static std::optional<SessionRecording> Load(const std::string& path, std::string& error);
    /// Reads a recording from TEXT; FILE_NAME only names it in errors.
    static std::optional<SessionRecording> Parse(std::string_view text, const std::string& fileName,
                                                 std::string& error);

    /// The whole recording as its file holds it (a recorder writes the same, a line at a time).
    std::string Text() const;
    /// The header, up to and including the "frames" line.
    std::string HeaderText() const;
    /// One line each, with its newline.
    static std::string FrameLine(int64_t number, const SessionFrame& frame);
    static std::string EventLine(const SessionEvent& event);
    static std::string CheckText(const SessionCheck& check);
    static std::string EndLine(const End& end);
};

}  // namespace rm::app
