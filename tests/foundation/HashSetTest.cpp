#include "foundation/HashSet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
template <class Set>
std::vector<typename Set::value_type> Order(const Set& set) {
  return {set.begin(), set.end()};
}
}  // namespace

TEST(HashSetTest, IteratesInInsertionOrderAndRefusesDuplicates) {
  qb::HashSet<int> set;
  for (int v : {50, 3, 999, 3, -7, 50}) set.insert(v);
  EXPECT_EQ(Order(set), (std::vector<int>{50, 3, 999, -7}));
  EXPECT_EQ(set.size(), 4u);
  EXPECT_TRUE(set.contains(999));
  EXPECT_FALSE(set.contains(4));
}

TEST(HashSetTest, RemovedSlotIsRefilledFirst) {
  // given A, B, C with B removed
  qb::HashSet<std::string> set{"A", "B", "C"};
  set.erase("B");
  // when D is added
  set.insert("D");
  // then D takes B's slot
  EXPECT_EQ(Order(set), (std::vector<std::string>{"A", "D", "C"}));
}

TEST(HashSetTest, FreedSlotsAreReusedLastFreedFirst) {
  qb::HashSet<int> set{1, 2, 3, 4, 5};
  set.erase(2);
  set.erase(4);
  set.insert(6);  // takes 4's slot
  set.insert(7);  // then 2's slot
  set.insert(8);  // then a fresh slot
  EXPECT_EQ(Order(set), (std::vector<int>{1, 7, 3, 6, 5, 8}));
}

TEST(HashSetTest, EmptiedOrClearedSetStartsAgainAtTheFirstSlot) {
  for (bool byClear : {false, true}) {
    qb::HashSet<std::string> set{"A", "B", "C"};
    if (byClear) {
      set.clear();
    } else {
      set.erase("C");
      set.erase("A");
      set.erase("B");
    }
    set.insert("E");
    set.insert("F");
    EXPECT_EQ(Order(set), (std::vector<std::string>{"E", "F"})) << (byClear ? "clear" : "erase");
  }
}

TEST(HashSetTest, OrderSurvivesGrowth) {
  // given more elements than the first bucket array holds, added in a scrambled order
  qb::HashSet<int> set;
  std::vector<int> expected;
  for (int i = 0; i < 1000; ++i) {
    int v = (i * 7919) % 1009;
    set.insert(v);
    expected.push_back(v);
  }
  // then iteration still follows insertion, and every element is found
  EXPECT_EQ(Order(set), expected);
  for (int v : expected) ASSERT_TRUE(set.contains(v));
}

TEST(HashSetTest, EraseWhileIteratingKeepsTheOtherElements) {
  qb::HashSet<int> set{1, 2, 3, 4, 5, 6};
  for (auto it = set.begin(); it != set.end();) it = (*it % 2 == 0) ? set.erase(it) : std::next(it);
  EXPECT_EQ(Order(set), (std::vector<int>{1, 3, 5}));
}

TEST(HashSetTest, EqualityIgnoresOrder) {
  EXPECT_EQ((qb::HashSet<int>{1, 2, 3}), (qb::HashSet<int>{3, 1, 2}));
  EXPECT_NE((qb::HashSet<int>{1, 2}), (qb::HashSet<int>{1, 2, 3}));
}
