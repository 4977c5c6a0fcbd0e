/*
 * Decides whether the mask takes a touch, by testing it against a rectangle that OpenZone stores,
 * at once or after a wait.
 */
#include "corelib/tutor/UI_RayIgnore.h"

#include "engine/core/Routine.h"

namespace qb {

bool UI_RayIgnore::IsRaycastLocationValid(engine::Vec2 p, const engine::Camera*) const {
  // False lets the touch through. The test needs left <= right and bottom <= top; with a pair
  // swapped no point is inside and the mask takes every touch.
  return !(enable && left <= p.x && p.x <= right && bottom <= p.y && p.y <= top);
}

void UI_RayIgnore::SetNotIgnoreScreenZone(float l, float r, float t, float b, float dt, std::function<void()> cb) {
  if (dt <= 0) {
    OpenZone(l, r, t, b, std::move(cb));
    return;
  }
  // The lambda captures nothing and gets its values as parameters: those are copied into the
  // coroutine's frame, while captures would vanish with the temporary lambda before the wait ends.
  StartRoutine([](UI_RayIgnore* self, float l, float r, float t, float b, float dt, std::function<void()> cb) -> engine::Routine {
    co_await engine::Wait::RealSeconds(dt);
    self->OpenZone(l, r, t, b, std::move(cb));
  }(this, l, r, t, b, dt, std::move(cb)));
}

void UI_RayIgnore::OpenZone(float l, float r, float t, float b, std::function<void()> cb) {
  mCallBack_ = std::move(cb);
  enable = true;
  left = l;
  right = r;
  top = t;
  bottom = b;
  // Called last, so the callback already finds the rectangle open.
  if (mCallBack_) mCallBack_();
}

}  // namespace qb
