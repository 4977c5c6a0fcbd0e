/*
 * Checks the per-frame and running counts of placeholder and missing-sprite draws when a scene is
 * rendered offscreen.
 */
#include "engine/render/SpriteDrawTally.h"

#include "SceneFixture.h"
#include "engine_sdl/OffscreenRenderer.h"

using sdltest::SceneTest;

TEST_F(SceneTest, HeadlessPlaceholderAndMissingSpriteDrawsAreCountedPerFrame) {
  BuildScene();
  engine_->Step();
  engine::OffscreenRenderer target(720, 1280);
  ASSERT_TRUE(target.ok());
  engine::SpriteDrawTally::Reset();
  target.Render();
  EXPECT_EQ(engine::SpriteDrawTally::lastFrame(), engine::SpriteDrawCounts{}) << "the scene is all art";

  AddUnartedPictures();
  engine_->Step();
  target.Render();
  // The second render tells the two counters apart: lastFrame stays at one frame's draws while
  // total doubles. The earlier all-art frame added nothing to either.
  target.Render();
  EXPECT_EQ(engine::SpriteDrawTally::lastFrame(), kUnartedDraws);
  EXPECT_EQ(engine::SpriteDrawTally::total(), (engine::SpriteDrawCounts{2 * kUnartedDraws.placeholder, 2 * kUnartedDraws.missing}));

  engine::SpriteDrawTally::Reset();
  EXPECT_EQ(engine::SpriteDrawTally::total(), engine::SpriteDrawCounts{});
  EXPECT_EQ(engine::SpriteDrawTally::lastFrame(), engine::SpriteDrawCounts{});
}
