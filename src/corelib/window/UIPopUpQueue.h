#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Object.h"

namespace qb {

class UI_WindowBase;

// The window manager's pop-up queue: window factories with a priority and a delay, opened one at
// a time, the highest priority first, each only once the window the queue opened before is gone.
// A head's delay counts down in real time from the frame it is chosen on (that frame counted),
// so a delay of 0 or less opens it on that frame; entries added meanwhile are sorted in at the
// next choice. The queue survives scene loads.
class UIPopUpQueue {
 public:
  // Makes the window (or nullptr, which lets the next head be chosen on the next frame).
  using WindowFactory = std::function<UI_WindowBase*()>;

  void Add(int priority, WindowFactory factory, float delay);
  // Empties the queue; a running countdown keeps its value.
  void Clear() { mPopList_.clear(); }
  // One frame of the queue, with the frame's real (unscaled) time.
  void Step(float unscaledDeltaTime);

  size_t Count() const { return mPopList_.size(); }
  UI_WindowBase* CurrentWindow() const { return mCurPopUpWindow_.Get(); }

 private:
  struct Entry {
    int priority;
    WindowFactory factory;
    float delay;
  };

  // Seconds left before the head opens; none while no head is chosen (a countdown may pass
  // through any value, -1 included).
  std::optional<float> mInterval_;
  engine::Handle<UI_WindowBase> mCurPopUpWindow_;
  std::vector<Entry> mPopList_;
};

}  // namespace qb
