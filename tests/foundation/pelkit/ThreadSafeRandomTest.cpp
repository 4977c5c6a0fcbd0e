#include <gtest/gtest.h>

#include <thread>

#include "foundation/pelkit/ThreadSafeRandom.h"

namespace {

using qb::PelKit::ThreadSafeRandom;

TEST(ThreadSafeRandomTest, EachThreadKeepsItsOwnGenerator) {
  // given the generator of this thread
  std::mt19937* mine = &ThreadSafeRandom::ThisThreadsRandom();
  std::mt19937* other = nullptr;

  // when another thread asks
  std::thread([&] { other = &ThreadSafeRandom::ThisThreadsRandom(); }).join();

  // then it gets its own, and this thread keeps the same one
  EXPECT_NE(mine, other);
  EXPECT_EQ(mine, &ThreadSafeRandom::ThisThreadsRandom());
}

}  // namespace
