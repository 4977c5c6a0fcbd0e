/*
 * Checks how a season reply in JSON text becomes a season, or no value at all. A small builder
 * assembles a complete reply and lets each test replace the spacing fields or the reward groups.
 * Faults in the status, the data array or the spacing refuse the whole reply, whereas a bad reward
 * pair is merely left out.
 */
#include "events/drill/DrillConfig.h"

#include <gtest/gtest.h>

#include <string>

using qb::DrillConfig;
using qb::ItemType;

namespace {
// Both arguments are raw JSON fragments, so a test can put in wrong values and even wrong types.
std::string Season(const std::string& spacing = R"("init_floor_num":10,"floor_num_change_interval":2,"floor_num_change":5,"final_floor_num":30)",
                   const std::string& rewards = R"([[{"goods_type":0,"goods_id":0,"goods_num":200}],[{"goods_type":5,"goods_id":0,"goods_num":1}]])") {
  return R"({"status":1,"msg":"ok","data":[{"id":7,"start_level":12,)" + spacing +
         R"(,"start_time":0,"end_time":0,"ttl":86400,"rewards":)" + rewards + R"(,"saeDate":""}]})";
}
}  // namespace

TEST(DrillConfigTest, ReadsTheFirstSeason) {
  auto season = DrillConfig::Read(Season());
  ASSERT_TRUE(season);
  EXPECT_EQ(season->id, 7);
  EXPECT_EQ(season->start_level, 12);
  EXPECT_EQ(season->init_floor_num, 10);
  EXPECT_EQ(season->floor_num_change_interval, 2);
  EXPECT_EQ(season->floor_num_change, 5);
  EXPECT_EQ(season->final_floor_num, 30);
  EXPECT_EQ(season->ttl, 86400);
  ASSERT_EQ(season->rewards.size(), 2u);
  // The pair's goods_type selects the item: 0 gives coins here and 5 a silver card bag.
  EXPECT_EQ(season->rewards[0], (qb::ItemPairs{{ItemType::Golds, 200}}));
  EXPECT_EQ(season->rewards[1], (qb::ItemPairs{{ItemType::SilverCardBag, 1}}));
}

TEST(DrillConfigTest, RepliesWithoutAValidSeasonAreRefused) {
  const std::string good = Season();
  // Covers a wrong or missing status, data that is absent, empty or not an array, text that is not
  // complete JSON, and spacing numbers that are zero, negative or not numeric. An interval of 0 is
  // refused here although the spacing calculation can cope with it.
  for (const std::string& text : {
           std::string(R"({"status":0,"data":[]})"),
           std::string(R"({"data":[{"id":1}]})"),  // no status counts as -1
           std::string(R"({"status":1})"),
           std::string(R"({"status":1,"data":[]})"),
           std::string(R"({"status":1,"data":{}})"),
           std::string(R"({"status":"1","data":[]})"),
           std::string("<html>busy</html>"),
           std::string(""),
           good.substr(0, good.size() / 2),  // cut off
           Season(R"("init_floor_num":0,"floor_num_change_interval":2,"floor_num_change":5,"final_floor_num":30)"),
           Season(R"("init_floor_num":10,"floor_num_change_interval":-1,"floor_num_change":5,"final_floor_num":30)"),
           Season(R"("init_floor_num":10,"floor_num_change_interval":0,"floor_num_change":5,"final_floor_num":30)"),
           Season(R"("init_floor_num":10,"floor_num_change_interval":2,"floor_num_change":0,"final_floor_num":30)"),
           Season(R"("init_floor_num":10,"floor_num_change_interval":2,"floor_num_change":5,"final_floor_num":0)"),
           Season(R"("init_floor_num":"ten","floor_num_change_interval":2,"floor_num_change":5,"final_floor_num":30)"),
       })
    EXPECT_FALSE(DrillConfig::Read(text)) << text;
}

// Types 7 and -1 match no item, and counts of 0 and -5 give nothing, which leaves the last pair.
// The empty second group is kept, so later groups do not move to another index.
TEST(DrillConfigTest, RewardPairsOfUnknownItemsOrNoCountAreDropped) {
  auto season = DrillConfig::Read(Season(
      R"("init_floor_num":10,"floor_num_change_interval":2,"floor_num_change":5,"final_floor_num":30)",
      R"([[{"goods_type":7,"goods_num":1},{"goods_type":-1,"goods_num":1},{"goods_type":3,"goods_num":0},{"goods_type":3,"goods_num":-5},{"goods_type":6,"goods_num":2}],[]])"));
  ASSERT_TRUE(season);
  ASSERT_EQ(season->rewards.size(), 2u);
  EXPECT_EQ(season->rewards[0], (qb::ItemPairs{{ItemType::GoldCardBag, 2}}));
  EXPECT_TRUE(season->rewards[1].empty());
}
