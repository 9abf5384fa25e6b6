#pragma once
// A fresh headless engine per test, with the log kept off stderr and captured for checks, and the
// game's models and sound recipes registered as the programs register them at start-up.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "look/look.h"

namespace rm::test {

class EngineTest : public ::testing::Test {
protected:
    EngineTest() {
        look::RegisterLook();
        Log::SetEcho(false);
        Random::InitState(1234);
    }
    ~EngineTest() override { Log::SetEcho(true); }

    /// One frame of STEP real seconds (60 fps by default).
    void Frame(double step = 1.0 / 60.0) { engine.Step(step); }
    void Frames(int n, double step = 1.0 / 60.0) { engine.RunFrames(n, step); }
    Scene& scene() { return SceneManager::GetActiveScene(); }

    LogCapture log;
    Engine engine;
};

/// Records the lifecycle hooks it receives, as "name:Hook", into a shared journal.
class Journal {
public:
    void Add(std::string line) { lines.push_back(std::move(line)); }
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
    std::vector<std::string> lines;
};

}  // namespace rm::test
