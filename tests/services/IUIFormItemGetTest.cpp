// What every reward window does before it shows anything: each coin gain reported under its
// source's name, each pair added to the record, and the record saved once, after the last pair.
#include "services/seams/IUIFormItemGet.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "RecordFixture.h"
#include "fakes/RefreshRecorder.h"

using qb::ItemType;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Source = qb::IUIFormItemGet::CoinsSource;

namespace {

// Adds nothing to RecordTest; the test macro needs a class of the suite's name.
class IUIFormItemGetTest : public servicestest::RecordTest {};

}  // namespace

TEST_F(IUIFormItemGetTest, CoinGainsAreReportedUnderTheSourcesName) {
  struct Case {
    Source source;
    const char* name;
  };
  const Case cases[] = {{Source::eDailyTask, "daily_task"}, {Source::ePay, "pay_coins"},
                        {Source::eLevelGift, "level_pack"}, {Source::eCdKey, "code_coins"},
                        {Source::eRace, "race_coins"},      {Source::eDrill, "drill_coins"},
                        {Source::eRoundRobin, "weekly_coins"}};
  // Taking the analytics also empties them, so each check below sees only what its own grant
  // reported.
  TakeAnalytics();
  for (const Case& c : cases) {
    // The ball comes along to show that only coins are reported: two pairs, one line, with the
    // amount 40.
    qb::IUIFormItemGet::GrantItems({{ItemType::VortexBall, 1}, {ItemType::Golds, 40}}, c.source);
    EXPECT_THAT(TakeAnalytics(), ElementsAre("trackEventToZel(coins, " + std::string(c.name) + ",40)")) << c.name;
  }
  qb::IUIFormItemGet::GrantItems({{ItemType::Golds, 40}}, Source::eNull);
  // A number that matches no source is treated like eNull and goes unreported.
  qb::IUIFormItemGet::GrantItems({{ItemType::Golds, 40}}, static_cast<Source>(9));
  EXPECT_THAT(TakeAnalytics(), IsEmpty()) << "no source, no report";
}

TEST_F(IUIFormItemGetTest, EveryPairIsAddedEvenTwiceAndSavedWithoutRefreshing) {
  servicestest::RefreshRecorder recorder;
  int golds = Manager().GetItemCount(ItemType::Golds);
  int vortex = Manager().GetItemCount(ItemType::VortexBall);
  // Golds appears twice on purpose. The pairs are added one by one, 80 + 20 = 100, so neither
  // overwrites the other.
  qb::IUIFormItemGet::GrantItems({{ItemType::Golds, 80}, {ItemType::VortexBall, 1}, {ItemType::Golds, 20}},
                                 Source::eLevelGift);
  EXPECT_EQ(Manager().GetItemCount(ItemType::Golds), golds + 100);
  EXPECT_EQ(Manager().GetItemCount(ItemType::VortexBall), vortex + 1);
  ASSERT_TRUE(Saved());
  // The saved copy holds the full total, which it could not if the save came before the last pair.
  EXPECT_EQ(Saved()->items.at(ItemType::Golds), golds + 100);
  EXPECT_THAT(recorder.heard, IsEmpty()) << "the window sends its refreshes at the claim";
}

TEST_F(IUIFormItemGetTest, AnEmptyListGrantsAndSavesNothing) {
  // Saving first gives Saved() a known state to compare with.
  Manager().Save();
  TakeAnalytics();
  // This name exists only in memory. Had the empty grant saved the record, the stored name would
  // match it and the check below would fail.
  Manager().user.nickName = "changed but not saved";
  qb::IUIFormItemGet::GrantItems({}, Source::ePay);
  ASSERT_TRUE(Saved());
  EXPECT_NE(Saved()->nickName, Manager().user.nickName);
  EXPECT_THAT(TakeAnalytics(), IsEmpty());
}
