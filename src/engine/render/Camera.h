#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// An orthographic view of the world onto the whole screen. The camera looks along +z from its
// position; orthographicSize is half the height it shows, in world units; the width follows the
// screen's shape. Screen points count pixels from the bottom-left corner, y up; their z is the
// distance in front of the camera. Cameras draw in depth order, each the objects whose layer is
// in its culling mask. A camera that is not orthographic is drawn as an orthographic one of the
// same size (the game's cameras are orthographic; the field of view is kept for the game).
class Camera : public Component {
 public:
  enum class ClearFlags { SolidColor, Depth, Nothing };

  // The first enabled camera tagged "MainCamera", else the first enabled camera; nullptr when
  // there is none.
  static Camera* main();
  // A new main camera for a scene made in code: object "Main Camera", tagged "MainCamera", ten
  // units in front of the plane it looks at.
  static Camera* CreateMain();
  // Enabled cameras in the order they were enabled.
  static const std::vector<Camera*>& allCameras();

  bool orthographic() const { return orthographic_; }
  void SetOrthographic(bool orthographic) { orthographic_ = orthographic; }
  float orthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float size) { orthographicSize_ = size; }
  float fieldOfView() const { return fieldOfView_; }
  void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
  float depth() const { return depth_; }
  void SetDepth(float depth) { depth_ = depth; }
  Color backgroundColor() const { return backgroundColor_; }
  void SetBackgroundColor(Color color) { backgroundColor_ = color; }
  ClearFlags clearFlags() const { return clearFlags_; }
  void SetClearFlags(ClearFlags flags) { clearFlags_ = flags; }
  uint32_t cullingMask() const { return cullingMask_; }
  void SetCullingMask(uint32_t mask) { cullingMask_ = mask; }

  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;

  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  // World to target pixels (origin top-left, y down), what drawing uses.
  Mat4 WorldToPixelsMatrix() const;

  // Fields: "orthographic", "orthographicSize", "fieldOfView", "depth", "backgroundColor",
  // "clearFlags" ("SolidColor", "Depth", "Nothing"), "cullingMask" (a number or layer names).
  void Deserialize(const Fields& fields) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // The camera's own frame (no scale; x right, y up, z forward) to the world, and back.
  Mat4 ViewToWorld() const;
  Mat4 WorldToView() const { return ViewToWorld().Inverse(); }

  bool orthographic_ = true;
  float orthographicSize_ = 6.4f;  // the design height, 12.8 units
  float fieldOfView_ = 60.0f;
  float depth_ = 0;
  Color backgroundColor_{0.1f, 0.1f, 0.15f, 1};
  ClearFlags clearFlags_ = ClearFlags::SolidColor;
  uint32_t cullingMask_ = ~0u;
};

}  // namespace engine
