#pragma once
#include "engine/render/RenderFrame.h"

namespace engine {

// What the backends have drawn of pictures that are not the game's art (generated placeholders,
// missing sprites), added up over the frames they rasterise, in a window or headless. A test
// resets it, draws, and expects zero.
class SpriteDrawTally {
 public:
  // A backend adds each frame it draws.
  static void Add(const SpriteDrawCounts& frame);
  // Every frame drawn since the last reset.
  static SpriteDrawCounts total();
  // The last frame drawn (none since the reset: zero).
  static SpriteDrawCounts lastFrame();
  static void Reset();

 private:
  static SpriteDrawCounts total_, lastFrame_;
};

}  // namespace engine
