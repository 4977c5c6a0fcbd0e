/*
 * Copies sorting layer and order from one canvas to another at start. A source at order 10 with
 * mChangeValue_ 1 puts the target at 11, and with the sync flag set the window manager is handed
 * 12.
 */
#include "corelib/window/UI_CanvasSortingLayerOption.h"

#include "corelib/window/UI_Manager.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Canvas.h"

namespace qb {

void UI_CanvasSortingLayerOption::Start() {
  // Without an assigned target the canvas on the same object is used.
  engine::Canvas* target = mTargetCanvas_ ? mTargetCanvas_.Get() : GetComponent<engine::Canvas>();
  engine::Canvas* source = mSrcCanvas_.Get();
  if (!target || !source) return;
  target->SetSortingLayerName(source->sortingLayerName());
  target->SetSortingOrder(source->sortingOrder() + mChangeValue_);
  if (mSyncUIManagerSortingOrder_)
    if (UI_Manager* manager = UI_Manager::GetInstance()) manager->ResetWindowsSortingOder(target->sortingOrder() + 1);
}

void UI_CanvasSortingLayerOption::Deserialize(const engine::Fields& fields) {
  // The Has checks leave a canvas reference as it was when its key is absent.
  if (fields.Has("mTargetCanvas_")) mTargetCanvas_ = fields.ComponentRef<engine::Canvas>("mTargetCanvas_");
  if (fields.Has("mSrcCanvas_")) mSrcCanvas_ = fields.ComponentRef<engine::Canvas>("mSrcCanvas_");
  fields.Read("mChangeValue_", mChangeValue_);
  fields.Read("mSyncUIManagerSortingOrder_", mSyncUIManagerSortingOrder_);
}

}  // namespace qb
