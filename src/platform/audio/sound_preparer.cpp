/*
 * Outside the browser, one thread walks its own list of clips in order, calling Samples on each
 * and looking at stop_ before the next.
 */
#include "platform/audio/sound_preparer.h"

namespace rm {

SoundPreparer::SoundPreparer(std::vector<std::shared_ptr<const AudioClip>> clips) {
#ifdef __EMSCRIPTEN__
    (void)clips;
#else
    worker_ = std::thread([this, clips = std::move(clips)] {
        for (const std::shared_ptr<const AudioClip>& clip : clips) {
            if (stop_.load(std::memory_order_relaxed)) return;
            clip->Samples();
        }
    });
#endif
}

SoundPreparer::~SoundPreparer() {
    stop_.store(true, std::memory_order_relaxed);
    // The thread reads stop_ through this, so it has to end before the members are destroyed.
    if (worker_.joinable()) worker_.join();
}

void SoundPreparer::Wait() {
    if (worker_.joinable()) worker_.join();
}

}  // namespace rm
