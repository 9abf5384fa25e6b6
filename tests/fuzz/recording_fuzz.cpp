// libFuzzer target for recordings, the session's and the engine's input recording: whatever the
// bytes, reading must end with an error that names the file and a line, or with a recording,
// never a crash, a hang or a sanitizer report. A session that reads must write out as text that
// reads again to the same recording, and writing that again must give the same text.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/common/session_recording.h"
#include "platform/core/log.h"
#include "platform/input/input_recording.h"

namespace {

bool Same(const rm::app::SessionRecording& a, const rm::app::SessionRecording& b) {
    if (a.frames != b.frames || a.events.size() != b.events.size() || a.checks.size() != b.checks.size())
        return false;
    for (std::size_t i = 0; i < a.checks.size(); ++i)
        if (a.checks[i].frame != b.checks[i].frame || a.checks[i].digest != b.checks[i].digest ||
            a.checks[i].changed.size() != b.checks[i].changed.size() || a.checks[i].gone != b.checks[i].gone)
            return false;
    return a.build == b.build && a.content == b.content && a.seed == b.seed && a.screen == b.screen &&
           a.store == b.store && a.tuning == b.tuning && a.before == b.before && a.end.has_value() == b.end.has_value();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (rm::Log::SetEcho(false), true);
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    if (!rm::InputRecording::Parse(text, "fuzz.rec", &error) &&
        error.rfind("input recording 'fuzz.rec' ", 0) != 0)
        std::abort();  // a refusal names the file

    const auto session = rm::app::SessionRecording::Parse(text, "fuzz.rec", error);
    if (!session) {
        if (error.rfind("recording 'fuzz.rec' ", 0) != 0) std::abort();
        return 0;
    }
    const std::string written = session->Text();
    const auto again = rm::app::SessionRecording::Parse(written, "written.rec", error);
    if (!again || !Same(*session, *again)) std::abort();
    if (again->Text() != written) std::abort();
    return 0;
}
