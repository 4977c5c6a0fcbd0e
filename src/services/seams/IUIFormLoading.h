#pragma once
#include <functional>

namespace qb {

// The loading pop-up: waits a fixed 2 s, runs the end callback (when set), then closes.
class IUIFormLoading {
 public:
  virtual ~IUIFormLoading() = default;
  virtual void SetEndCallBack(std::function<void()> callback) = 0;
};

}  // namespace qb
