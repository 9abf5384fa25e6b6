#pragma once
// railmag-headless --replay FILE [--verify]: plays a recorded session again as fast as it runs,
// printing the same scene, panel and analytics lines as the recorded run and, at the end, its
// state digest and whether it matches the recording's.

#include "app/common/content_setup.h"
#include "app/common/run_options.h"
#include "app/common/session_setup.h"

namespace rm::app {

/// Exit codes: 0 the replay matches the recording; 1 it departs (or ends elsewhere); 2 the
/// recording is unreadable, its tuning refused or the data directory unusable; 3 the content
/// differs from the recording's or is refused, or a scene would not load; 6 the store could not
/// be saved (or could not be read, so the replay played in memory). ARGV0 helps find the content when --content does not name it.
int RunReplay(const SessionOptions& session, ContentOptions& content, RunOptions& run, const char* argv0);

}  // namespace rm::app
