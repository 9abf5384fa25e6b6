/*
 * Registers the two drawing flags, whose callbacks write straight into the caller's options when
 * the command line is parsed.
 */
#include "app/window/frame_options.h"

namespace rm::app {

void AddFrameFlags(CommandLine& cl, FrameOptions& options) {
    cl.AddValue("--msaa", "N",
                "multisampling: 0, 2 or 4 samples a pixel, kept for the whole run (default: 4 on a "
                "graphics card, none on a software renderer, none after a second of frames over budget)",
                [&options](const std::string& v) {
                    // Compares text, not numbers, so "04" or "4x" is refused. A refused value
                    // leaves the option as it was, and the returned text gives the reason.
                    for (const int samples : {0, 2, 4})
                        if (v == std::to_string(samples)) {
                            options.multisamples = samples;
                            return std::string();
                        }
                    return std::string("expected 0, 2 or 4");
                });
    cl.AddSwitch("--profile-overlay", "show the frame profiler from the start (F3 shows and hides it)",
                 [&options] { options.profileOverlay = true; });
}

}  // namespace rm::app
