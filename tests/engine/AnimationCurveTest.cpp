/*
 * Checks keyed curves from both ends: built in code and sampled, and parsed from JSON, where a bad
 * document gives no curve but a message. A key reads as time, value, incoming slope, outgoing
 * slope.
 */
#include "engine/tween/AnimationCurve.h"

#include <gtest/gtest.h>

#include <string>

using engine::AnimationCurve;

TEST(AnimationCurveTest, KeysJoinByTheirTangentsAndHoldBeyondTheEnds) {
  // flat keys give the smooth step; sloped keys follow their slopes
  AnimationCurve flat({{0, 0, 0, 0}, {1, 1, 0, 0}});
  AnimationCurve sloped({{0, 0, 0, 2}, {1, 1, 0, 0}, {3, 1, 0, 0}});
  AnimationCurve line = AnimationCurve::Linear(1, 2, 3, 6);
  EXPECT_FLOAT_EQ(flat.Evaluate(0.5f), 0.5f);
  // The smooth step 3t² - 2t³ at 0.25: 0.1875 - 0.03125 = 0.15625.
  EXPECT_FLOAT_EQ(flat.Evaluate(0.25f), 0.15625f);
  // Half way, the end values give 0.5, and the first key's outgoing slope of 2 adds 0.125 times
  // the one-second span.
  EXPECT_FLOAT_EQ(sloped.Evaluate(0.5f), 0.5f + 0.125f * 2);
  EXPECT_FLOAT_EQ(sloped.Evaluate(2), 1);
  EXPECT_NEAR(line.Evaluate(2.5f), 5, 1e-5f);
  EXPECT_FLOAT_EQ(line.Evaluate(-4), 2);
  EXPECT_FLOAT_EQ(line.Evaluate(9), 6);
  // A quarter of the span from 1 to 3 is time 1.5, where the line from 2 to 6 has reached 3.
  EXPECT_NEAR(line.EvaluateNormalised(0.25f), 3, 1e-5f);
  EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0);
}

TEST(AnimationCurveTest, DocumentsGiveCurvesOrNameTheBadKey) {
  std::string error;
  auto curve = AnimationCurve::FromJson(nlohmann::json::parse("[[0, 0], [0.5, 1, 2, -2], [1, 0]]"), error);
  ASSERT_TRUE(curve);
  ASSERT_EQ(curve->keys().size(), 3u);
  EXPECT_EQ(curve->keys()[1].outTangent, -2);
  EXPECT_FLOAT_EQ(curve->Evaluate(0.5f), 1);
  struct Case {
    const char* document;
    const char* error;
  };
  const Case cases[] = {
      {R"({"keys": []})", "expected an array of keys"},
      {"[[0, 0], [1]]", "[1]: expected [time, value]"},
      {R"([[0, 0], [1, "high"]])", "[1][1]: expected a finite number"},
      {"[[1, 0], [0.5, 1]]", "[1]: times must not decrease"},
  };
  for (const auto& c : cases) {
    error.clear();
    EXPECT_FALSE(AnimationCurve::FromJson(nlohmann::json::parse(c.document), error)) << c.document;
    // Matches only the start of the message, so more detail may follow it.
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
  }
}
