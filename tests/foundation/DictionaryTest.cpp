/*
 * Checks a map that iterates by slot position, which equals insertion order until an erase frees a
 * slot for a later key. The order checks flatten the map through Keys() and compare whole lists,
 * so a key in the wrong slot shows up.
 */
#include "foundation/Dictionary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
std::vector<std::string> Keys(const qb::Dictionary<std::string, int>& map) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : map) keys.push_back(key);
  return keys;
}
}  // namespace

TEST(DictionaryTest, IteratesInInsertionOrderAndReusesFreedSlots) {
  // given a, b, c, d with b and c removed
  qb::Dictionary<std::string, int> map;
  for (const char* key : {"a", "b", "c", "d"}) map[key] = 1;
  // The order of these erases matters: the slot freed last is refilled first, so swapping them
  // would give a, e, f, d.
  map.erase("b");
  map.erase("c");
  // when e and f are added
  map["e"] = 2;
  map["f"] = 3;
  // then e refills c's slot and f b's slot
  EXPECT_EQ(Keys(map), (std::vector<std::string>{"a", "f", "e", "d"}));
}

TEST(DictionaryTest, RemovingEveryEntryKeepsTheFreedSlotsButClearRestarts) {
  qb::Dictionary<std::string, int> map{{"a", 1}, {"b", 2}};
  map.erase("a");
  map.erase("b");
  map["x"] = 0;  // b's slot was freed last
  map["y"] = 0;
  EXPECT_EQ(Keys(map), (std::vector<std::string>{"y", "x"}));
  // Clearing also forgets the freed slots, so the same two inserts now come out as x, y.
  map.clear();
  map["x"] = 0;
  map["y"] = 0;
  EXPECT_EQ(Keys(map), (std::vector<std::string>{"x", "y"}));
}

TEST(DictionaryTest, AccessAddsDefaultAndAtRefusesMissingKeys) {
  qb::Dictionary<int, std::string> map;
  // This read inserts key 4 with an empty string, so the calls below meet an existing entry and
  // the size stays 1.
  EXPECT_EQ(map[4], "");
  map.insert_or_assign(4, std::string("four"));
  EXPECT_FALSE(map.try_emplace(4, "other").second);
  EXPECT_EQ(map.at(4), "four");
  EXPECT_EQ(map.size(), 1u);
  EXPECT_THROW(map.at(5), std::out_of_range);
  EXPECT_FALSE(map.contains(5));
}

TEST(DictionaryTest, ValuesCanBeChangedThroughIterators) {
  qb::Dictionary<int, int> map{{1, 10}, {2, 20}};
  for (auto& entry : map) entry.second += 1;
  EXPECT_EQ(map.at(1), 11);
  EXPECT_EQ(map.find(2)->second, 21);
}

TEST(DictionaryTest, CopiesKeepOrderAndAreIndependent) {
  qb::Dictionary<std::string, int> map{{"a", 1}, {"b", 2}, {"c", 3}};
  map.erase("b");
  // The copy takes over b's freed slot, so d and e each land between a and c in their own map.
  qb::Dictionary<std::string, int> copy = map;
  copy["d"] = 4;
  map["e"] = 5;
  EXPECT_EQ(Keys(copy), (std::vector<std::string>{"a", "d", "c"}));
  EXPECT_EQ(Keys(map), (std::vector<std::string>{"a", "e", "c"}));
}
