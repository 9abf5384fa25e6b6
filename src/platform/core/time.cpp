/*
 * Reads and tunes the current engine's clock without advancing it. While inFixedStep is set,
 * deltaTime and time give the fixed-step values, so the same call suits both kinds of update.
 */
#include "platform/core/time.h"

#include <algorithm>

#include "platform/core/engine.h"

namespace rm {

namespace {
Clock& C() { return Engine::Current().clock(); }
}  // namespace

float Time::deltaTime() { return C().inFixedStep ? C().fixedDeltaTime : C().deltaTime; }
float Time::unscaledDeltaTime() { return C().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return C().fixedDeltaTime; }
// Zero or negative input becomes 0.0001, so the step stays positive.
void Time::SetFixedDeltaTime(float seconds) { C().fixedDeltaTime = std::max(seconds, 0.0001f); }
float Time::timeScale() { return C().timeScale; }
// Unlike the steps, zero is allowed: it stops game time.
void Time::SetTimeScale(float scale) { C().timeScale = std::max(scale, 0.f); }
float Time::maximumDeltaTime() { return C().maximumDeltaTime; }
void Time::SetMaximumDeltaTime(float seconds) { C().maximumDeltaTime = std::max(seconds, 0.0001f); }
double Time::time() { return C().inFixedStep ? C().fixedTime : C().time; }
double Time::unscaledTime() { return C().unscaledTime; }
int64_t Time::frameCount() { return C().frameCount; }
bool Time::inFixedTimeStep() { return C().inFixedStep; }

}  // namespace rm
