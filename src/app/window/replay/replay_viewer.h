#pragma once
// railmag --replay FILE [--verify] [--from FRAME|SECONDS]: a recorded session played in the
// window at the pace it was played. Space pauses and goes on, the right arrow plays one frame,
// + and - change the speed (1/4x to 8x), S writes the frame on screen to a PNG, Escape or closing
// the window ends it. The player's finger is drawn where it was. The game hears nothing of the
// desktop meanwhile: input, screen size and pauses all come from the recording, so the replay
// ends in the recorded state exactly as a headless one does (and says so, or where it departs).

#include <string>

#include "app/common/content_setup.h"
#include "app/common/run_options.h"
#include "app/common/session_setup.h"

namespace rm::app {

/// Exit codes as the headless replay's (0 matches, 1 departs, 2 unreadable, 3 other content), and
/// 4 with no display. FROM: "" to start at the first frame, else a frame number or "12.5s".
int RunReplayViewer(const SessionOptions& session, ContentOptions& content, RunOptions& run,
                    const std::string& from, const char* argv0);

}  // namespace rm::app
