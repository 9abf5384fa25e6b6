#pragma once
// CountingSound: a sound event for tests that plays nothing and counts its plays and who they
// were for.

#include "foundation/audio_event.h"

namespace rm::test {

class CountingSound : public AudioEvent {
public:
    const char* TypeName() const override { return "CountingSound"; }
    void Play(rm::AudioSource&, rm::Component* host) override {
        ++plays;
        lastHost = host;
    }
    int plays = 0;
    rm::Component* lastHost = nullptr;
};

}  // namespace rm::test
