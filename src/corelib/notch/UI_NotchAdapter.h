#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

namespace qb {

class UI_NotchAdapterManager;

// Moves its rectangles by the notch offset once, when it starts, on a device with a notch.
class UI_NotchAdapter : public engine::Component {
 public:
  enum AdapterType { ePosY_Minus_AdaptY = 0, eOffsetMaxY_Minus_AdaptY = 1, eSizeDeltaY_Set_AdaptY = 2, eSizeDeltaY_Minus_AdaptY = 3 };
  struct UI_NA_Data {
    engine::Handle<engine::RectTransform> mRectTransform_;
    AdapterType mAdapterType_ = ePosY_Minus_AdaptY;
  };

  // Applies the manager's offset (or mPreviewNotchHeight_ for a preview) to every entry; a
  // second run applies it again on top.
  void DoAdapterLogic(bool preview);

  std::vector<UI_NA_Data> mAdaptDatas_;
  float mPreviewNotchHeight_ = 60;

 protected:
  void Start() override;
};

}  // namespace qb
