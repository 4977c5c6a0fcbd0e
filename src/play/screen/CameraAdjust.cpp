/*
 * Scales a camera's view by one height factor worked out from the screen's pixels. Awake runs the
 * adjustment once, and RefreshAdjust recomputes the default angle before applying the factor, so
 * code that changes the screen size or the fields must call it again.
 */
#include "play/screen/CameraAdjust.h"

#include <cmath>

#include "engine/core/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace qb {

float CameraAdjust::HeightFactor(int width, int height, int designWidth, int designHeight) {
  // Both values are divisors below; a factor of 1 keeps the default view.
  if (width <= 0 || designHeight <= 0) return 1;
  // Compared and scaled in whole numbers first, so that 9:16 itself and exact halves stay exact.
  bool taller = static_cast<int64_t>(height) * designWidth > static_cast<int64_t>(designHeight) * width;
  // A 1080 x 2400 screen against 720 x 1280 is taller (1728000 > 1382400), so c is 720 * 2400 /
  // 1080 = 1600 and the factor 1.25. At 1080 x 1920 the products are equal and the factor is 1.
  double c = taller ? std::nearbyint(static_cast<double>(designWidth) * height / width) : designHeight;
  return static_cast<float>(c / designHeight);
}

void CameraAdjust::Awake() {
  ComputeDefaultFOV();
  mLastScreenWidth_ = engine::Screen::width();
  mLastScreenHeight_ = engine::Screen::height();
  RefreshAdjust();
}

void CameraAdjust::ComputeDefaultFOV() {
  engine::Camera* camera = gameObject()->GetComponent<engine::Camera>();
  if (!mAutoSetDefaultFOV_ || !camera) return;
  float distance = std::fabs(transform()->position().z);
  // At z = 0 there is no angle to derive, so mDefaultFOV keeps its value.
  if (distance == 0) return;
  // For a design height of 1280 the half height is 6.4; from a distance of 10 that gives 2 *
  // atan(0.64), about 65.2 degrees. The last factor turns radians into degrees.
  mDefaultFOV = 2 * std::atan(static_cast<float>(mDesignHeight_) * 0.01f * 0.5f / distance) * 57.29578f;
}

void CameraAdjust::RefreshAdjust() {
  ComputeDefaultFOV();
  engine::Camera* camera = gameObject()->GetComponent<engine::Camera>();
  if (!camera) return;
  float factor = HeightFactor(engine::Screen::width(), engine::Screen::height(), mDesignWidth_, mDesignHeight_);
  if (camera->orthographic()) {
    camera->SetOrthographicSize(factor * mDefaultOrthographicSize);
  } else {
    camera->SetFieldOfView(factor * mDefaultFOV);
  }
}

void CameraAdjust::Deserialize(const engine::Fields& fields) {
  Component::Deserialize(fields);
  fields.Read("mDesignWidth_", mDesignWidth_);
  fields.Read("mDesignHeight_", mDesignHeight_);
  fields.Read("mAutoSetDefaultFOV_", mAutoSetDefaultFOV_);
  fields.Read("mDefaultFOV", mDefaultFOV);
  fields.Read("mDefaultOrthographicSize", mDefaultOrthographicSize);
}

}  // namespace qb
