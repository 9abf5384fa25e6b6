#pragma once
// SoundPreparer: makes the samples of deferred clips on a worker thread, so that a front end with
// a sound device has its effects and music ready before they are first played, without the
// synthesis holding up start-up. A clip a device asks for before the worker reaches it is made
// there and then (the worker skips it); one the worker is making, the device waits for.
// Stopping (or destroying the preparer) lets the clip in hand finish and skips the rest.
//
// In the browser, where the game runs on one thread, nothing is made ahead: each clip is made
// when it is first played.

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace rm {

class SoundPreparer {
public:
    explicit SoundPreparer(std::vector<std::shared_ptr<const AudioClip>> clips);
    ~SoundPreparer();
    SoundPreparer(const SoundPreparer&) = delete;
    SoundPreparer& operator=(const SoundPreparer&) = delete;

    /// Waits until every clip given is made (tests, benchmarks).
    void Wait();

private:
    std::atomic<bool> stop_{false};
    std::thread worker_;
};

}  // namespace rm
