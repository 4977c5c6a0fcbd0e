/*
 * Each frame, projects the followed control through the canvas camera into a hole, then moves this
 * object, the hint object and the filter's touch rectangle to it. Init must come first to supply
 * the targets and the delay. The visuals follow from the first frame, but the rectangle is left
 * alone until the delay has run out.
 */
#include "corelib/tutor/UI_TudorTouchZoneFollow.h"

#include "corelib/tutor/UI_RayIgnore.h"
#include "corelib/tutor/UI_TutorHole.h"
#include "corelib/tutor/UI_TutorLayer.h"
#include "engine/core/Time.h"

namespace qb {

void UI_TudorTouchZoneFollow::Init(UI_TutorLayer* l, engine::RectTransform* rt, engine::Canvas* wc, engine::GameObject* so, float dt,
                                   std::function<void()> ac) {
  mUI_TutorLayer_ = l;
  mDestControlRT_ = rt;
  mWorldCanvas_ = wc;
  mShowObject_ = so;
  mSetIgnoreZoneDelayTime_ = dt;
  mAfterIgnoreZoneTimeAction_ = std::move(ac);
  // With a dt of 0 or less the rectangle opens in the first Update and ac is not called; it
  // belongs to the delayed path.
  mWillDelayCallAction_ = dt > 0;
}

void UI_TudorTouchZoneFollow::Update() {
  UI_TutorLayer* layer = mUI_TutorLayer_.Get();
  engine::RectTransform* control = mDestControlRT_.Get();
  engine::Canvas* canvas = mWorldCanvas_.Get();
  engine::Camera* camera = canvas ? canvas->worldCamera() : nullptr;
  // Returning here also holds the countdown, so the delay runs only while layer, control and
  // camera all exist.
  if (!layer || !control || !camera) return;
  UI_TutorHole hole = UI_TutorHole::Of(*control, *camera);
  transform()->SetLocalPosition(UI_TutorHole::InLayer(*layer, hole.cx(), hole.cy(), hole.z0));
  if (auto* shown = mShowObject_.Get()) shown->transform()->SetPosition(transform()->position());
  UI_RayIgnore* filter = layer->RayIgnore();
  if (!filter) return;
  if (mWillDelayCallAction_) {
    mSetIgnoreZoneDelayTime_ -= engine::Time::unscaledDeltaTime();
    if (mSetIgnoreZoneDelayTime_ > 0) return;
    mWillDelayCallAction_ = false;
    // The delay was counted here, so 0 is passed and the rectangle opens at the control's current
    // place, not where it was when the wait began.
    filter->SetNotIgnoreScreenZone(hole.x0, hole.x3, hole.y1, hole.y0, 0, mAfterIgnoreZoneTimeAction_);
    return;
  }
  // No callback this time, so the action runs once. The call also enables the filter again each
  // frame, which undoes a SetEnable(false) made in between.
  filter->SetNotIgnoreScreenZone(hole.x0, hole.x3, hole.y1, hole.y0, 0, nullptr);
}

}  // namespace qb
