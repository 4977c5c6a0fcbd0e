#pragma once
#include <gtest/gtest.h>

#include "engine/core/Math.h"

namespace enginetest {

// Every component of a within tolerance of b's.
inline void ExpectNear(engine::Vec2 a, engine::Vec2 b, float tolerance) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
}

inline void ExpectNear(engine::Vec3 a, engine::Vec3 b, float tolerance) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

}  // namespace enginetest
