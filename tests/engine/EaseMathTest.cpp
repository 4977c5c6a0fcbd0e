/*
 * Checks the table that ties each ease kind to its stored number and its formula, and the
 * fallbacks for numbers outside the tables. One loop walks all kinds and compares the number in
 * both directions, then the dispatch in Evaluate against the formula called directly.
 */
#include "engine/tween/EaseMath.h"

#include <gtest/gtest.h>

#include <iterator>

#include "engine/tween/TweenKinds.h"

using engine::Ease;
using engine::EaseMath;

TEST(EaseMathTest, EveryEaseKindHasItsNumberAndItsFormula) {
  // The numbers are stored in data documents: they never move.
  struct Case {
    // One row per ease kind. The formula is a plain function pointer, so only functions and
    // lambdas without captures fit.
    Ease ease;
    int number;
    float (*formula)(float);
  };
  // The elastic formulas take a period as well, so these wrappers fix it to the shared constant
  // and give them the one-argument shape of the table.
  auto elasticIn = [](float t) { return EaseMath::ElasticIn(t, EaseMath::kElasticPeriod); };
  auto elasticOut = [](float t) { return EaseMath::ElasticOut(t, EaseMath::kElasticPeriod); };
  auto elasticInOut = [](float t) { return EaseMath::ElasticInOut(t, EaseMath::kElasticPeriod); };
  const Case cases[] = {
      {Ease::Linear, 0, [](float t) { return t; }},
      {Ease::InSine, 1, EaseMath::SineIn},        {Ease::OutSine, 2, EaseMath::SineOut},
      {Ease::InOutSine, 3, EaseMath::SineInOut},  {Ease::InQuad, 4, EaseMath::QuadIn},
      {Ease::OutQuad, 5, EaseMath::QuadOut},      {Ease::InOutQuad, 6, EaseMath::QuadInOut},
      {Ease::InCubic, 7, EaseMath::CubicIn},      {Ease::OutCubic, 8, EaseMath::CubicOut},
      {Ease::InOutCubic, 9, EaseMath::CubicInOut}, {Ease::InQuart, 10, EaseMath::QuartIn},
      {Ease::OutQuart, 11, EaseMath::QuartOut},   {Ease::InOutQuart, 12, EaseMath::QuartInOut},
      {Ease::InQuint, 13, EaseMath::QuintIn},     {Ease::OutQuint, 14, EaseMath::QuintOut},
      {Ease::InOutQuint, 15, EaseMath::QuintInOut}, {Ease::InExpo, 16, EaseMath::ExpoIn},
      {Ease::OutExpo, 17, EaseMath::ExpoOut},     {Ease::InOutExpo, 18, EaseMath::ExpoInOut},
      {Ease::InCirc, 19, EaseMath::CircIn},       {Ease::OutCirc, 20, EaseMath::CircOut},
      {Ease::InOutCirc, 21, EaseMath::CircInOut}, {Ease::InElastic, 22, elasticIn},
      {Ease::OutElastic, 23, elasticOut},         {Ease::InOutElastic, 24, elasticInOut},
      {Ease::InBack, 25, EaseMath::BackIn},       {Ease::OutBack, 26, EaseMath::BackOut},
      {Ease::InOutBack, 27, EaseMath::BackInOut}, {Ease::InBounce, 28, EaseMath::BounceIn},
      {Ease::OutBounce, 29, EaseMath::BounceOut}, {Ease::InOutBounce, 30, EaseMath::BounceInOut},
  };
  // Adding a kind without a row here fails at once, before the loop could pass over it.
  ASSERT_EQ(std::size(cases), static_cast<size_t>(engine::kEaseCount));
  for (const auto& c : cases) {
    EXPECT_EQ(static_cast<int>(c.ease), c.number);
    EXPECT_EQ(engine::EaseFromNumber(c.number), c.ease);
    // Equality is exact because both sides should run the same formula. The samples lie on both
    // sides of 0.5 and on it, so both halves of the in-out kinds are covered.
    for (float t : {0.1f, 0.35f, 0.5f, 0.8f}) EXPECT_EQ(EaseMath::Evaluate(c.ease, t), c.formula(t)) << c.number << " at " << t;
    // a tween starts and ends exactly on its values, even where the formula misses its ends
    EXPECT_EQ(EaseMath::Evaluate(c.ease, 0), 0) << c.number;
    EXPECT_EQ(EaseMath::Evaluate(c.ease, 1), 1) << c.number;
  }
}

// The bounds are tried right at the edge: -1 and kEaseCount are the nearest numbers outside the
// ease table, and 3 is the first one past the loop types.
TEST(EaseMathTest, StoredNumbersOutsideTheTablesFallBack) {
  EXPECT_EQ(engine::EaseFromNumber(-1), engine::kDefaultEase);
  EXPECT_EQ(engine::EaseFromNumber(engine::kEaseCount), engine::kDefaultEase);
  EXPECT_EQ(engine::LoopTypeFromNumber(0), engine::LoopType::Restart);
  EXPECT_EQ(engine::LoopTypeFromNumber(1), engine::LoopType::Yoyo);
  EXPECT_EQ(engine::LoopTypeFromNumber(2), engine::LoopType::Incremental);
  EXPECT_EQ(engine::LoopTypeFromNumber(3), engine::LoopType::Restart);
}
