#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/ICanvasRaycastFilter.h"

namespace qb {

// The touch filter of the full-screen tutorial mask: while enabled, touches inside one screen
// rectangle (edges included) pass through the mask to the control beneath.
class UI_RayIgnore : public engine::Component, public engine::ICanvasRaycastFilter {
 public:
  bool IsRaycastLocationValid(engine::Vec2 screenPoint, const engine::Camera* eventCamera) const override;
  // Opens the rectangle now, or after dt seconds of real time (a paused game still opens it),
  // then calls cb.
  void SetNotIgnoreScreenZone(float l, float r, float t, float b, float dt, std::function<void()> cb);
  void SetEnable(bool e) { enable = e; }
  bool IsEnable() const { return enable; }

  float left = 0, right = 0, top = 0, bottom = 0;

 private:
  void OpenZone(float l, float r, float t, float b, std::function<void()> cb);

  bool enable = false;
  std::function<void()> mCallBack_;
};

}  // namespace qb
