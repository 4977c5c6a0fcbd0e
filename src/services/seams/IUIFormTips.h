#pragma once

namespace qb {

// The tips pop-up: shows the text of one kind; other values show nothing.
class IUIFormTips {
 public:
  enum class TipsType { Nowifi = 0, PlayNowifi = 1, RewardNowifi = 2 };
  virtual ~IUIFormTips() = default;
  virtual void SetTipsType(TipsType tipsType) = 0;
};

}  // namespace qb
