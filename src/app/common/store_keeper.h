#pragma once
// StoreKeeper: the engine system that writes the preference store out at once whenever a scene
// has loaded, so what the last scene stored never waits on the write-behind interval.

#include "platform/core/engine.h"
#include "platform/core/event.h"

namespace rm::app {

class StoreKeeper : public EngineSystem {
public:
    StoreKeeper();

private:
    Subscription flushOnLoad_;
};

}  // namespace rm::app
