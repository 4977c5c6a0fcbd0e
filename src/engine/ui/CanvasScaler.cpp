/*
 * Computes a canvas's scale for a given screen size and loads the settings behind it.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/core/Prefab.h"
#include "engine/io/JsonMath.h"

namespace engine {

float CanvasScaler::FactorFor(int screenWidth, int screenHeight) const {
  // A reference side of zero or less also takes the constant factor, which keeps the divisions
  // below valid.
  if (mode_ == ScaleMode::ConstantPixelSize || reference_.x <= 0 || reference_.y <= 0)
    return constantFactor_ > 0 ? constantFactor_ : 1.0f;
  // Blend the two fits in log space, so that halfway between a factor 2 and a factor 0.5 is 1.
  float logWidth = std::log2(static_cast<float>(screenWidth) / reference_.x);
  float logHeight = std::log2(static_cast<float>(screenHeight) / reference_.y);
  // A 1440x1280 screen against 720x1280 gives logs 1 and 0; match 0.5 yields 2^0.5, about 1.41.
  return std::exp2(logWidth + (logHeight - logWidth) * match_);
}

void CanvasScaler::Deserialize(const Fields& fields) {
  std::string mode;
  if (fields.Read("uiScaleMode", mode))
    mode_ = mode == "ConstantPixelSize" ? ScaleMode::ConstantPixelSize : ScaleMode::ScaleWithScreenSize;
  fields.Read("referenceResolution", reference_);
  if (fields.Read("matchWidthOrHeight", match_)) match_ = Clamp01(match_);
  fields.Read("scaleFactor", constantFactor_);
}

}  // namespace engine
