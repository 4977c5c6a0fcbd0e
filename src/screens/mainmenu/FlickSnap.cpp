/*
 * Remembers where and when a drag began, then at its end picks a page and asks the pager to
 * animate to it. Touch is switched off for the length of the jump and afterwards put back to the
 * state seen at the start of the drag.
 */
#include "screens/mainmenu/FlickSnap.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Time.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RecyclingScroller.h"
#include "screens/mainmenu/MainScrollerController.h"

namespace qb {

void FlickSnap::Deserialize(const engine::Fields& fields) {
  if (engine::GameObject* list = fields.ObjectRef("scroller")) scroller = list->GetComponent<engine::RecyclingScroller>();
  mainScrollerController = fields.ComponentRef<MainScrollerController>("mainScrollerController");
  int ease = static_cast<int>(snapTweenType);
  // The default is replaced only if the field was read.
  if (fields.Read("snapTweenType", ease)) snapTweenType = static_cast<engine::Ease>(ease);
  fields.Read("snapTweenTime", snapTweenTime);
  fields.Read("fastTime", fastTime);
  fields.Read("fastSpace", fastSpace);
  fields.Read("normalSpace", normalSpace);
  fields.Read("screenSpace", screenSpace);
}

void FlickSnap::OnBeginDrag(engine::PointerEventData& data) {
  // A drag begun during a running snap is never marked as dragging, so OnEndDrag ignores it too.
  if (!scroller || scroller->IsTweening()) return;
  isTouch = !mainScrollerController || mainScrollerController->IsTouchEnable();
  _isDragging = true;
  _dragStartPosition = data.position;
  startTime = engine::Time::unscaledTime();
  float page = width + static_cast<float>(screenSpace);
  // The cast drops the fraction: with a width of 1080 and a spacing of 120, position 2500 gives
  // page 2.
  _currentIndex = page > 0 ? static_cast<int>(scroller->ScrollPosition() / page) : -1;
}

int FlickSnap::TargetPage(int current, float dx, float t) const {
  bool flick = t < fastTime;
  // A finger moving right shows the page on the left.
  if (dx > normalSpace || (flick && dx > fastSpace)) return std::max(current - 1, 0);
  // The upper bound is one past the last page; OnEndDrag clamps it. With the default limits,
  // moving 3 pixels turns the page in 0.1 seconds but not in 0.5.
  if (dx < -normalSpace || (flick && dx < -fastSpace)) return std::min(current + 1, MaxDataElements);
  return current;
}

void FlickSnap::OnEndDrag(engine::PointerEventData& data) {
  if (!_isDragging) return;
  _isDragging = false;
  MainScrollerController* pager = mainScrollerController.Get();
  if (pager) pager->SetTouchEnable(false);
  float dx = data.position.x - _dragStartPosition.x;
  float t = static_cast<float>(engine::Time::unscaledTime() - startTime);
  int target = TargetPage(_currentIndex, dx, t);
  bool touch = isTouch;
  if (target == -1 || !pager) {
    if (pager) pager->SetTouchEnable(touch);
    return;
  }
  // The inner max keeps the upper bound from falling below the lower one when there are no pages,
  // which std::clamp does not allow.
  target = std::clamp(target, 0, std::max(MaxDataElements - 1, 0));
  engine::Handle<MainScrollerController> owner(pager);
  bool jumping = pager->JumpToDataIndex(target, snapTweenType, snapTweenTime, false, [owner, touch] {
    if (owner) owner->SetTouchEnable(touch);
  });
  // Without a jump, touch has to be given back here.
  if (!jumping) pager->SetTouchEnable(touch);
}

}  // namespace qb
