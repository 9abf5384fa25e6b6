/*
 * Turns recorded pointer input into text and back: a header in fixed order (format name and
 * version, seed, step, screen, before), the word "frames", then one line per frame. Load reads a
 * file and hands its text to Parse, which stops at the first line that does not fit. On the
 * writing side, Open puts the header in the file and Write appends one frame per call. HeaderText
 * and FrameLine must stay in step with Parse and ReadFrameWords, since each pair spells out the
 * same format separately.
 */
#include "platform/input/input_recording.h"

#include <cstring>

#include "platform/core/log.h"
#include "platform/core/regular_file.h"
#include "platform/input/recording_text.h"
#include "platform/prefs/store_file.h"

namespace rm {

namespace {

using recording_text::ReadNumber;

constexpr std::string_view kMagic = "railmag-input";

}  // namespace

// Reads held, x and y starting at word FIRST: 1 for the "before" line, whose word 0 is the
// keyword, and 0 for a frame line. Extra words are not refused here, so callers check the exact
// count. On false, OUT may already be partly filled.
bool InputRecording::ReadFrameWords(const std::vector<std::string_view>& w, std::size_t first,
                                    PointerFrame& out) {
    if (w.size() < first + 3) return false;
    // Read as a number first, so that a 2 is refused instead of counting as held.
    int held = -1;
    if (!ReadNumber(w[first], held) || (held != 0 && held != 1)) return false;
    out.held = held == 1;
    return ReadNumber(w[first + 1], out.position.x) && ReadNumber(w[first + 2], out.position.y);
}

std::optional<InputRecording> InputRecording::Parse(std::string_view text,
                                                    const std::string& fileName,
                                                    std::string* error) {
    recording_text::LineReader reader(text, fileName, "input recording");
    auto fail = [&](std::string message) -> std::optional<InputRecording> {
        if (error) *error = std::move(message);
        return std::nullopt;
    };
    const std::string version = std::to_string(kVersion);
    InputRecording r;
    std::vector<std::string_view> w;

    if (!reader.Next(w))
        return fail(reader.EndError("'" + std::string(kMagic) + " " + version + "'"));
    int fileVersion = 0;
    if (w.size() != 2 || w[0] != kMagic || !ReadNumber(w[1], fileVersion))
        return fail(reader.Error("'" + std::string(kMagic) + " " + version + "'"));
    // Checked before the other header lines, so a file of another version is reported as that and
    // not as a malformed seed or step.
    if (fileVersion != kVersion)
        return fail(reader.Error("format version " + version + " (this build reads no other)"));

    if (!reader.Next(w)) return fail(reader.EndError("'seed <whole number>'"));
    if (w.size() != 2 || w[0] != "seed" || !ReadNumber(w[1], r.seed))
        return fail(reader.Error("'seed <whole number from 0 to 4294967295>'"));

    if (!reader.Next(w)) return fail(reader.EndError("'step <seconds>'"));
    if (w.size() != 2 || w[0] != "step" || !ReadNumber(w[1], r.step) || r.step <= 0)
        return fail(reader.Error("'step <seconds per frame, above 0>'"));

    if (!reader.Next(w)) return fail(reader.EndError("'screen <width> <height>'"));
    if (w.size() != 3 || w[0] != "screen" || !ReadNumber(w[1], r.screenWidth) ||
        !ReadNumber(w[2], r.screenHeight) || r.screenWidth <= 0 || r.screenHeight <= 0)
        return fail(reader.Error("'screen <width> <height>' in whole pixels above 0"));

    if (!reader.Next(w)) return fail(reader.EndError("'before <held 0 or 1> <x> <y>'"));
    if (w.size() != 4 || w[0] != "before" || !ReadFrameWords(w, 1, r.before))
        return fail(reader.Error("'before <held 0 or 1> <x> <y>'"));

    if (!reader.Next(w)) return fail(reader.EndError("'frames'"));
    if (w.size() != 1 || w[0] != "frames") return fail(reader.Error("'frames'"));

    // No frames at all is still a valid recording, but one malformed line, such as "1 120" with
    // its y missing, refuses the whole recording.
    while (reader.Next(w)) {
        PointerFrame f;
        if (w.size() != 3 || !ReadFrameWords(w, 0, f))
            return fail(reader.Error("a frame '<held 0 or 1> <x> <y>'"));
        r.frames.push_back(f);
    }
    return r;
}

std::optional<InputRecording> InputRecording::Load(const std::string& path, std::string* error) {
    std::string text, readError;
    switch (store_file::ReadWhole(path, text, readError)) {
        case store_file::ReadResult::Read:
            return Parse(text, path, error);
        case store_file::ReadResult::Missing:
            if (error) *error = "input recording '" + path + "' does not exist";
            return std::nullopt;
        case store_file::ReadResult::Bad:
        case store_file::ReadResult::Unreadable:
            break;
    }
    if (error) *error = "input recording '" + path + "' could not be read: " + readError;
    return std::nullopt;
}

// FrameLine ends its own line, so "frames" follows it without a newline in front.
std::string InputRecording::HeaderText() const {
    return std::string(kMagic) + " " + std::to_string(kVersion) + "\nseed " + std::to_string(seed) +
           "\nstep " + recording_text::FormatNumber(step) + "\nscreen " + std::to_string(screenWidth) + " " +
           std::to_string(screenHeight) + "\nbefore " + FrameLine(before) + "frames\n";
}

std::string InputRecording::FrameLine(const PointerFrame& frame) {
    return std::string(frame.held ? "1 " : "0 ") + recording_text::FormatNumber(frame.position.x) + " " +
           recording_text::FormatNumber(frame.position.y) + "\n";
}

bool InputRecorder::Open(const std::string& path, const InputRecording& header) {
    // A recorder can be opened again: the previous file is closed first, and if the new one fails,
    // file_ stays null and Write does nothing.
    Close();
    // Only a regular file is written: opening a pipe for writing would wait for a reader.
    std::string why;
    file_ = OpenRegularFileForWriting(path, false, why);
    if (!file_) {
        Log::Error("input recording '" + path + "' could not be created: " + why);
        return false;
    }
    path_ = path;
    frames_ = 0;
    const std::string text = header.HeaderText();
    std::fwrite(text.data(), 1, text.size(), file_);
    std::fflush(file_);
    return true;
}

void InputRecorder::Write(const PointerFrame& frame) {
    if (!file_) return;
    const std::string line = InputRecording::FrameLine(frame);
    bool written = std::fwrite(line.data(), 1, line.size(), file_) == line.size();
    // Flushed every frame: the recording of a run that crashes is the one worth having.
    written = std::fflush(file_) == 0 && written;
    // Counted before the check, so the message numbers frames from 1 and names the one that
    // failed.
    ++frames_;
    if (!written) {
        Log::Error("input recording '" + path_ + "': writing frame " + std::to_string(frames_) +
                   " failed; recording stopped");
        // With file_ null, later calls return at the top, so a full disk logs one error and not
        // one per frame.
        Close();
    }
}

void InputRecorder::Close() {
    if (file_) std::fclose(file_);
    // Nulling makes a second Close harmless, as when the destructor runs after a failed write.
    file_ = nullptr;
}

InputRecorder::~InputRecorder() { Close(); }

}  // namespace rm
