#pragma once
#include <future>

#include "engine/core/Routine.h"

namespace qb {

class TaskExtension {
 public:
  TaskExtension() = delete;

  // A routine that waits a frame at a time while the task runs and ends when it has completed;
  // a task that failed raises its exception in the routine (which the engine logs).
  static engine::Routine AsIEnumerator(std::shared_future<void> task);
};

}  // namespace qb
