/*
 * Checks that text measuring and rendering through the shared font object agree with each other. A
 * rendered surface should be about as wide as the measured text, and it belongs to the caller, who
 * frees it.
 */
#include "engine_sdl/TtfFonts.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

using engine::TextAlignment;
using engine::TtfFonts;

TEST(TtfFontsTest, MeasuresLinesWithTheRealFont) {
  const TtfFonts& fonts = TtfFonts::Instance();
  engine::Vec2 one = fonts.Measure("Score", 40);
  EXPECT_GT(one.x, 40);
  EXPECT_GT(one.y, 40);
  engine::Vec2 two = fonts.Measure("Score\nBest", 40);
  // The widest line sets the width, so the shorter second line adds only height.
  EXPECT_FLOAT_EQ(two.x, one.x);
  EXPECT_FLOAT_EQ(two.y, 2 * one.y);
  EXPECT_GT(fonts.Measure("Счёт Ωμέγα", 40).x, 0);  // Cyrillic and Greek are in the font
  EXPECT_LT(fonts.Measure("ii", 40).x, fonts.Measure("WW", 40).x);
}

TEST(TtfFontsTest, EmptyTextMeasuresNothingAndRendersNoImage) {
  const TtfFonts& fonts = TtfFonts::Instance();
  EXPECT_EQ(fonts.Measure("", 40), (engine::Vec2{0, 0}));
  EXPECT_EQ(fonts.Render("", 40, TextAlignment::Left), nullptr);
  SDL_Surface* s = fonts.Render("Go", 40, TextAlignment::Center);
  ASSERT_NE(s, nullptr);
  EXPECT_NEAR(s->w, fonts.Measure("Go", 40).x, 2);
  SDL_FreeSurface(s);
}
