/*
 * Checks the easing curves as plain functions of a progress from 0 to 1. A table covers the curves
 * without parameters at 0, 0.5 and 1; separate tests cover the joins of the bounce stages and the
 * elastic curves, which also take a period.
 */
#include "scene/actions/ease/VoEaseMath.h"

#include <gtest/gtest.h>

#include <cmath>

using qb::VoEaseMath;

namespace {
// One row of the table: a curve and its expected values at progress 0, 0.5 and 1.
struct CurveCase {
  const char* name;
  float (*curve)(float);
  float at0, atHalf, at1;
};
}  // namespace

TEST(VoEaseMathTest, CurvesHitTheirEndpointsAndMidpoints) {
  const CurveCase cases[] = {
      {"QuadIn", VoEaseMath::QuadIn, 0, 0.25f, 1},
      {"QuadOut", VoEaseMath::QuadOut, 0, 0.75f, 1},
      {"QuadInOut", VoEaseMath::QuadInOut, 0, 0.5f, 1},
      {"CubicIn", VoEaseMath::CubicIn, 0, 0.125f, 1},
      {"CubicOut", VoEaseMath::CubicOut, 0, 0.875f, 1},
      {"CubicInOut", VoEaseMath::CubicInOut, 0, 0.5f, 1},
      {"QuartIn", VoEaseMath::QuartIn, 0, 0.0625f, 1},
      {"QuartOut", VoEaseMath::QuartOut, 0, 0.9375f, 1},
      {"QuartInOut", VoEaseMath::QuartInOut, 0, 0.5f, 1},
      {"QuintIn", VoEaseMath::QuintIn, 0, 0.03125f, 1},
      {"QuintOut", VoEaseMath::QuintOut, 0, 0.96875f, 1},
      {"QuintInOut", VoEaseMath::QuintInOut, 0, 0.5f, 1},
      {"SineIn", VoEaseMath::SineIn, 0, 1 - std::sqrt(0.5f), 1},
      {"SineOut", VoEaseMath::SineOut, 0, std::sqrt(0.5f), 1},
      {"SineInOut", VoEaseMath::SineInOut, 0, 0.5f, 1},
      {"CircIn", VoEaseMath::CircIn, 0, 1 - std::sqrt(0.75f), 1},
      {"CircOut", VoEaseMath::CircOut, 0, std::sqrt(0.75f), 1},
      {"CircInOut", VoEaseMath::CircInOut, 0, 0.5f, 1},
      // the exponential ease-in ends 0.1 % short; the in-out misses both ends by 2^-11
      {"ExpoIn", VoEaseMath::ExpoIn, 0, 0.03125f - 0.001f, 0.999f},
      {"ExpoOut", VoEaseMath::ExpoOut, 0, 0.96875f, 1},
      {"ExpoInOut", VoEaseMath::ExpoInOut, 1 / 2048.0f, 0.5f, 1 - 1 / 2048.0f},
      // back overshoots: below 0 on the way in, above 1 on the way out
      {"BackIn", VoEaseMath::BackIn, 0, -0.0876975f, 1},
      {"BackOut", VoEaseMath::BackOut, 0, 1.0876975f, 1},
      {"BackInOut", VoEaseMath::BackInOut, 0, 0.5f, 1},
      {"BounceIn", VoEaseMath::BounceIn, 0, 0.234375f, 1},
      {"BounceOut", VoEaseMath::BounceOut, 0, 0.765625f, 1},
      {"BounceInOut", VoEaseMath::BounceInOut, 0, 0.5f, 1},
  };
  // The name is added to the trace because all rows share the same three checks. The tolerance of
  // 1e-6 is far below the 0.001 by which the exponential ease-in ends short, so such offsets have
  // to stand in the table.
  for (const CurveCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(c.curve(0), c.at0, 1e-6f);
    EXPECT_NEAR(c.curve(0.5f), c.atHalf, 1e-6f);
    EXPECT_NEAR(c.curve(1), c.at1, 1e-6f);
  }
}

// The bounce is put together from parabolas that take over at these three points. Values just
// before and just after each point must agree, or the motion would jump.
TEST(VoEaseMathTest, BounceStagesMeetAtTheirThresholds) {
  for (float t : {1 / 2.75f, 2 / 2.75f, 2.5f / 2.75f}) {
    SCOPED_TRACE(t);
    EXPECT_NEAR(VoEaseMath::BounceTime(t - 1e-6f), VoEaseMath::BounceTime(t + 1e-6f), 1e-4f);
  }
  // The first stage is 7.5625 t², and 7.5625 is 2.75², so it reaches exactly 1 at t = 1 / 2.75.
  EXPECT_NEAR(VoEaseMath::BounceTime(1 / 2.75f), 1.0f, 1e-5f);
}

TEST(VoEaseMathTest, ElasticCurvesKeepTheirEndsAndSwingAroundThem) {
  for (auto curve : {VoEaseMath::ElasticIn, VoEaseMath::ElasticOut, VoEaseMath::ElasticInOut}) {
    // The ends are compared exactly, since the decaying sine alone would leave a small remainder
    // there.
    EXPECT_EQ(curve(0, 0.3f), 0);
    EXPECT_EQ(curve(1, 0.3f), 1);
  }
  // At half time the amplitude is 2^-5 = 0.03125 and the sine is 0.5 for a period of 0.3, which
  // gives 0.015625 below 0 on the way in and the same amount above 1 on the way out.
  EXPECT_NEAR(VoEaseMath::ElasticIn(0.5f, 0.3f), -0.015625f, 1e-5f);
  EXPECT_NEAR(VoEaseMath::ElasticOut(0.5f, 0.3f), 1.015625f, 1e-5f);
  EXPECT_NEAR(VoEaseMath::ElasticInOut(0.5f, 0.3f), 0.5f, 1e-5f);
}

TEST(VoEaseMathTest, ElasticPeriodZeroIsTakenAsTheDefaultOfTheInOutCurve) {
  // a period of 0 would divide by zero; every elastic curve uses 0.45 then
  for (auto curve : {VoEaseMath::ElasticIn, VoEaseMath::ElasticOut, VoEaseMath::ElasticInOut}) {
    EXPECT_TRUE(std::isfinite(curve(0.3f, 0)));
    // Exact equality holds because the period is replaced before the formula runs, so both calls
    // compute the same thing.
    EXPECT_EQ(curve(0.3f, 0), curve(0.3f, 0.45f));
  }
}
