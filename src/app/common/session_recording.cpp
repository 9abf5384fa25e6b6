/*
 * Turns the text of a recording into a SessionRecording and back. Parse makes one SessionParser
 * pass over the text: header lines in a fixed order, then body lines whose meaning depends on how
 * many frames came before them. Text writes the same order from the struct, merging frames, events
 * and checks by frame number. Reader and writer spell out the format separately, so a change to a
 * line must be made in both.
 */
#include "app/common/session_recording.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/core/json_nesting.h"
#include "platform/core/regular_file.h"
#include "platform/input/input_recording.h"
#include "platform/input/recording_text.h"

namespace rm::app {

namespace {

using recording_text::FormatNumber;
using recording_text::LineReader;
using recording_text::ReadNumber;
using Words = std::vector<std::string_view>;

constexpr std::string_view kMagic = "railmag-session";
constexpr double kMaxStep = 3600;  // a frame's real step, in seconds, beyond which a file is wrong

// JSON text on one line, or nullopt when TEXT is not a JSON object (or nests too deep to be
// written out again).
std::optional<std::string> CompactObject(std::string_view text) {
    if (!JsonTooDeepAt(text).empty()) return std::nullopt;
    const nlohmann::ordered_json doc = nlohmann::ordered_json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
    return doc.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// Reads six numbers from word FIRST on and accepts nothing after them: for 'screen 540 960 0 0 540
// 960' FIRST is 1 and the line must have 1 + 6 = 7 words. Width and height must lie from 1 to
// 65536. OUT changes only on success.
bool ReadScreen(const Words& w, std::size_t first, SessionScreen& out) {
    if (w.size() != first + 6) return false;
    SessionScreen s;
    const bool read = ReadNumber(w[first], s.width) && ReadNumber(w[first + 1], s.height) &&
                      ReadNumber(w[first + 2], s.safe.x) && ReadNumber(w[first + 3], s.safe.y) &&
                      ReadNumber(w[first + 4], s.safe.width) && ReadNumber(w[first + 5], s.safe.height);
    if (!read || s.width <= 0 || s.height <= 0 || s.width > 65536 || s.height > 65536) return false;
    out = s;
    return true;
}

std::string ScreenWords(const SessionScreen& s) {
    return std::to_string(s.width) + " " + std::to_string(s.height) + " " + FormatNumber(s.safe.x) + " " +
           FormatNumber(s.safe.y) + " " + FormatNumber(s.safe.width) + " " + FormatNumber(s.safe.height);
}

std::string TuningText(const std::vector<std::string>& tuning) {
    if (tuning.empty()) return "none";
    return nlohmann::json(tuning).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Each switch is added with a space in front and the first space is cut off at the end: ' dev-page
// recording-overlay' becomes 'dev-page recording-overlay'. With no switch set the text is 'none',
// since the parser refuses a bare 'switches'.
std::string SwitchesText(const SessionRecording& r) {
    std::string text;
    if (r.devPage) text += " dev-page";
    if (r.recordingOverlay) text += " recording-overlay";
    return text.empty() ? "none" : text.substr(1);
}

// The file's bytes, from a regular file only: a pipe or a device would block or never end.
bool ReadRecordingFile(const std::string& path, std::string& text, std::string& error) {
    const std::string name = "recording '" + path + "'";
    std::string why;
    switch (ReadRegularFile(path, text, why, SessionRecording::kMaxFileBytes)) {
        case FileRead::Read: return true;
        case FileRead::Missing: error = name + " does not exist"; return false;
        // The message is chosen by the wording of WHY, so the texts compared here must stay in
        // step with those ReadRegularFile gives. EISDIR is what read reports for a folder.
        case FileRead::Bad:
        case FileRead::Unreadable:
            // A folder, a pipe or a device: nothing a recording can be.
            error = why == "not a regular file" || why == "read failed: " + std::string(std::strerror(EISDIR))
                        ? name + " is not a regular file"
                        : name + " could not be read: " + why;
            return false;
    }
    return false;
}

// Parses one recording, once: Run moves the result out of r_. Lines are taken strictly in order
// through reader_, their words land in w_, and the methods fill r_ as they go. The first fault
// stops the parse with its message in error_, and the half-filled r_ is not handed out.
class SessionParser {
public:
    SessionParser(std::string_view text, const std::string& fileName)
        : reader_(text, fileName, "recording") {}

    std::optional<SessionRecording> Run(std::string& error) {
        if (!Header() || !Body()) {
            error = error_;
            return std::nullopt;
        }
        return std::move(r_);
    }

private:
    bool Fail(std::string message) {
        error_ = std::move(message);
        return false;
    }
    // True when the current line's JSON value (its words from the second on) nests within the
    // limit; false, with the reason, when it nests too deep to be read.
    bool ShallowValue() {
        const std::string_view value = reader_.Rest(w_, 1);
        const std::size_t at = JsonTooDeepOffset(value);
        if (at == std::string_view::npos) return true;
        // The column counts from the line's first word, starting at 1: in a 'store' line with one
        // space the value starts 6 bytes in, so an offset of 100 gives column 6 + 100 + 1 = 107.
        because_ = "its arrays and objects are nested more than " + std::to_string(kMaxJsonNesting) +
                   " deep (at column " + std::to_string(value.data() - w_[0].data() + at + 1) + ")";
        return false;
    }
    // The next line must be KEY followed by what READ accepts; EXPECTED describes it.
    template <class Read>
    bool Line(std::string_view key, const std::string& expected, Read read) {
        if (!reader_.Next(w_)) return Fail(reader_.EndError(expected));
        return ThisLine(key, expected, read);
    }
    // The line read last must be KEY followed by what READ accepts.
    template <class Read>
    bool ThisLine(std::string_view key, const std::string& expected, Read read) {
        // The key is compared first, so READ does not run on a line of another kind. A READ that
        // knows more than EXPECTED says leaves it in because_, which is added to the message.
        if (w_[0] != key || !read())
            return Fail(reader_.Error(expected) + (because_.empty() ? "" : "; " + because_));
        return true;
    }

    bool Header() {
        const std::string magic = std::string(kMagic) + " " + std::to_string(SessionRecording::kVersion);
        // Only the key and the word count are tested here; the version is read next, so that
        // 'railmag-session 2' gets the message about versions instead of the general one.
        if (!Line(kMagic, "'" + magic + "'", [&] { return w_.size() == 2; })) return false;
        int version = 0;
        if (!ReadNumber(w_[1], version) || version != SessionRecording::kVersion)
            return Fail(reader_.Error("'" + magic + "' (this build reads no other version)"));
        // The program that made it, where it says (recordings made before it did still play).
        const std::string buildLine = "'build <name>'";
        // The program line is optional, so a line is read before its kind is known. If it is the
        // program, another is read; either way w_ then holds the line that must be 'build', which
        // is why ThisLine follows and not Line.
        if (!reader_.Next(w_)) return Fail(reader_.EndError(buildLine));
        if (w_[0] == "program") {
            r_.program = std::string(reader_.Rest(w_, 1));
            if (r_.program.empty()) return Fail(reader_.Error("'program <name> <version>'"));
            if (!reader_.Next(w_)) return Fail(reader_.EndError(buildLine));
        }
        // The chain fixes the order of the header lines. It stops at the first that fails, so
        // error_ keeps that line's message and no later line is read.
        return ThisLine("build", buildLine,
                    [&] {
                        r_.build = w_.size() == 2 ? std::string(w_[1]) : "";
                        return !r_.build.empty();
                    }) &&
               Line("content", "'content <16 hex digits>'",
                    [&] {
                        const auto d = w_.size() == 2 ? ParseDigest(w_[1]) : std::nullopt;
                        r_.content = d.value_or(0);
                        return d.has_value();
                    }) &&
               Line("seed", "'seed <whole number from 0 to 4294967295>'",
                    [&] { return w_.size() == 2 && ReadNumber(w_[1], r_.seed); }) &&
               Line("screen", "'screen <width> <height> <safe x> <safe y> <safe width> <safe height>'",
                    [&] { return ReadScreen(w_, 1, r_.screen); }) &&
               Line("analytics", "'analytics on' or 'analytics off'",
                    [&] {
                        r_.analytics = w_.size() == 2 && w_[1] == "on";
                        return w_.size() == 2 && (w_[1] == "on" || w_[1] == "off");
                    }) &&
               Line("remote", "'remote <a JSON object>' or 'remote none'",
                    [&] {
                        if (w_.size() == 2 && w_[1] == "none") return true;
                        // Asked first although CompactObject refuses deep values too:
                        // CompactObject gives no reason, while this puts the depth limit and the
                        // column in because_.
                        if (!ShallowValue()) return false;
                        const auto json = CompactObject(reader_.Rest(w_, 1));
                        r_.remoteConfig = json.value_or("");
                        return json.has_value();
                    }) &&
               Line("store", "'store <the store's values as its file holds them>'",
                    [&] {
                        return ShallowValue() && store_format::Decode(reader_.Rest(w_, 1), r_.store, because_);
                    }) &&
               Line("tuning", "'tuning <a JSON array of KEY=VALUE texts>' or 'tuning none'",
                    [&] {
                        if (w_.size() == 2 && w_[1] == "none") return true;
                        if (!ShallowValue()) return false;
                        const nlohmann::json list = nlohmann::json::parse(reader_.Rest(w_, 1), nullptr, false);
                        if (list.is_discarded() || !list.is_array() || list.empty()) return false;
                        for (const auto& item : list) {
                            if (!item.is_string()) return false;
                            r_.tuning.push_back(item.get<std::string>());
                        }
                        return true;
                    }) &&
               Line("switches", "'switches' and any of 'dev-page', 'recording-overlay', or 'switches none'",
                    [&] {
                        if (w_.size() == 2 && w_[1] == "none") return true;
                        for (std::size_t i = 1; i < w_.size(); ++i) {
                            if (w_[i] == "dev-page") r_.devPage = true;
                            else if (w_[i] == "recording-overlay") r_.recordingOverlay = true;
                            else return false;
                        }
                        return w_.size() > 1;
                    }) &&
               Line("checks", "'checks <frames between state digests, 1 or more>'",
                    [&] { return w_.size() == 2 && ReadNumber(w_[1], r_.checkEvery) && r_.checkEvery > 0; }) &&
               Line("before", "'before <held 0 or 1> <x> <y>'",
                    [&] { return w_.size() == 4 && InputRecording::ReadFrameWords(w_, 1, r_.before); }) &&
               Line("frames", "'frames'", [&] { return w_.size() == 1; });
    }

    // Reads to the end of the text. Lines are sorted by their first word, and whatever is no known
    // keyword is tried as a frame line, so a misspelt keyword is reported as a bad frame. A
    // missing 'end' is accepted and leaves r_.end empty.
    bool Body() {
        while (reader_.Next(w_)) {
            // Frames read so far, which is also the last frame's number. An event belongs to the
            // frame after it and a check to the frame before it: after frame 2, 'pause 1' gets
            // beforeFrame 3, while a check must say 2.
            const int64_t last = static_cast<int64_t>(r_.frames.size());
            if (r_.end) return Fail(reader_.Error("nothing after the 'end' line"));
            const std::string_view kind = w_[0];
            if (kind == "screen" || kind == "pause") {
                SessionEvent e;
                e.beforeFrame = last + 1;
                if (kind == "screen") {
                    e.kind = SessionEvent::Kind::Screen;
                    if (!ReadScreen(w_, 1, e.screen))
                        return Fail(reader_.Error("'screen <width> <height> <safe x> <safe y> <safe width> <safe height>'"));
                } else {
                    e.kind = SessionEvent::Kind::Pause;
                    if (w_.size() != 2 || (w_[1] != "0" && w_[1] != "1"))
                        return Fail(reader_.Error("'pause 1' (paused) or 'pause 0' (resumed)"));
                    e.paused = w_[1] == "1";
                }
                r_.events.push_back(e);
            } else if (kind == "text" || kind == "backspace" || kind == "key") {
                SessionEvent e;
                e.beforeFrame = last + 1;
                e.kind = SessionEvent::Kind::Key;
                const auto key = ReadKeyInputWords(reader_.Rest(w_, 0));
                if (!key) return Fail(reader_.Error("'text <a JSON string>', 'backspace', 'key submit' or 'key cancel'"));
                e.key = *key;
                r_.events.push_back(e);
            } else if (kind == "check") {
                if (!Check(last)) return false;
            } else if (kind == "changed" || kind == "gone") {
                if (!Change(last)) return false;
            } else if (kind == "end") {
                SessionRecording::End end;
                const auto digest = w_.size() == 3 ? ParseDigest(w_[2]) : std::nullopt;
                if (!digest || !ReadNumber(w_[1], end.frames) || end.frames != last)
                    return Fail(reader_.Error("'end " + std::to_string(last) + " <state digest, 16 hex digits>'"));
                end.digest = *digest;
                r_.end = end;
            } else if (!Frame(last)) {
                return false;
            }
        }
        return true;
    }

    // The number repeats what the line's place already tells and serves as a check: with 2 frames
    // read only 3 is accepted, so a lost or doubled line is found where it happens. Shape, number
    // and step are tested in turn to give each its own message.
    bool Frame(int64_t last) {
        const std::string next = std::to_string(last + 1);
        const std::string expected = "frame " + next + ": '" + next + " <step in seconds> <held 0 or 1> <x> <y>'";
        int64_t number = 0;
        SessionFrame f;
        if (w_.size() != 5 || !ReadNumber(w_[0], number) || !ReadNumber(w_[1], f.step) ||
            !InputRecording::ReadFrameWords(w_, 2, f.pointer))
            return Fail(reader_.Error(expected));
        if (number != last + 1) return Fail(reader_.Error(expected + " (frames go in order from 1)"));
        if (f.step < 0 || f.step > kMaxStep)
            return Fail(reader_.Error(expected + " with a step from 0 to " + FormatNumber(kMaxStep) + " s"));
        r_.frames.push_back(f);
        return true;
    }

    bool Check(int64_t last) {
        const std::string expected = "'check " + std::to_string(last) + " <state digest, 16 hex digits>'";
        int64_t frame = 0;
        const auto digest = w_.size() == 3 ? ParseDigest(w_[2]) : std::nullopt;
        if (!digest || !ReadNumber(w_[1], frame)) return Fail(reader_.Error(expected));
        // A check names the frame just read, cannot come before the first frame, and is taken once
        // per frame. Text relies on the rising order this keeps in r_.checks.
        if (frame != last || last == 0 || (!r_.checks.empty() && r_.checks.back().frame >= frame))
            return Fail(reader_.Error(expected + ", once after the frame it checks"));
        r_.checks.push_back({frame, *digest, {}, {}});
        return true;
    }

    // Adds a part to the newest check. The test compares frame numbers, so once another frame line
    // has been read, 'changed' and 'gone' are refused until the next check.
    bool Change(int64_t last) {
        if (r_.checks.empty() || r_.checks.back().frame != last)
            return Fail(reader_.Error("a frame line: 'changed' and 'gone' follow a 'check' line"));
        SessionCheck& check = r_.checks.back();
        if (w_[0] == "gone") {
            if (w_.size() < 2) return Fail(reader_.Error("'gone <part>'"));
            // Part names can hold spaces, as in 'Canvas/GamePlayPanel/Coin Text', so the name is
            // the whole rest of the line and has to come last on it.
            check.gone.emplace_back(reader_.Rest(w_, 1));
            return true;
        }
        const auto hash = w_.size() >= 3 ? ParseDigest(w_[1]) : std::nullopt;
        if (!hash) return Fail(reader_.Error("'changed <16 hex digits> <part>'"));
        check.changed.push_back({std::string(reader_.Rest(w_, 2)), *hash});
        return true;
    }

    LineReader reader_;
    Words w_;
    SessionRecording r_;
    std::string error_;
    std::string because_;  // why a line's value was refused, when "expected ..." alone would not say
};

}  // namespace

std::optional<SessionRecording> SessionRecording::Parse(std::string_view text, const std::string& fileName,
                                                        std::string& error) {
    return SessionParser(text, fileName).Run(error);
}

std::optional<SessionRecording> SessionRecording::Load(const std::string& path, std::string& error) {
    std::string text;
    if (!ReadRecordingFile(path, text, error)) return std::nullopt;
    return Parse(text, path, error);
}

// Merges three lists with one cursor each, so events and checks must be in frame order already, as
// Parse gives them; an event out of order would be written late, before a frame it does not belong
// to.
std::string SessionRecording::Text() const {
    std::string text = HeaderText();
    std::size_t event = 0, check = 0;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const auto number = static_cast<int64_t>(i) + 1;
        for (; event < events.size() && events[event].beforeFrame <= number; ++event) text += EventLine(events[event]);
        text += FrameLine(number, frames[i]);
        for (; check < checks.size() && checks[check].frame <= number; ++check) text += CheckText(checks[check]);
    }
    // What came after the last frame (a pause, say, as the window closed) is kept too.
    for (; event < events.size(); ++event) text += EventLine(events[event]);
    if (end) text += EndLine(*end);
    return text;
}

// The lines must come in the order Header reads them. The program line is left out when empty,
// because the parser refuses one without a name. A remoteConfig that is no JSON object is written
// as 'none'.
std::string SessionRecording::HeaderText() const {
    const std::string storeText = CompactObject(store_format::Encode(store)).value_or("{}");
    return std::string(kMagic) + " " + std::to_string(kVersion) + "\n" +
           (program.empty() ? std::string() : "program " + program + "\n") + "build " + build + "\ncontent " +
           FormatDigest(content) + "\nseed " + std::to_string(seed) + "\nscreen " + ScreenWords(screen) +
           "\nanalytics " + (analytics ? "on" : "off") + "\nremote " +
           (remoteConfig.empty() ? std::string("none") : CompactObject(remoteConfig).value_or("none")) +
           "\nstore " + storeText + "\ntuning " + TuningText(tuning) + "\nswitches " + SwitchesText(*this) +
           "\nchecks " + std::to_string(checkEvery) + "\nbefore " +
           InputRecording::FrameLine(before) + "frames\n";
}

std::string SessionRecording::FrameLine(int64_t number, const SessionFrame& frame) {
    return std::to_string(number) + " " + FormatNumber(frame.step) + " " + InputRecording::FrameLine(frame.pointer);
}

// beforeFrame is not written: the line's place among the frame lines carries it, so a caller must
// write the event before that frame's line.
std::string SessionRecording::EventLine(const SessionEvent& e) {
    if (e.kind == SessionEvent::Kind::Screen) return "screen " + ScreenWords(e.screen) + "\n";
    if (e.kind == SessionEvent::Kind::Key) return KeyInputWords(e.key) + "\n";
    return e.paused ? "pause 1\n" : "pause 0\n";
}

// The check line goes first, since the parser attaches 'changed' and 'gone' lines to the check
// read last. A check without changes is a single line.
std::string SessionRecording::CheckText(const SessionCheck& check) {
    std::string text = "check " + std::to_string(check.frame) + " " + FormatDigest(check.digest) + "\n";
    for (const StatePart& part : check.changed) text += "changed " + FormatDigest(part.hash) + " " + part.key + "\n";
    for (const std::string& key : check.gone) text += "gone " + key + "\n";
    return text;
}

std::string SessionRecording::EndLine(const End& end) {
    return "end " + std::to_string(end.frames) + " " + FormatDigest(end.digest) + "\n";
}

}  // namespace rm::app
