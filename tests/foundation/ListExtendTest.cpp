/*
 * Checks small helpers over vectors, hash sets, dictionaries and pairs, mostly at their edges:
 * empty containers, negative sizes and duplicates. Order matters throughout, so sets are copied
 * into vectors before they are compared. Cell serves as the element type where a default value or
 * a custom hash is needed.
 */
#include "foundation/ListExtend.h"

#include "foundation/HashSetExtend.h"
#include "foundation/DictionaryExtend.h"
#include "foundation/Pair.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {
// A board-cell stand-in: compared by row and column, default (0, 0).
struct Cell {
  int row = 0, col = 0;
  bool operator==(const Cell&) const = default;
};
}  // namespace

// Must be declared before the set of cells is first used. Cells that compare equal hash equal;
// unequal ones may collide, as (0, 11) and (1, 0) both give 11, and operator== then tells them
// apart.
template <>
struct std::hash<Cell> {
  std::size_t operator()(const Cell& c) const { return std::hash<int>()(c.row * 11 + c.col); }
};
using CellSet = qb::HashSet<Cell>;

using qb::ListExtend;

TEST(ListExtendTest, UniqueKeepsFirstOccurrences) {
  std::vector<Cell> cells{{1, 2}, {0, 0}, {1, 2}, {3, 3}, {0, 0}};
  ListExtend::Unique(cells);
  EXPECT_EQ(cells, (std::vector<Cell>{{1, 2}, {0, 0}, {3, 3}}));
}

TEST(ListExtendTest, ResizeTrimsOrPads) {
  std::vector<int> five{1, 2, 3, 4, 5};
  ListExtend::Resize(five, 2);
  EXPECT_EQ(five, (std::vector<int>{1, 2}));
  std::vector<float> floats;
  // The third argument is the padding value; without one, as for the cells below, padding is
  // value-initialized.
  ListExtend::Resize(floats, 3, 0.5f);
  EXPECT_EQ(floats, (std::vector<float>{0.5f, 0.5f, 0.5f}));
  std::vector<Cell> cells;
  ListExtend::Resize(cells, 2);
  EXPECT_EQ(cells, (std::vector<Cell>{{0, 0}, {0, 0}}));
  // A negative size is refused with an exception rather than converted to a huge unsigned one.
  EXPECT_THROW(ListExtend::Resize(cells, -1), std::out_of_range);
}

TEST(ListExtendTest, EndsOfAnEmptyListThrowInsteadOfReadingPastIt) {
  std::vector<int> list;
  EXPECT_TRUE(ListExtend::Empty(list));
  EXPECT_THROW(ListExtend::Front(list), std::out_of_range);
  EXPECT_THROW(ListExtend::Back(list), std::out_of_range);
  EXPECT_THROW(ListExtend::Pop_Back(list), std::out_of_range);
  EXPECT_THROW(ListExtend::RandomValue(list), std::out_of_range);
  list = {4, 5, 6};
  EXPECT_EQ(ListExtend::Front(list), 4);
  EXPECT_EQ(ListExtend::Back(list), 6);
  ListExtend::Pop_Back(list);
  EXPECT_EQ(ListExtend::Clone(list), (std::vector<int>{4, 5}));
}

TEST(ListExtendTest, RandomValueUsesTheGlobalRange) {
  // The source is global to the process, so it is replaced again at the end, or the constant 5
  // would carry over into later tests.
  engine::Random::SetSource([] { return 5u; });
  std::vector<char> list{'x', 'y', 'z'};
  EXPECT_EQ(ListExtend::RandomValue(list), 'z');  // 5 mod 3
  engine::Random::SetSource({});
}

TEST(HashSetExtendTest, BeginOfEmptySetIsTheDefaultCell) {
  CellSet set;
  EXPECT_TRUE(qb::HashSetExtend::Empty(set));
  // The result equals a real (0, 0) element, so only Empty can tell the two cases apart.
  EXPECT_EQ(qb::HashSetExtend::Begin(set), (Cell{0, 0}));
  set.insert({4, 4});
  set.insert({2, 1});
  EXPECT_EQ(qb::HashSetExtend::Begin(set), (Cell{4, 4}));
}

TEST(HashSetExtendTest, CloneAndInsertFollowIterationOrder) {
  // given a set whose order comes from a refilled slot
  CellSet set{{1, 1}, {2, 2}, {3, 3}};
  // Frees the middle slot, which (9, 9) then takes, so the order is not the one of insertion.
  set.erase({2, 2});
  set.insert({9, 9});
  // when cloned, and a list and another set are inserted into an empty set
  CellSet clone = qb::HashSetExtend::Clone(set);
  CellSet merged;
  qb::HashSetExtend::Insert(merged, std::vector<Cell>{{5, 5}, {1, 1}});
  // (1, 1) is already present and keeps its second place; only (9, 9) and (3, 3) are appended.
  qb::HashSetExtend::Insert(merged, set);
  // then both follow the source order
  EXPECT_EQ(std::vector<Cell>(clone.begin(), clone.end()), (std::vector<Cell>{{1, 1}, {9, 9}, {3, 3}}));
  EXPECT_EQ(std::vector<Cell>(merged.begin(), merged.end()), (std::vector<Cell>{{5, 5}, {1, 1}, {9, 9}, {3, 3}}));
}

TEST(DictionaryExtendTest, BeginIsFirstEntryOrDefaults) {
  qb::Dictionary<int, int> map;
  EXPECT_TRUE(qb::DictionaryExtend::Empty(map));
  EXPECT_EQ(qb::DictionaryExtend::Begin(map), (std::pair<int, int>{0, 0}));
  // Key 7 goes in before the smaller key 3, so the check below tells insertion order from key
  // order.
  map[7] = 70;
  map[3] = 30;
  EXPECT_EQ(qb::DictionaryExtend::Begin(map), (std::pair<int, int>{7, 70}));
}

TEST(PairTest, HoldsKeyAndValue) {
  qb::Pair<int, bool> pair(3, true);
  EXPECT_EQ(pair.Key, 3);
  EXPECT_TRUE(pair.Value);
}
