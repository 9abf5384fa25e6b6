#pragma once
// How the window chooses its multisampling when no --msaa number is given. On a graphics card
// 4x smooths the edges for next to nothing; on a software renderer (the GL renderer's name says
// so) the samples are most of a frame, so it draws without them. And whatever it chose, it gives
// the samples up once frames have run over their budget for a whole second: smooth edges are not
// worth a game that stutters. Frames within the budget start the count again, and a gap too
// long to be a frame (a level loading, a paused game that stopped drawing, a hidden window) is
// no frame at all, so neither a single slow frame nor a pause ever turns them off.

#include <string_view>

namespace rm::app {

/// True when RENDERER (GL_RENDERER's text) names a renderer that draws on the processor:
/// llvmpipe, softpipe, swrast, SwiftShader (also under ANGLE), Apple's and Microsoft's.
bool IsSoftwareRenderer(std::string_view renderer);

inline constexpr int kCardMultisamples = 4;

/// Samples a pixel the window asks for by itself: 4 on a graphics card, 0 on a software renderer.
int AutomaticMultisamples(std::string_view renderer);

class MultisampleBudget {
public:
    /// BUDGET_SECONDS: the frame time the game aims at (1/60 s); a frame counts as over it when
    /// it takes more than kTolerance times that.
    explicit MultisampleBudget(double budgetSeconds) : budget_(budgetSeconds) {}

    static constexpr double kTolerance = 1.15;
    static constexpr double kPatienceSeconds = 1.0;
    /// Longer than this between two frames is a pause or a load, not a slow frame.
    static constexpr double kPauseSeconds = 0.25;

    /// Notes a frame that took SECONDS of real time; true, once, when multisampling should go.
    bool Note(double seconds);

private:
    double budget_;
    double over_ = 0;  // real seconds of frames in a row over the budget
    bool spent_ = false;
};

}  // namespace rm::app
