/*
 * Polls the future with a zero timeout between frames, so waiting does not block the thread; an
 * empty future ends the routine at once.
 */
#include "corelib/ext/TaskExtension.h"

#include <chrono>

namespace qb {

engine::Routine TaskExtension::AsIEnumerator(std::shared_future<void> task) {
  if (!task.valid()) co_return;
  while (task.wait_for(std::chrono::seconds(0)) != std::future_status::ready) co_await engine::Wait::NextFrame();
  task.get();
}

}  // namespace qb
