#pragma once
// The window's flags for how it draws its frames and what it tells of them: --msaa N and
// --profile-overlay. (--profile FILE, which both programs take, is one of the run's flags.)

#include "app/common/command_line.h"
#include "app/window/sdl_window.h"

namespace rm::app {

struct FrameOptions {
    int multisamples = WindowConfig::kAutomatic;  // --msaa; kAutomatic: the window chooses
    bool profileOverlay = false;                  // the profiler's overlay from the first frame
};

/// Adds --msaa and --profile-overlay to CL, writing into OPTIONS (which must outlive the parse).
void AddFrameFlags(CommandLine& cl, FrameOptions& options);

}  // namespace rm::app
