#include "platform/audio/sound_preparer.h"

namespace rm {

SoundPreparer::SoundPreparer(std::vector<std::shared_ptr<const AudioClip>> clips) {
#ifdef __EMSCRIPTEN__
    (void)clips;
#else
    worker_ = std::jthread([clips = std::move(clips)](std::stop_token stop) {
        for (const std::shared_ptr<const AudioClip>& clip : clips) {
            if (stop.stop_requested()) return;
            clip->Samples();
        }
    });
#endif
}

SoundPreparer::~SoundPreparer() {
    if (worker_.joinable()) worker_.request_stop();
}

void SoundPreparer::Wait() {
    if (worker_.joinable()) worker_.join();
}

}  // namespace rm
