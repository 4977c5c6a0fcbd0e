/*
 * Checks that a coroutine can wait for a future. Promises held by the test decide when each task
 * ends, and stepping the engine lets the routines notice.
 */
#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <stdexcept>

#include "corelib/ext/TaskExtension.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace corelibtest {
namespace {

// Routines are started on a component, and this empty one serves as their owner.
struct Host : engine::Component {};

TEST(TaskExtensionTest, TheRoutineWaitsForTheTaskAndEndsWithIt) {
  engine::Engine engine;
  auto* host = engine::GameObject::Create("host")->AddComponent<Host>();
  std::promise<void> done, failed;
  auto waiting = host->StartRoutine(qb::TaskExtension::AsIEnumerator(done.get_future().share()));
  auto failing = host->StartRoutine(qb::TaskExtension::AsIEnumerator(failed.get_future().share()));
  // Neither promise is fulfilled yet, so three frames pass without ending the wait.
  engine.Run(3);
  EXPECT_TRUE(waiting.IsRunning());

  done.set_value();
  failed.set_exception(std::make_exception_ptr(std::runtime_error("task failed")));
  engine.Run(2);
  EXPECT_FALSE(waiting.IsRunning());
  EXPECT_FALSE(failing.IsRunning());  // ended by the task's exception (logged by the engine)
}

}  // namespace
}  // namespace corelibtest
