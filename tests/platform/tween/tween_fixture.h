#pragma once
// A headless engine with a few transforms to tween, and helpers to run frames and compare.

#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tween_system.h"
#include "platform/tween/value_tweens.h"
#include "support/engine_fixture.h"

namespace rm::test {

inline void ExpectVecNear(const Vec3& actual, const Vec3& expected, float tol = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
    EXPECT_NEAR(actual.z, expected.z, tol);
}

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
