/*
 * Shifts or resizes each listed rectangle by one vertical amount, taken from the manager or from
 * the preview field. Start asks the manager's check first; DoAdapterLogic does not, so a direct
 * call applies the offset regardless.
 */
#include "corelib/notch/UI_NotchAdapter.h"

#include "corelib/notch/UI_NotchAdapterManager.h"
#include "engine/core/Transform.h"

namespace qb {

void UI_NotchAdapter::Start() {
  auto* manager = UI_NotchAdapterManager::GetInstance();
  if (manager && manager->IsNotchEnable()) DoAdapterLogic(false);
}

void UI_NotchAdapter::DoAdapterLogic(bool preview) {
  auto* manager = UI_NotchAdapterManager::GetInstance();
  // Without a manager the offset is 0: the subtracting kinds change nothing, but
  // eSizeDeltaY_Set_AdaptY still sets its value to 0.
  float y = preview ? mPreviewNotchHeight_ : (manager ? manager->GetNotchAdaptValue() : 0);
  for (const auto& entry : mAdaptDatas_) {
    engine::RectTransform* rect = entry.mRectTransform_.Get();
    if (!rect) continue;
    switch (entry.mAdapterType_) {
      case ePosY_Minus_AdaptY: {
        engine::Vec3 p = rect->transform()->localPosition();
        rect->transform()->SetLocalPosition({p.x, p.y - y, p.z});
        break;
      }
      case eOffsetMaxY_Minus_AdaptY:
        rect->SetOffsetMax({rect->offsetMax().x, rect->offsetMax().y - y});
        break;
      // Assigns instead of subtracting, so repeating it with the same offset changes nothing
      // further.
      case eSizeDeltaY_Set_AdaptY:
        rect->SetSizeDelta({rect->sizeDelta().x, y});
        break;
      case eSizeDeltaY_Minus_AdaptY:
        rect->SetSizeDelta({rect->sizeDelta().x, rect->sizeDelta().y - y});
        break;
    }
  }
}

}  // namespace qb
