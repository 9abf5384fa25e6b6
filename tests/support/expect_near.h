#pragma once
// Component-wise closeness of two vectors, with the failing axis named by gtest.

#include <gtest/gtest.h>

#include "platform/math/math.h"

namespace rm::test {

inline void ExpectNear(const Vec3& a, const Vec3& b, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

}  // namespace rm::test
