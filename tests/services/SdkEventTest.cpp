/*
 * Checks that SdkEvent can be changed from several threads, and from its own handlers while it is
 * being invoked.
 */
#include "services/sdk/SdkEvent.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using qb::SdkEvent;

TEST(SdkEventTest, HandlersAddedAndRemovedFromManyThreadsAreNeverLost) {
  SdkEvent<int&> event;
  constexpr int kThreads = 4, kEach = 500;
  // One list per thread, all created before the threads start, so the test needs no lock of its
  // own.
  std::vector<std::vector<SdkEvent<int&>::Token>> tokens(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      for (int i = 0; i < kEach; ++i) tokens[static_cast<size_t>(t)].push_back(event.Add([](int& n) { ++n; }));
    });
  for (auto& thread : threads) thread.join();
  int count = 0;
  event.Invoke(count);
  // Each handler adds one, so 4 * 500 = 2000 shows that no Add was lost.
  EXPECT_EQ(count, kThreads * kEach);

  threads.clear();
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      for (auto token : tokens[static_cast<size_t>(t)]) event.Remove(token);
    });
  for (auto& thread : threads) thread.join();
  EXPECT_FALSE(event.HasSubscribers());
}

TEST(SdkEventTest, AnInvokeCallsTheHandlersPresentWhenItStartsInOrder) {
  SdkEvent<> event;
  std::vector<int> order;
  SdkEvent<>::Token second = 0;
  // The handler changes the event during the call, but the running Invoke keeps its set: 2 is
  // still called and 3 has to wait. The second Invoke gives 1, 3 and not 1, 3, 3, because the copy
  // added during it waits as well.
  event.Add([&] {
    order.push_back(1);
    event.Remove(second);
    event.Add([&] { order.push_back(3); });
  });
  second = event.Add([&] { order.push_back(2); });
  event.Invoke();
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  order.clear();
  event.Invoke();
  EXPECT_EQ(order, (std::vector<int>{1, 3}));
}
