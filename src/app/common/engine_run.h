#pragma once
// What a run owns once its preference store is open, torn down in reverse of its making: the
// engine first (the scene's last readers, its panels, store what they hold as they go), then the
// store, closed and written. However the run ends, early or at its last frame, that order holds.

#include <memory>
#include <string>

#include "platform/core/engine.h"

namespace rm::app {

/// The store PrepareRun opened, closed when this goes (quietly: a run cut short by an error has
/// said why already); Close says whether the progress reached the disk.
class OpenStore {
public:
    OpenStore() = default;
    ~OpenStore();
    OpenStore(const OpenStore&) = delete;
    OpenStore& operator=(const OpenStore&) = delete;

    /// Closes the store now: CODE, or 6 after "PROGRAM: progress could not be saved" on stderr
    /// when a save failed or the store could not be read and so played in memory.
    int Close(int code, const std::string& program);

private:
    bool closed_ = false;
};

/// A run's engine on the store it plays on.
class EngineRun {
public:
    /// PROGRAM starts the line a failed save writes. The store must be open.
    explicit EngineRun(std::string program);
    EngineRun(const EngineRun&) = delete;
    EngineRun& operator=(const EngineRun&) = delete;

    Engine& engine() { return *engine_; }
    /// Ends the run: the engine torn down, then the store closed. CODE, 5 when CODE is 0 and a
    /// --profile file could not be written whole, or 6 as OpenStore::Close.
    int Finish(int code);

private:
    std::string program_;
    OpenStore store_;  // made first, so it goes last
    std::unique_ptr<Engine> engine_;
};

}  // namespace rm::app
