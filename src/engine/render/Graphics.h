#pragma once
#include "engine/render/RenderFrame.h"

namespace engine {

// Builds the frame a backend draws, from the loaded scenes as they are now, at the screen's
// size. Nothing is collected unless a backend asks (a window every frame, a screenshot once),
// so headless runs without a screenshot spend nothing on drawing.
//
// Order: the target is cleared to black; each enabled camera in depth order clears (by its
// clear flags) and draws the world renderers on the layers of its culling mask together with
// the canvases it shows, sorted by SortKey; overlay canvases come last, by sorting layer and
// order. Graphics under a RectMask2D are clipped to it (a clip command before them) and left out
// when it hides them whole.
class Graphics {
 public:
  static void CollectFrame(RenderFrame& frame);
};

}  // namespace engine
