#include "engine/render/Sprite.h"

#include <gtest/gtest.h>

using engine::Sprite;

TEST(SpriteTest, BordersAreClampedToTheRectangle) {
  struct Case {
    Sprite::Border given, kept;
  } cases[] = {
      {{10, 5, 10, 5}, {10, 5, 10, 5}},     // fits
      {{-3, -1, 4, 2}, {0, 0, 4, 2}},       // no side below zero
      {{30, 4, 30, 4}, {30, 4, 10, 4}},     // the far side takes what the near one leaves
      {{50, 25, 0, 0}, {40, 20, 0, 0}},     // one side alone wider than the sprite
      {{0, 0, 0, 0}, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    Sprite sprite("s", nullptr, {0, 0, 40, 20}, {0.5f, 0.5f}, 100, c.given);
    EXPECT_EQ(sprite.border(), c.kept) << c.given.left << "," << c.given.bottom << "," << c.given.right << ","
                                       << c.given.top;
    EXPECT_EQ(sprite.HasBorder(), !c.kept.IsZero());
  }
}
