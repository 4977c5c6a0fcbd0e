#pragma once
#include <functional>

#include "foundation/Singleton.h"

namespace engine {
class Canvas;
}

namespace qb {

// The vertical offset (canvas units) that screens with a notch move their top UI by, and the
// game's check of whether the device has one. The game sets offset 0 and a check that answers
// no, so nothing moves; a build with a real check gets the whole mechanism.
class UI_NotchAdapterManager : public Singleton<UI_NotchAdapterManager> {
 public:
  using CheckNotchCallBack = std::function<bool()>;

  void Init(float NotchAdaptY, CheckNotchCallBack callBack);
  // The offset from the canvas: the larger of 4% of the screen's height and the SDK's notch
  // height, in pixels, as canvas units; only computed when the check answers yes.
  void Init(const engine::Canvas* canvas, int NotchHeightFromSDK, CheckNotchCallBack callBack);
  // The notch height in pixels that Init uses for a screen height.
  static float NotchPixels(int screenHeight, int NotchHeightFromSDK);
  void SetCheckNotchCallBack(CheckNotchCallBack callBack) { mCheckNotchCallBack_ = std::move(callBack); }
  void SetNotchAdaptValue(float v) { mNotchAdaptY_ = v; }
  float GetNotchAdaptValue() const { return mNotchAdaptY_; }
  // The check's answer; without a check an error is logged and the answer is no.
  bool IsNotchEnable() const;

 private:
  float mNotchAdaptY_ = 0;
  CheckNotchCallBack mCheckNotchCallBack_;
};

}  // namespace qb
