#include "corelib/window/UIPopUpQueue.h"

#include <algorithm>

#include "corelib/window/UI_WindowBase.h"

namespace qb {

void UIPopUpQueue::Add(int priority, WindowFactory factory, float delay) {
  mPopList_.push_back({priority, std::move(factory), delay});
}

void UIPopUpQueue::Step(float unscaledDeltaTime) {
  if (mCurPopUpWindow_ || mPopList_.empty()) return;
  if (!mInterval_) {
    std::stable_sort(mPopList_.begin(), mPopList_.end(),
                     [](const Entry& a, const Entry& b) { return a.priority > b.priority; });
    mInterval_ = mPopList_.front().delay;
  }
  if (*mInterval_ > 0) {
    *mInterval_ -= unscaledDeltaTime;
    return;
  }
  mInterval_.reset();
  // Taken out before it runs, so a factory may add to or clear the queue.
  Entry head = std::move(mPopList_.front());
  mPopList_.erase(mPopList_.begin());
  mCurPopUpWindow_ = head.factory ? head.factory() : nullptr;
}

}  // namespace qb
