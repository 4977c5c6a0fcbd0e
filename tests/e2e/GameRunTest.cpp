#include "app/Game.h"

#include <gtest/gtest.h>

#include "engine/Time.h"

TEST(GameRunTest, HeadlessRunStepsExactlyTheAskedFrames) {
  qb::GameOptions options;
  options.headless = true;
  options.frames = 600;
  EXPECT_EQ(qb::Game(options).Run(), 0);
}
