#pragma once

namespace qb {

// The play scene's screen measures in world units: the 7.2 x 12.8 design screen and the height
// the main camera shows. The visible measures are taken when first read and again at every Init
// (each start of the play scene).
class Display {
 public:
  static constexpr float design_width = 7.2f;
  static constexpr float design_height = 12.8f;
  static constexpr float design_half_width = design_width / 2;
  static constexpr float design_half_height = design_height / 2;

  // Takes the visible height from the main camera (twice its orthographic size); a scene
  // without a camera keeps the design height.
  static void Init();
  static float visible_height();
  static float visible_half_height() { return visible_height() / 2; }

 private:
  static float& VisibleHeight();
};

}  // namespace qb
