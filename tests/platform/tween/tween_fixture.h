#pragma once
// A headless engine with a few transforms to tween, and helpers to run frames and compare.

#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tween_system.h"
#include "platform/tween/value_tweens.h"
#include "support/engine_fixture.h"
#include "support/expect_near.h"

namespace rm::test {

class TweenTest : public EngineTest {
protected:
    Transform& NewTransform(const char* name = "item", Transform* parent = nullptr) {
        return GameObject::Create(name, parent)->transform();
    }
    /// Runs frames of 1/60 s until SECONDS have passed (by the frame count, so no drift).
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }
    TweenSystem& tweens() { return TweenSystem::Get(); }
};

}  // namespace rm::test
