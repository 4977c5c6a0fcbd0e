/*
 * Tracks the enabled cameras and converts between world space, screen points and target pixels.
 * OnEnable and OnDisable maintain one shared list, from which main picks. The conversions share
 * one mapping: the unscaled pose gives the view frame, orthographicSize half its height, and
 * aspect stretches that to half its width. Screen size is read anew on each call, so results
 * follow a resize.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/io/JsonMath.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {
// Built on first use, so it is ready whatever order other statics are constructed in. The pointers
// are not owned.
std::vector<Camera*>& Enabled() {
  static std::vector<Camera*> cameras;
  return cameras;
}
}  // namespace

Camera* Camera::main() {
  const auto& all = Enabled();
  for (Camera* c : all)
    if (c->gameObject()->CompareTag("MainCamera")) return c;
  return all.empty() ? nullptr : all.front();
}

Camera* Camera::CreateMain() {
  auto* camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
  camera->gameObject()->SetTag("MainCamera");
  camera->transform()->SetPosition({0, 0, -10});
  return camera;
}

// This is the live list: enabling or disabling a camera while looping over it invalidates the
// loop's iterators.
const std::vector<Camera*>& Camera::allCameras() { return Enabled(); }

void Camera::OnEnable() { Enabled().push_back(this); }

void Camera::OnDisable() {
  auto& all = Enabled();
  // Keeps the order of the remaining cameras, on which the fallback in main depends.
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }
float Camera::aspect() const { return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()); }

Mat4 Camera::ViewToWorld() const {
  const Transform* t = transform();
  // The object's scale is left out, otherwise scaling the camera's object would change how much of
  // the world it shows.
  return Mat4::TRS(t->position(), t->rotation(), {1, 1, 1});
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  Vec3 v = WorldToView().MultiplyPoint(world);
  float halfH = orthographicSize_, halfW = orthographicSize_ * aspect();
  float w = static_cast<float>(pixelWidth()), h = static_cast<float>(pixelHeight());
  // View coordinates from -half to +half become 0 to the screen size. With size 6.4 on a screen
  // 720 high, v.y = 3.2 gives (0.5 + 1) * 0.5 * 720 = 540. The depth stays in world units.
  return {(v.x / halfW + 1) * 0.5f * w, (v.y / halfH + 1) * 0.5f * h, v.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  float halfH = orthographicSize_, halfW = orthographicSize_ * aspect();
  float w = static_cast<float>(pixelWidth()), h = static_cast<float>(pixelHeight());
  // The exact inverse of WorldToScreenPoint: y = 540 of 720 comes back as 0.5 * 6.4 = 3.2. The two
  // must change together.
  Vec3 v{(screen.x / w * 2 - 1) * halfW, (screen.y / h * 2 - 1) * halfH, screen.z};
  return ViewToWorld().MultiplyPoint(v);
}

Mat4 Camera::WorldToPixelsMatrix() const {
  float w = static_cast<float>(pixelWidth()), h = static_cast<float>(pixelHeight());
  float halfH = orthographicSize_, halfW = orthographicSize_ * aspect();
  Mat4 toPixels;
  toPixels.m[0][0] = w / (2 * halfW);
  // Negative because target rows run downwards. With size 6.4 and height 720 the scale is -56.25,
  // so view y 3.2 lands at -180 + 360 = 180 from the top, the same place as screen y 540.
  toPixels.m[1][1] = -h / (2 * halfH);
  toPixels.m[3][0] = w / 2;
  toPixels.m[3][1] = h / 2;
  return toPixels * WorldToView();
}

void Camera::Deserialize(const Fields& fields) {
  fields.Read("orthographic", orthographic_);
  fields.Read("orthographicSize", orthographicSize_);
  fields.Read("fieldOfView", fieldOfView_);
  fields.Read("depth", depth_);
  fields.Read("backgroundColor", backgroundColor_);
  std::string flags;
  // An absent field keeps the current setting, while an unrecognised string selects SolidColor.
  if (fields.Read("clearFlags", flags))
    clearFlags_ = flags == "Depth" ? ClearFlags::Depth : flags == "Nothing" ? ClearFlags::Nothing : ClearFlags::SolidColor;
  if (fields.Has("cullingMask")) {
    const auto& mask = fields.Json().at("cullingMask");
    if (mask.is_array()) {
      // Starts from no layers, since the default has every bit set and would swallow the names. An
      // empty list therefore leaves the mask at 0.
      cullingMask_ = 0;
      for (const auto& name : mask)
        if (name.is_string()) cullingMask_ |= Layers::GetMask(name.get<std::string>());
    } else {
      fields.Read("cullingMask", cullingMask_);
    }
  }
}

}  // namespace engine
