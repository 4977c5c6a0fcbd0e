/*
 * Turns a short, still press into a single OnClick.
 */
#include "corelib/tutor/UI_TutorClick.h"

#include "engine/ui/PointerEventData.h"

namespace qb {

void UI_TutorClick::OnPointerClick(engine::PointerEventData& data) {
  engine::Vec2 moved = data.position - PointDownPos_;
  // Compares squares to avoid a root: a move of 6 by 8 gives 100 and is already refused.
  if (moved.x * moved.x + moved.y * moved.y >= 100 || mEventUsed) return;
  mEventUsed = true;
  OnClick.Invoke();
}

}  // namespace qb
