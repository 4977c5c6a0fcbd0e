#pragma once

namespace qb {

class IBubble;

// The launcher's magazine as the rules see it.
class IBattery {
 public:
  virtual ~IBattery() = default;
  // The loaded ball (a loaded special ball first); none when the magazine is empty.
  virtual IBubble* GetMainBall() = 0;
  virtual IBubble* GetSecondBall() = 0;
  virtual void Swap(bool flag) = 0;
};

}  // namespace qb
