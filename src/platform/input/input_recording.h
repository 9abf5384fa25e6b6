#pragma once
// InputRecording: a run's pointer, frame by frame, with what else it takes to play the run again
// the same way: the random seed, the real step of each frame and the screen size.
//
// The file is text, one frame a line after a short header:
//
//   railmag-input 1
//   seed 1234
//   step 0.016666668
//   screen 540 960
//   before 0 0 0
//   frames
//   0 270 480
//   1 270 480
//   1 251.5 480
//
// "before" is the pointer as it was when recording began, so that the first frame's press or
// release reads the same in the replay. A frame line is held (0 or 1), then x and y in pixels
// (bottom-left origin, y up), written in the shortest form that reads back to the same float, so a
// replay sees bit-identical positions. Blank lines and lines starting with '#' are skipped. The
// recorder flushes every frame, so a run that crashes leaves a recording of every frame up to the
// crash.

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/pointer_frame.h"

namespace rm {

struct InputRecording {
    static constexpr int kVersion = 1;

    uint32_t seed = 0;
    float step = 1.f / 60.f;  // real seconds per frame
    int screenWidth = 540;
    int screenHeight = 960;
    PointerFrame before;  // the pointer in the frame before the first
    std::vector<PointerFrame> frames;

    /// Reads the recording at PATH. On a bad or unreadable file: nullopt, and ERROR (when given)
    /// says which file, which line and what was expected there.
    static std::optional<InputRecording> Load(const std::string& path,
                                              std::string* error = nullptr);
    /// Reads a recording from TEXT; FILE_NAME only names it in errors.
    static std::optional<InputRecording> Parse(std::string_view text, const std::string& fileName,
                                               std::string* error = nullptr);

    /// The header, up to and including the "frames" line.
    std::string HeaderText() const;
    /// One frame line, with its newline.
    static std::string FrameLine(const PointerFrame& frame);
    /// Reads a frame's three words from WORDS[FIRST] on: held (0 or 1), x, y. False when they
    /// are missing or not that.
    static bool ReadFrameWords(const std::vector<std::string_view>& words, std::size_t first,
                               PointerFrame& out);
};

/// Writes a recording as the run goes: the header on Open, then one flushed line a frame.
class InputRecorder {
public:
    InputRecorder() = default;
    ~InputRecorder();
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;
    /// Creates (or replaces) PATH and writes HEADER's fields. False, with an error line naming the
    /// file and the reason, when it cannot be written.
    bool Open(const std::string& path, const InputRecording& header);
    void Write(const PointerFrame& frame);
    void Close();
    bool isOpen() const { return file_ != nullptr; }
    const std::string& path() const { return path_; }
    int64_t framesWritten() const { return frames_; }

private:
    std::FILE* file_ = nullptr;
    std::string path_;
    int64_t frames_ = 0;
};

}  // namespace rm
