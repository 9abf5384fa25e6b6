/*
 * Checks that pointer input, recorded frame by frame into a text file along with a random seed and
 * a frame step, replays to the same pointer frames and the same game state. The engine tests share
 * one pattern: press, move or release on the InputSystem, then step the engine, which turns what
 * was queued into that frame's pointer. Recordings are started by a name relative to the data
 * directory, which the fixture points at a temporary folder, and are loaded back by full path. The
 * format tests hand text straight to the parser, so they can pin down exact wording and line
 * numbers.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/screen.h"
#include "platform/input/input.h"
#include "platform/input/input_recording.h"
#include "platform/input/input_system.h"
#include "platform/prefs/data_directory.h"
#include "support/engine_fixture.h"

namespace rm {
namespace {

// A fresh data directory per test, removed at the end.
class DataDirScope {
public:
    DataDirScope() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "railmag-input-XXXXXX").string();
        // mkdtemp overwrites the trailing XXXXXX in place, so after this line pattern holds the
        // real folder name.
        if (!mkdtemp(pattern.data())) ADD_FAILURE() << "mkdtemp failed for " << pattern;
        path_ = pattern;
        // Read before Set replaces it, since the data directory is global and the destructor has
        // to put the old one back.
        previous_ = DataDirectory::Get();
        DataDirectory::Set(path_);
    }
    ~DataDirScope() {
        DataDirectory::Set(previous_);
        // With an error_code, remove_all reports failure instead of throwing, which a destructor
        // must not do.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_, previous_;
};

std::string ReadText(const std::string& path) {
    // Binary mode keeps line ends as they are on disk, so the text can be compared exactly.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Steers by the pointer as the magnet does (60 pixels a unit) and draws a random number a frame;
// its trace is the state a replay has to reproduce.
class Steerer : public Behaviour {
    RM_COMPONENT(Steerer)
public:
    std::vector<std::string>* trace = nullptr;
    void Update() override {
        // The press frame only notes where the finger landed; movement starts with the next held
        // frame and is measured from the frame before. A drag of 3.3 pixels a frame therefore
        // moves the object 0.055 units a frame, and a press never makes it jump.
        if (Input::GetMouseButtonDown(0))
            start_ = Input::mousePosition().x;
        else if (Input::GetMouseButton(0)) {
            const float x = Input::mousePosition().x;
            transform().Translate({(x - start_) / 60.f, 0, 0});
            start_ = x;
        }
        // Drawn on every frame, pointer or not, so a wrong seed or one extra or lost frame shifts
        // all later rolls and shows up in the trace.
        const int roll = Random::Range(0, 1000);
        std::ostringstream line;
        // Nine significant digits are enough to tell any two floats apart, so equal text means
        // equal positions.
        line.precision(9);
        // The frame number comes first and ends at the first space, which lets the replay test cut
        // it off before comparing.
        line << Time::frameCount() << " " << transform().position().x << " " << roll
             << (Input::GetMouseButtonUp(0) ? " up" : "");
        trace->push_back(line.str());
    }

private:
    float start_ = 0;
};

// The scripted finger of a run: what happens before frame I.
void Script(InputSystem& input, int i) {
    if (i == 5) input.Press(270.25f, 480);
    // Runs from about 290.05 at frame 6 to 398.95 at frame 39; the fractions would expose a format
    // that rounds pixels.
    if (i > 5 && i < 40) input.MoveTo(270.25f + static_cast<float>(i) * 3.3f, 480.5f);
    if (i == 40) input.Release();
    if (i == 50) {  // a tap inside one frame
        input.Press(100, 100);
        input.Release();
    }
    // Never released: the pointer rests from frame 90 on and is still held when a 120-frame run
    // ends, which the end of the replay has to deal with.
    if (i == 70) input.Press(123.456789f, 987.654f);
    if (i > 70 && i < 90) input.MoveTo(123.456789f - static_cast<float>(i) * 0.7f, 900.1f);
}

class InputRecordingTest : public ::testing::Test {
protected:
    InputRecordingTest() { Log::SetEcho(false); }
    ~InputRecordingTest() override {
        Log::SetEcho(true);
        // Starting a replay changes the global screen size, so it is reset for the next test.
        Screen::Reset();
    }
    // A fixture member, so the folder outlives the engines that the test bodies create and write
    // from.
    DataDirScope dir;
    LogCapture log;
};

TEST_F(InputRecordingTest, ARecordedRunReplaysToTheSameFramesAndTheSameState) {
    constexpr int kFrames = 120;
    std::vector<std::string> recordedTrace, replayedTrace;
    std::vector<PointerFrame> recordedFrames;
    {
        Engine engine;
        InputSystem& input = engine.AddSystem<InputSystem>();
        GameObject::Create("magnet")->AddComponent<Steerer>().trace = &recordedTrace;
        Random::InitState(999);  // whatever ran before, the recording seeds its own
        // One frame at (10, 10) before recording starts gives the recording a "before" state that
        // differs from a default one.
        input.MoveTo(10, 10);
        engine.Step(1.0 / 60);
        ASSERT_TRUE(input.StartRecording("run.rec", 42, 1.f / 60));
        for (int i = 0; i < kFrames; ++i) {
            Script(input, i);
            engine.Step(1.0 / 60);
            recordedFrames.push_back(input.pointer());
        }
        input.StopRecording();
    }
    recordedTrace.erase(recordedTrace.begin());  // the frame before recording began

    std::string error;
    auto recording = InputRecording::Load(DataDirectory::File("run.rec"), &error);
    ASSERT_TRUE(recording) << error;
    EXPECT_EQ(recording->seed, 42u);
    // Exact float equality on purpose: the step has to survive being written as text and read
    // back.
    EXPECT_EQ(recording->step, 1.f / 60);
    EXPECT_EQ(recording->frames, recordedFrames);  // bit for bit, fractions of pixels included
    EXPECT_EQ(recording->before, (PointerFrame{false, {10, 10}}));
    {
        Engine engine;
        InputSystem& input = engine.AddSystem<InputSystem>();
        GameObject::Create("magnet")->AddComponent<Steerer>().trace = &replayedTrace;
        int finished = 0;
        rm::Subscriptions listening;
        listening.Add(input.onReplayFinished, [&] { ++finished; });
        const double step = recording->step;
        input.StartReplay(*recording);
        for (int i = 0; i < kFrames; ++i) {
            input.Press(1, 1);  // the window's pointer is ignored while the recording plays
            engine.Step(step);
        }
        // All 120 frames are used up, yet the end is announced only by the following step, so the
        // last recorded frame gets its full turn.
        EXPECT_EQ(input.replayFramesLeft(), 0u);
        EXPECT_EQ(finished, 0);
        engine.Step(step);
        EXPECT_EQ(finished, 1);
        EXPECT_FALSE(input.isReplaying());
        // The recording ends with the pointer down and the loop above pressed the live one too;
        // neither may leak out of the finished replay.
        EXPECT_FALSE(input.pointerHeld());
        input.Press(5, 6);  // live again
        engine.Step(step);
        EXPECT_TRUE(input.pointerWentDown());
    }
    // The replay engine took 120 steps plus one to finish and one live, so its trace has 122
    // lines; the last two have no recorded partner.
    replayedTrace.resize(kFrames);
    // Frame numbers differ by the one frame the recording run had before it; compare the rest.
    for (int i = 0; i < kFrames; ++i) {
        const std::string& a = recordedTrace[static_cast<std::size_t>(i)];
        const std::string& b = replayedTrace[static_cast<std::size_t>(i)];
        EXPECT_EQ(a.substr(a.find(' ')), b.substr(b.find(' '))) << "frame " << i;
    }
}

TEST_F(InputRecordingTest, APointerHeldWhenRecordingBeganIsNoPressInTheReplay) {
    // Each step adds two entries, went down and then went up, so three steps give six.
    std::vector<bool> recordedDowns, replayedDowns;
    {
        Engine engine;
        InputSystem& input = engine.AddSystem<InputSystem>();
        // Pressed and stepped before recording starts, so the first recorded frame is held without
        // being a press. The replay can only know that from the state saved as "before".
        input.Press(10, 10);
        engine.Step(0.02);
        ASSERT_TRUE(input.StartRecording("held.rec", 1, 0.02f));
        for (int i = 0; i < 3; ++i) {
            if (i == 1) input.Release();
            engine.Step(0.02);
            recordedDowns.push_back(input.pointerWentDown());
            recordedDowns.push_back(input.pointerWentUp());
        }
    }
    auto recording = InputRecording::Load(DataDirectory::File("held.rec"));
    ASSERT_TRUE(recording);
    Engine engine;
    InputSystem& input = engine.AddSystem<InputSystem>();
    input.StartReplay(*recording);
    for (int i = 0; i < 3; ++i) {
        engine.Step(0.02);
        replayedDowns.push_back(input.pointerWentDown());
        replayedDowns.push_back(input.pointerWentUp());
    }
    // Step 0 is held with no change, step 1 is the release, step 2 is idle.
    EXPECT_EQ(recordedDowns, (std::vector<bool>{false, false, false, true, false, false}));
    EXPECT_EQ(replayedDowns, recordedDowns);
}

TEST_F(InputRecordingTest, ReplayTakesTheRecordedScreenAndFileIsPlainText) {
    InputRecording r;
    r.seed = 7;
    r.screenWidth = 1080;
    r.screenHeight = 1920;
    // Chosen for their text: 0.1f must come out as 0.1 and not a longer expansion, 1e-7f needs an
    // exponent, and parsing must give back the identical floats. The step and the "before" frame
    // stay at their defaults, which the expected header spells out.
    r.frames = {{false, {0, 0}}, {true, {0.1f, 1e-7f}}, {true, {1080, 1919.99f}}};
    const std::string text = r.HeaderText() + InputRecording::FrameLine(r.frames[0]) +
                             InputRecording::FrameLine(r.frames[1]) +
                             InputRecording::FrameLine(r.frames[2]);
    EXPECT_EQ(text,
              "railmag-input 1\nseed 7\nstep 0.016666668\nscreen 1080 1920\nbefore 0 0 0\nframes\n"
              "0 0 0\n1 0.1 1e-07\n1 1080 1919.99\n");
    auto back = InputRecording::Parse(text, "mem");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->frames, r.frames);

    Engine engine;
    // No engine step follows: starting the replay alone must already set the screen.
    engine.AddSystem<InputSystem>().StartReplay(*back);
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 1920);
}

TEST_F(InputRecordingTest, BadRecordingsAreRefusedNamingFileAndLine) {
    const std::string header =
        "railmag-input 1\nseed 5\nstep 0.02\nscreen 540 960\nbefore 0 0 0\nframes\n";
    struct Case {
        const char* name;
        std::string text;
        std::string error;
    };
    const Case cases[] = {
        {"empty", "", "input recording 'bad.rec' ends after line 0: expected 'railmag-input 1'"},
        {"not a recording", "{\"prefs\": 1}\n",
         "'bad.rec' line 1: expected 'railmag-input 1', found '{\"prefs\": 1}'"},
        {"other version", "railmag-input 2\n", "line 1: expected format version 1"},
        {"negative seed", "railmag-input 1\nseed -3\n", "line 2: expected 'seed <whole number"},
        {"zero step", "railmag-input 1\nseed 5\nstep 0\n",
         "line 3: expected 'step <seconds per frame, above 0>'"},
        {"header cut short", "railmag-input 1\nseed 5\nstep 0.02\n",
         "ends after line 3: expected 'screen"},
        {"missing frames line",
         "railmag-input 1\nseed 5\nstep 0.02\nscreen 540 960\nbefore 0 0 0\n0 1 1\n",
         "line 6: expected 'frames', found '0 1 1'"},
        {"held 2", header + "0 1 1\n2 1 1\n",
         "line 8: expected a frame '<held 0 or 1> <x> <y>', found '2 1 1'"},
        {"not a number", header + "1 12.5 abc\n", "line 7: expected a frame"},
        {"not finite", header + "1 inf 3\n", "line 7: expected a frame"},
        {"cut mid-line", header + "1 12.5 40\n1 13",
         "line 8: expected a frame '<held 0 or 1> <x> <y>', found '1 13'"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(InputRecording::Parse(c.text, "bad.rec", &error)) << c.name;
        // Matches a fragment, so a case need only quote the part of the message it is about.
        EXPECT_NE(error.find(c.error), std::string::npos) << c.name << ": " << error;
    }
    // Comments, blank lines and Windows line ends are fine.
    auto ok =
        InputRecording::Parse("# a bug from level 3\r\n" + header + "\n1 2 3\r\n\n", "ok.rec");
    ASSERT_TRUE(ok);
    // Comment and blank lines add no frames, before the header or after it.
    EXPECT_EQ(ok->frames, (std::vector<PointerFrame>{{true, {2, 3}}}));

    std::string error;
    EXPECT_FALSE(InputRecording::Load(dir.File("missing.rec"), &error));
    EXPECT_EQ(error, "input recording '" + dir.File("missing.rec") + "' does not exist");
}

TEST_F(InputRecordingTest, ARecordingThatCannotBeWrittenSaysWhere) {
    Engine engine;
    InputSystem& input = engine.AddSystem<InputSystem>();
    // A directory already has the name, so no file can be created there.
    std::filesystem::create_directory(dir.File("taken"));
    EXPECT_FALSE(input.StartRecording("taken", 1, 0.02f));
    EXPECT_TRUE(log.Contains("input recording '" + dir.File("taken") + "' could not be created"));
    // A name that climbs out of the data directory is refused as well, with an error of its own.
    EXPECT_FALSE(input.StartRecording("../escape.rec", 1, 0.02f));
    EXPECT_FALSE(input.isRecording());
    EXPECT_EQ(log.ErrorCount(), 2);

    // A recording stopped at any frame is complete up to that frame.
    ASSERT_TRUE(input.StartRecording("short.rec", 1, 0.02f));
    input.Press(3, 4);
    engine.Step(0.02);
    // Read while the recording is still running, so the frame has to reach the file during its own
    // step and not wait for StopRecording.
    const std::string text = ReadText(dir.File("short.rec"));
    EXPECT_NE(text.find("frames\n1 3 4\n"), std::string::npos) << text;
}

// A pipe standing where a recording is read or written is refused at once, never waited on.
TEST_F(InputRecordingTest, APipeInPlaceOfARecordingIsRefusedWithoutWaiting) {
    const std::string pipe = dir.File("pipe.rec");
    // Opening a pipe normally blocks until the other end is opened too, and nobody does that here;
    // code that simply opened the path would hang this test rather than fail it.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    std::string error;
    EXPECT_FALSE(InputRecording::Load(pipe, &error));
    EXPECT_EQ(error, "input recording '" + pipe + "' could not be read: not a regular file");

    Engine engine;
    InputSystem& input = engine.AddSystem<InputSystem>();
    EXPECT_FALSE(input.StartRecording("pipe.rec", 1, 0.02f));
    EXPECT_TRUE(log.Contains("input recording '" + pipe + "' could not be created: not a regular file"));
    EXPECT_FALSE(input.isRecording());
}

}  // namespace
}  // namespace rm
