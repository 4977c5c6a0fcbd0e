/*
 * Holds the notch offset and the check behind it, set directly or worked out from a canvas.
 * Adapters read the offset once when they start, so it must be set before then.
 */
#include "corelib/notch/UI_NotchAdapterManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace qb {

void UI_NotchAdapterManager::Init(float NotchAdaptY, CheckNotchCallBack callBack) {
  mNotchAdaptY_ = NotchAdaptY;
  mCheckNotchCallBack_ = std::move(callBack);
}

float UI_NotchAdapterManager::NotchPixels(int screenHeight, int NotchHeightFromSDK) {
  // A screen 2000 pixels high gives about 80, so an SDK height of 60 yields 80 and one of 100
  // yields 100.
  return std::max(static_cast<float>(screenHeight) * 0.04f, static_cast<float>(NotchHeightFromSDK));
}

void UI_NotchAdapterManager::Init(const engine::Canvas* canvas, int NotchHeightFromSDK, CheckNotchCallBack callBack) {
  mCheckNotchCallBack_ = std::move(callBack);
  // Leaving here keeps the previous offset, although the new check is already stored.
  if (!mCheckNotchCallBack_ || !mCheckNotchCallBack_() || !canvas) return;
  float h = NotchPixels(engine::Screen::height(), NotchHeightFromSDK);
  auto* rect = canvas->GetComponent<engine::RectTransform>();
  engine::Vec2 low, high;
  // Subtracting two mapped points cancels the canvas's origin and leaves only the height in its
  // units. If either mapping fails, the old offset stays.
  if (rect && rect->ScreenPointToLocalPoint({0, 0}, canvas->worldCamera(), low) &&
      rect->ScreenPointToLocalPoint({0, h}, canvas->worldCamera(), high))
    mNotchAdaptY_ = high.y - low.y;
}

bool UI_NotchAdapterManager::IsNotchEnable() const {
  if (!mCheckNotchCallBack_) {
    engine::Log::Error("UI_NotchAdapterManager Not Set The CheckNotchCallBack!");
    return false;
  }
  return mCheckNotchCallBack_();
}

}  // namespace qb
