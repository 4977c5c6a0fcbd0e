#pragma once
#include <functional>

namespace qb {

// The daily-task board on the home page, as the page drives it (the board itself belongs to the
// live events): its progress animation before the start-up queue, its window from the queue,
// and its countdown once a second.
class IDailyTaskBoard {
 public:
  virtual ~IDailyTaskBoard() = default;
  // After dt seconds plays the progress the last won level brought (or the unlock), then calls
  // back with whether a finished task was followed by the next one.
  virtual void ShowIncreAni(std::function<void(bool)> callback, float dt) = 0;
  // Opens the board's window; callback runs when it has closed.
  virtual void PopDailyTaskDetail(std::function<void()> callback, bool isLock) = 0;
  virtual void UpDateTime() = 0;
};

}  // namespace qb
