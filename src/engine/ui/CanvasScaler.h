#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// Sets the scale of the canvas on its object: a constant factor, or one that fits a reference
// resolution to the screen, matching its width (0), its height (1) or in between.
class CanvasScaler : public Component {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

  ScaleMode uiScaleMode() const { return mode_; }
  void SetUiScaleMode(ScaleMode mode) { mode_ = mode; }
  Vec2 referenceResolution() const { return reference_; }
  void SetReferenceResolution(Vec2 resolution) { reference_ = resolution; }
  float matchWidthOrHeight() const { return match_; }
  void SetMatchWidthOrHeight(float match) { match_ = Clamp01(match); }
  float scaleFactor() const { return constantFactor_; }
  void SetScaleFactor(float factor) { constantFactor_ = factor; }

  // Screen pixels per canvas unit for a screen of that size.
  float FactorFor(int screenWidth, int screenHeight) const;

  // Fields: "uiScaleMode" ("ConstantPixelSize", "ScaleWithScreenSize"), "referenceResolution",
  // "matchWidthOrHeight", "scaleFactor".
  void Deserialize(const Fields& fields) override;

 private:
  ScaleMode mode_ = ScaleMode::ScaleWithScreenSize;
  Vec2 reference_{720, 1280};
  float match_ = 0;
  float constantFactor_ = 1;
};

}  // namespace engine
