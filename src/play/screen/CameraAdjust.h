#pragma once
#include <cstdint>

#include "engine/core/Component.h"

namespace qb {

// Fits a camera to the screen: the design width always fills the screen width, so a screen
// taller than 9:16 shows more height and a wider one keeps the design height. It acts once,
// when it is created (made in code or copied from a scene template).
class CameraAdjust : public engine::Component {
 public:
  // The height factor for a screen of these pixels: (design width / w x h, rounded half to
  // even) / design height when the screen is taller than the design, else 1.
  static float HeightFactor(int width, int height, int designWidth = 720, int designHeight = 1280);

  // Sets the camera's orthographic size (or field of view) for the current screen.
  void RefreshAdjust();

  // Fields: "mDesignWidth_", "mDesignHeight_", "mAutoSetDefaultFOV_", "mDefaultFOV",
  // "mDefaultOrthographicSize".
  void Deserialize(const engine::Fields& fields) override;

  int32_t mDesignWidth_ = 720;
  int32_t mDesignHeight_ = 1280;
  bool mAutoSetDefaultFOV_ = true;
  float mDefaultFOV = 40;
  float mDefaultOrthographicSize = 2;
  int32_t mLastScreenWidth_ = 0;
  int32_t mLastScreenHeight_ = 0;

 protected:
  void Awake() override;

 private:
  // 2 atan(half the design height / |z|), the angle under which the design height fills the view
  // from the camera's distance.
  void ComputeDefaultFOV();
};

}  // namespace qb
