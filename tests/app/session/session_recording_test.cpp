// The session recording's file: what is written reads back bit for bit, and a bad file is refused
// naming the file and the line, whatever is wrong with it.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>

#include "app/common/session_recorder.h"
#include "app/common/session_recording.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace rm::app {
namespace {

namespace fs = std::filesystem;

// A folder of its own for one test, made on construction and removed with everything in it on
// destruction, so files from different tests and runs cannot meet.
class TempDir {
public:
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "railmag-session-XXXXXX").string();
        // Replaces the X's inside the string with a unique ending and creates the folder, so the
        // final path is known only after this call. A constructor cannot use the ASSERT macros,
        // hence the recorded failure.
        if (!mkdtemp(pattern.data())) ADD_FAILURE() << "mkdtemp failed for " << pattern;
        path_ = pattern;
    }
    ~TempDir() {
        // The overload taking an error code reports trouble instead of throwing, which matters in
        // a destructor.
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    // An empty name gives the folder's own path with a slash at the end, which the tests use as a
    // path that exists but is no regular file.
    std::string File(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

SessionRecording Sample() {
    SessionRecording r;
    r.build = "game";
    // Fills all 16 hex digits and begins with a zero, so a writer that dropped leading zeros would
    // show up.
    r.content = 0x0123456789abcdefull;
    // The largest 32-bit unsigned value, which would not survive being read as a signed 32-bit
    // number.
    r.seed = 4294967295u;
    r.screen = {1080, 2340, {0, 84.5f, 1080, 2190.25f}};
    r.analytics = false;
    // Has spaces and a line break on purpose. The header keeps it on one line, so it comes back as
    // compact JSON and the test expects that form instead of this one.
    r.remoteConfig = "{ \"interstitial_wait_time\": 30,\n \"show_economy_button\": true }";
    // One whole number, one float without an exact binary form, and one string with a line break
    // and quotes under a name with spaces: each type must come back as itself.
    r.store = {{"Level", 3}, {"Money", 0.1f}, {"Name with spaces", std::string("line\nbreak \"quoted\"")}};
    r.tuning = {"FireRate.InitialPrice=60", "Gate/Text.TextMesh3D.text=\"a b\""};
    r.recordingOverlay = true;
    r.checkEvery = 2;
    r.before = {true, {12.5f, 7}};
    // Steps as a window measures them, and the awkward ones: a third, a tenth, the first frame's
    // tiny one, the pacer's cap.
    const double steps[] = {1.0 / 60, 1.0 / 3, 0.1, 7.91e-07, 0.25, 0.016837938, 1e-9};
    // Even entries are held and odd ones released. Adding thirds to the pointer's x gives floats
    // with no short decimal form, so rounding in the written text would be noticed.
    for (std::size_t i = 0; i < std::size(steps); ++i)
        r.frames.push_back({steps[i], {i % 2 == 0, {270.1f + static_cast<float>(i) / 3.f, 480.000031f}}});
    return r;
}

// The text a recorder writes for SAMPLE: header, events, frames, checks and the end.
std::string SampleText(const SessionRecording& r) {
    std::string text = r.HeaderText();
    // Its kind is left at the default, which has to be Pause for the test to read it back as one.
    SessionEvent pause;
    pause.beforeFrame = 2;
    pause.paused = true;
    SessionEvent screen;
    screen.kind = SessionEvent::Kind::Screen;
    screen.beforeFrame = 2;
    screen.screen = {540, 960, {0, 0, 540, 960}};
    SessionEvent typed;
    typed.kind = SessionEvent::Kind::Key;
    typed.beforeFrame = 3;
    // A comma, quotes, a two-byte UTF-8 letter and a line break all have to fit in one line as a
    // JSON string. That line has no place for a key, so Submit here must equal what Parse leaves
    // in the field, or the comparison would fail.
    typed.key = {KeyInput::Kind::Text, "2,5 \"\xc3\xa9\"\n", UIKey::Submit};
    SessionEvent cancel = typed;
    cancel.key = {KeyInput::Kind::Key, "", UIKey::Cancel};
    for (std::size_t i = 0; i < r.frames.size(); ++i) {
        // Events stand before the frame they belong to. The loop counts from 0 and frames from 1,
        // so i == 1 is the spot just before frame 2. The screen change comes first, and the test
        // expects that order to be kept.
        if (i == 1) text += SessionRecording::EventLine(screen) + SessionRecording::EventLine(pause);
        if (i == 2) text += SessionRecording::EventLine(typed) + SessionRecording::EventLine(cancel);
        text += SessionRecording::FrameLine(static_cast<int64_t>(i) + 1, r.frames[i]);
        // A check follows the frame it describes, here frame 2, and the later one frame 4. Frame 6
        // has none although the header says every 2 frames, and Parse accepts that.
        if (i == 1)
            text += SessionRecording::CheckText({2, 0xfedcba9876543210ull, {{"Canvas/Coin Text#2", 42}}, {}});
        if (i == 3) text += SessionRecording::CheckText({4, 7, {}, {"store Money", "Canvas/Coin Text#2"}});
    }
    return text + SessionRecording::EndLine({static_cast<int64_t>(r.frames.size()), 99});
}

TEST(SessionRecordingFile, WhatIsWrittenReadsBackBitForBit) {
    SessionRecording r = Sample();
    r.program = "railmag 0.1 (v0.1-3-g4eb318b-dirty)";
    std::string error;
    const auto back = SessionRecording::Parse(SampleText(r), "sample.rec", error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->program, r.program);
    EXPECT_EQ(back->build, r.build);
    EXPECT_EQ(back->content, r.content);
    EXPECT_EQ(back->seed, r.seed);
    EXPECT_EQ(back->screen, r.screen);
    EXPECT_FALSE(back->analytics);
    EXPECT_EQ(back->remoteConfig, R"({"interstitial_wait_time":30,"show_economy_button":true})");
    EXPECT_EQ(back->store, r.store);
    EXPECT_EQ(back->tuning, r.tuning);
    EXPECT_FALSE(back->devPage);
    EXPECT_TRUE(back->recordingOverlay);
    EXPECT_EQ(back->checkEvery, 2);
    EXPECT_EQ(back->before, r.before);
    // Fatal, because the loop below indexes both lists with the same number.
    ASSERT_EQ(back->frames.size(), r.frames.size());
    for (std::size_t i = 0; i < r.frames.size(); ++i) {
        // Equal as bits, not merely close: the replay's clock must be the recorded one.
        EXPECT_EQ(std::bit_cast<uint64_t>(back->frames[i].step), std::bit_cast<uint64_t>(r.frames[i].step)) << i;
        EXPECT_EQ(back->frames[i].pointer, r.frames[i].pointer) << i;
    }
    // In the order written: screen, pause, typed text, cancel.
    ASSERT_EQ(back->events.size(), 4u);
    EXPECT_EQ(back->events[2].beforeFrame, 3);
    EXPECT_EQ(back->events[2].key, (KeyInput{KeyInput::Kind::Text, "2,5 \"\xc3\xa9\"\n", UIKey::Submit}));
    EXPECT_EQ(back->events[3].key.kind, KeyInput::Kind::Key);
    EXPECT_EQ(back->events[3].key.key, UIKey::Cancel);
    EXPECT_EQ(back->events[0].kind, SessionEvent::Kind::Screen);
    EXPECT_EQ(back->events[0].beforeFrame, 2);
    EXPECT_EQ(back->events[0].screen.width, 540);
    EXPECT_EQ(back->events[1].kind, SessionEvent::Kind::Pause);
    EXPECT_TRUE(back->events[1].paused);
    ASSERT_EQ(back->checks.size(), 2u);
    EXPECT_EQ(back->checks[0].frame, 2);
    EXPECT_EQ(back->checks[0].digest, 0xfedcba9876543210ull);
    ASSERT_EQ(back->checks[0].changed.size(), 1u);
    EXPECT_EQ(back->checks[0].changed[0].key, "Canvas/Coin Text#2");
    EXPECT_EQ(back->checks[0].changed[0].hash, 42u);
    EXPECT_EQ(back->checks[1].gone, (std::vector<std::string>{"store Money", "Canvas/Coin Text#2"}));
    ASSERT_TRUE(back->end);
    EXPECT_EQ(back->end->frames, 7);
    EXPECT_EQ(back->end->digest, 99u);

    // A run that crashed has no end line, and is still a recording of every frame it played.
    const std::string text = SampleText(r);
    // Searching from the back finds the start of the end line, so the cut text stops right after
    // the last frame, as a crashed run's file would.
    const auto cut = SessionRecording::Parse(text.substr(0, text.rfind("end ")), "crashed.rec", error);
    ASSERT_TRUE(cut) << error;
    EXPECT_FALSE(cut->end);
    EXPECT_EQ(cut->frames.size(), r.frames.size());

    // What came after the last frame (a pause as the window closed) is written back too.
    SessionRecording late = r;
    SessionEvent pause;
    // Seven frames were played, so the event belongs before frame 8, which never came.
    pause.beforeFrame = static_cast<int64_t>(r.frames.size()) + 1;
    pause.kind = SessionEvent::Kind::Pause;
    pause.paused = true;
    late.events.push_back(pause);
    // Text writes the whole recording, frames and events included, where HeaderText gives only the
    // opening lines. Writing, reading and writing again must produce the same text.
    const auto lateBack = SessionRecording::Parse(late.Text(), "late.rec", error);
    ASSERT_TRUE(lateBack) << error;
    EXPECT_EQ(lateBack->events.size(), late.events.size());
    EXPECT_EQ(lateBack->Text(), late.Text());
}

TEST(SessionRecordingFile, BadRecordingsAreRefusedNamingFileAndLine) {
    SessionRecording r = Sample();
    r.frames.resize(3);
    const std::string header = r.HeaderText();
    // The line after the two good frames, and the one after that.
    const std::string next = "line " + std::to_string(std::count(header.begin(), header.end(), '\n') + 3);
    const std::string after = "line " + std::to_string(std::count(header.begin(), header.end(), '\n') + 4);
    // Most cases are built in one of two ways: the header cut just before a keyword, which fixes
    // the line number of what is wrong, or this good start with one bad line added, where frame 3
    // is due.
    const std::string good = header + SessionRecording::FrameLine(1, r.frames[0]) +
                             SessionRecording::FrameLine(2, r.frames[1]);
    std::string noise(10 << 20, '\0');
    // A fixed seed makes the noise the same on each run, so a failure can be repeated.
    std::mt19937 bytes(7);
    for (char& c : noise) c = static_cast<char>(bytes());
    std::string noiseLines;
    // Each line has 62 bytes, about 12.4 million in all. The first of them must be refused
    // already, since it has too many values and the wrong frame number.
    for (int i = 0; i < 200000; ++i) noiseLines += "12 0.1 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 x y\n";

    struct Case {
        const char* name;
        std::string text;
        std::string error;  // a piece of the message
    };
    const Case cases[] = {
        {"empty file", "", "recording 'bad.rec' ends after line 0: expected 'railmag-session 1'"},
        {"an input recording, not a session", "railmag-input 1\nseed 5\n",
         "'bad.rec' line 1: expected 'railmag-session 1', found 'railmag-input 1'"},
        {"other version", "railmag-session 2\n", "line 1: expected 'railmag-session 1' (this build reads no other"},
        {"truncated in the header", header.substr(0, header.find("store")),
         "ends after line 7: expected 'store <the store's values"},
        {"bad header value", "railmag-session 1\nbuild game\ncontent 12345\n",
         "line 3: expected 'content <16 hex digits>', found 'content 12345'"},
        {"an unknown switch", header.substr(0, header.find("switches")) + "switches god-mode\n",
         "line 10: expected 'switches' and any of 'dev-page', 'recording-overlay', or 'switches none'"},
        {"store that is not the store's JSON", header.substr(0, header.find("store")) + "store {\"Level\": 3}\n",
         "line 8: expected 'store <the store's values"},
        {"truncated mid-frame", good + "3 0.0166",
         next + ": expected frame 3: '3 <step in seconds> <held 0 or 1> <x> <y>', found '3 0.0166'"},
        {"a frame line with letters", good + "3 0.0166 1 12x 40\n", next + ": expected frame 3:"},
        {"a step that is not finite", good + "3 nan 1 12 40\n", next + ": expected frame 3:"},
        {"a step below zero", good + "3 -0.1 1 12 40\n", "with a step from 0 to 3600 s"},
        {"frames out of order", good + "4 0.0166 1 12 40\n",
         next + ": expected frame 3: '3 <step in seconds> <held 0 or 1> <x> <y>' (frames go in order from 1)"},
        {"a frame repeated", good + "2 0.0166 1 12 40\n", "(frames go in order from 1)"},
        {"a check of a frame not yet played", good + "check 3 0123456789abcdef\n",
         next + ": expected 'check 2 <state digest, 16 hex digits>', once after the frame it checks"},
        {"a change with no check before it", good + "changed 0123456789abcdef Player\n",
         next + ": expected a frame line: 'changed' and 'gone' follow a 'check' line"},
        {"a pause that is neither", good + "pause maybe\n", next + ": expected 'pause 1' (paused) or 'pause 0'"},
        {"typed text that is not a JSON string", good + "text 2.5\n",
         next + ": expected 'text <a JSON string>', 'backspace', 'key submit' or 'key cancel'"},
        {"an end that miscounts", good + "end 3 0123456789abcdef\n", next + ": expected 'end 2 <state digest"},
        {"frames after the end", good + "end 2 0123456789abcdef\n3 0.1 0 1 1\n",
         after + ": expected nothing after the 'end' line"},
        // Nested 200,000 deep: writing the value back out (as a replay does) would overflow the stack.
        {"a remote line nested too deep",
         header.substr(0, header.find("remote")) + "remote " + std::string(200000, '[') + std::string(200000, ']') + "\n",
         "line 7: expected 'remote <a JSON object>' or 'remote none', found 'remote [[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[['; "
         "its arrays and objects are nested more than 256 deep (at column 264)"},
        {"a store line nested too deep",
         header.substr(0, header.find("store")) + "store {\"a\": " + std::string(300, '[') + std::string(300, ']') + "}\n",
         "its arrays and objects are nested more than 256 deep (at column 268)"},
        {"typed text nested too deep", good + "text " + std::string(300, '[') + std::string(300, ']') + "\n",
         next + ": expected 'text <a JSON string>'"},
        {"10 MB of noise", noise, "recording 'bad.rec' line 1: expected 'railmag-session 1'"},
        {"10 MB of long lines after the header", good + noiseLines, next + ": expected frame 3:"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(SessionRecording::Parse(c.text, "bad.rec", error)) << c.name;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.name << ": " << error;
        // Some inputs are several megabytes long, so the message may hold only a shortened piece
        // of the offending line.
        EXPECT_LT(error.size(), 400u) << c.name << ": the message quotes the line, not the file";
    }
}

TEST(SessionRecordingFile, OnlyRegularFilesAreReadOrWritten) {
    TempDir dir;
    // The echo setting is shared by the whole process. It is off while failures are provoked and
    // on again at the end of the test.
    Log::SetEcho(false);
    std::string error;
    EXPECT_FALSE(SessionRecording::Load(dir.File("missing.rec"), error));
    EXPECT_EQ(error, "recording '" + dir.File("missing.rec") + "' does not exist");

    // A pipe with no writer would block a plain open for reading, and one with no reader a plain
    // open for writing: both are refused at once.
    ASSERT_EQ(mkfifo(dir.File("pipe").c_str(), 0600), 0);
    // If the file were opened without looking at its type first, the test would hang here and not
    // fail.
    EXPECT_FALSE(SessionRecording::Load(dir.File("pipe"), error));
    EXPECT_EQ(error, "recording '" + dir.File("pipe") + "' is not a regular file");
    EXPECT_FALSE(SessionRecording::Load(dir.File(""), error));
    EXPECT_NE(error.find("is not a regular file"), std::string::npos) << error;

    Engine engine;
    SessionRecorder recorder;
    // The same two paths must be refused for writing: the pipe has no reader, and the other is the
    // folder itself.
    for (const std::string& path : {dir.File("pipe"), dir.File("")}) {
        EXPECT_FALSE(recorder.Open(path, Sample(), error)) << path;
        EXPECT_EQ(error, "recording '" + path + "' is not a regular file; a recording is written to a file of its own");
    }
    // Missing parent folders are not created; the system's reason is passed on in the message.
    EXPECT_FALSE(recorder.Open(dir.File("no/such/folder.rec"), Sample(), error));
    EXPECT_NE(error.find("could not be created: No such file or directory"), std::string::npos) << error;
    // None of the failed attempts may leave the recorder half open, as the next call to Open uses
    // the same one.
    EXPECT_FALSE(recorder.isOpen());

    // A recording stopped at any frame is complete up to that frame.
    ASSERT_TRUE(recorder.Open(dir.File("short.rec"), Sample(), error)) << error;
    // One poll writes one frame. The file is read back while the recorder is still open and
    // unfinished, so the frame must already have reached the disk.
    recorder.PollInput(engine);
    const auto back = SessionRecording::Load(dir.File("short.rec"), error);
    ASSERT_TRUE(back) << error;
    // The sample carries seven frames of its own, but Open takes only its header, so just the
    // polled frame counts.
    EXPECT_EQ(back->frames.size(), 1u);
    Log::SetEcho(true);
}

}  // namespace
}  // namespace rm::app
