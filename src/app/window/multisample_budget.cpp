/*
 * Sums the seconds of consecutive slow frames; at a 1/60 s budget, four 0.25 s frames in a row
 * trip it.
 */
#include "app/window/multisample_budget.h"

namespace rm::app {

bool MultisampleBudget::Note(double seconds) {
    if (spent_) return false;
    if (!(seconds > budget_ * kTolerance)) {
        over_ = 0;
        return false;
    }
    over_ += seconds;
    if (over_ < kPatienceSeconds) return false;
    spent_ = true;
    return true;
}

}  // namespace rm::app
