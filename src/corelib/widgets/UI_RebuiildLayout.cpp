/*
 * ModifyMesh just marks a rebuild as needed and LateUpdate carries it out, so several redraws
 * before one LateUpdate cost a single rebuild. The target is mDestRT_, which is looked up afresh
 * from the parent on each redraw when mUseParentRT_ is set.
 */
#include "corelib/widgets/UI_RebuiildLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace qb {

void UI_RebuiildLayout::ModifyMesh(engine::Graphic& /*graphic*/) {
  if (!isActiveAndEnabled()) return;
  if (mUseParentRT_) {
    engine::Transform* parent = transform()->parent();
    mDestRT_ = parent ? parent->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
  }
  if (mDestRT_) mNeedRefresh_ = true;
}

void UI_RebuiildLayout::LateUpdate() {
  if (!mNeedRefresh_) return;
  // Cleared first, so a ModifyMesh raised by the rebuild itself is kept for the next LateUpdate.
  mNeedRefresh_ = false;
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(mDestRT_.Get());
}

void UI_RebuiildLayout::Deserialize(const engine::Fields& fields) {
  fields.Read("mUseParentRT_", mUseParentRT_);
  if (fields.Has("mDestRT_")) mDestRT_ = fields.ComponentRef<engine::RectTransform>("mDestRT_");
}

}  // namespace qb
