/*
 * Checks an allocator that keeps released single-object blocks for reuse, both called directly and
 * through allocate_shared. The kept blocks belong to the type, not to an allocator object, so they
 * carry over from one test to the next.
 */
#include "foundation/RecycledBlocks.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {
// A type of the tests' own, so that no other user's blocks are in its list.
struct Record {
  std::string name;
  std::array<int, 16> cells{};
};
using Blocks = qb::RecycledBlocks<Record>;

TEST(RecycledBlocksTest, AReleasedBlockIsHandedOutAgain) {
  Blocks blocks;
  Record* first = blocks.allocate(1);
  blocks.deallocate(first, 1);
  // This call takes the block out again, hence the second release below.
  EXPECT_EQ(blocks.allocate(1), first);
  blocks.deallocate(first, 1);
}

TEST(RecycledBlocksTest, SharedObjectsMadeAfterOthersWentReuseTheirBlocks) {
  auto make = [](int count) {
    std::vector<std::shared_ptr<Record>> records;
    // allocate_shared rebinds the allocator to a type holding the record and its reference counts,
    // so these blocks are kept apart from those of plain Records.
    for (int i = 0; i < count; ++i) records.push_back(std::allocate_shared<Record>(Blocks(), Record{std::to_string(i)}));
    return records;
  };
  std::set<const Record*> firstBlocks;
  {
    // The first hundred must all be released before the second batch is made, hence the inner
    // scope.
    auto records = make(100);
    for (const auto& record : records) firstBlocks.insert(record.get());
  }
  auto records = make(100);
  for (int i = 0; i < 100; ++i) {
    EXPECT_EQ(records[i]->name, std::to_string(i));
    EXPECT_TRUE(firstBlocks.contains(records[i].get())) << "record " << i << " got a fresh block";
  }
}

TEST(RecycledBlocksTest, KeepsAtMostItsLimitAndLeavesArraysToTheHeap) {
  Blocks blocks;
  std::vector<Record*> taken;
  // All blocks are held at once, so releasing them offers ten more than the limit, whatever was
  // kept before.
  for (size_t i = 0; i < Blocks::kKept + 10; ++i) taken.push_back(blocks.allocate(1));
  for (Record* block : taken) blocks.deallocate(block, 1);
  EXPECT_EQ(Blocks::KeptCount(), Blocks::kKept);
  Record* array = blocks.allocate(3);
  blocks.deallocate(array, 3);
  EXPECT_EQ(Blocks::KeptCount(), Blocks::kKept);
}
}  // namespace
