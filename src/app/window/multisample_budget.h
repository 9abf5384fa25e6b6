#pragma once
// MultisampleBudget: when the window chose its multisampling itself (no --msaa), it gives it up
// once frames have run over their budget for a whole second: smooth edges are not worth a game
// that stutters. Frames within the budget start the count again, so a single slow frame (a
// level loading) never turns it off.

namespace rm::app {

class MultisampleBudget {
public:
    /// BUDGET_SECONDS: the frame time the game aims at (1/60 s); a frame counts as over it when
    /// it takes more than kTolerance times that.
    explicit MultisampleBudget(double budgetSeconds) : budget_(budgetSeconds) {}

    static constexpr double kTolerance = 1.15;
    static constexpr double kPatienceSeconds = 1.0;

    /// Notes a frame that took SECONDS of real time; true, once, when multisampling should go.
    bool Note(double seconds);

private:
    double budget_;
    double over_ = 0;  // real seconds of frames in a row over the budget
    bool spent_ = false;
};

}  // namespace rm::app
