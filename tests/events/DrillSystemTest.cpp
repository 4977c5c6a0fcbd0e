/*
 * Checks a drilling event in which fuel is spent to break rows of a wall seven columns wide, with
 * ore that pays coins and chests that give collection pieces or items. A season reply sets the
 * chest spacing and the rewards and builds the first six rows; StartDrill then plans a drilling
 * and pays the chest, and Drill breaks the rows, charges fuel and appends new ones. All of it
 * works on the user's drill record, which the tests change directly to reach a state. Random picks
 * are scripted, so both their number and their order matter. The last fixture asks for the season
 * through a local server.
 */
#include "events/drill/DrillSystem.h"

#include <string>
#include <vector>

#include "EventsFixture.h"
#include "events/drill/DrillBase.h"
#include "services/ServerFixture.h"
#include "services/refresh/UI_Base_EventName.h"

using qb::DrillBase;
using qb::DrillSystem;
using qb::ItemPairs;
using qb::ItemType;

namespace {
// Weighted picks (0 to 100) that land on each stone and ore.
constexpr int kStone1 = 0, kStone2 = 20, kStone3 = 55, kStone4 = 70;
constexpr int kGold1 = 0, kGold2 = 3, kGold3 = 5, kNoOre = 99;

// Builds a valid reply with the chest spacing as arguments. The five reward groups hold different
// items and counts, so a reward read from the wrong group is noticed.
std::string Season(int id, long long ttl = 86400, int init = 10, int interval = 2, int change = 5, int final = 30) {
  return "{\"status\":1,\"msg\":\"\",\"data\":[{\"id\":" + std::to_string(id) +
         ",\"start_level\":10,\"init_floor_num\":" + std::to_string(init) +
         ",\"floor_num_change_interval\":" + std::to_string(interval) + ",\"floor_num_change\":" +
         std::to_string(change) + ",\"final_floor_num\":" + std::to_string(final) + ",\"ttl\":" + std::to_string(ttl) +
         R"(,"rewards":[[{"goods_type":0,"goods_id":0,"goods_num":200}],[{"goods_type":1,"goods_num":2}],)"
         R"([{"goods_type":3,"goods_num":3}],[{"goods_type":4,"goods_num":4}],[{"goods_type":6,"goods_num":1}]]}]})";
}

class DrillSystemTest : public eventstest::EventsTest {
 protected:
  DrillSystem& Drill() { return *DrillSystem::GetInstance(); }
  qb::DrillRef& Record() { return User().drillRef; }
  // Binds the record and applies a season (every draw plain stone without ore unless scripted).
  void Open(const std::string& reply = Season(7)) {
    // Load comes first because the reply is applied to the record that it binds.
    Drill().Load();
    Drill().ApplySeasonReply(reply, false);
  }
  // One row's picks: a (stone, ore) pair per column.
  void Row(const std::vector<std::pair<int, int>>& cells) {
    // A cell takes its stone pick and then its ore pick, even when that stone cannot carry ore.
    // Leaving one out would shift all later picks.
    for (auto [stone, ore] : cells) draws.Picks({stone, ore});
  }
  // A row whose listed columns carry ore (eStone2 with eGold1) and whose others do not.
  void RowWithOreAt(std::initializer_list<int> columns) {
    // The other columns use eStone1, which holds no ore, and an ore pick that gives none.
    std::vector<std::pair<int, int>> cells(7, {kStone1, kNoOre});
    for (int c : columns) cells[static_cast<size_t>(c)] = {kStone2, kGold1};
    Row(cells);
  }
  // Returns the column of the first chest in a row, or -1 if the row has none.
  static int ChestColumnOf(const std::vector<int32_t>& row) {
    for (size_t c = 0; c < row.size(); ++c)
      if (DrillBase::IsChest(row[c])) return static_cast<int>(c);
    return -1;
  }

  eventstest::ScriptedDraws draws;
};
}  // namespace

TEST_F(DrillSystemTest, ChestSpacingGrowsByStepsUpToTheFinal) {
  Open();
  // chests reached -> spacing, with init 10, interval 2, change 5, final 30
  for (auto [reached, spacing] : {std::pair{0, 10}, {1, 10}, {2, 15}, {3, 15}, {4, 20}, {5, 20}, {8, 30}, {9, 30}}) {
    Record().giftGetCount = reached;
    EXPECT_EQ(Drill().CalculateNextChestRow(), spacing) << reached;
  }
  // an interval of 0 keeps min(final, init)
  EXPECT_EQ(DrillSystem::ChestSpacing({12, 0, 5, 30}, 9), 12);
  EXPECT_EQ(DrillSystem::ChestSpacing({40, 0, 5, 30}, 0), 30);
  // Fewer than four numbers make no spacing, and -1 reports that.
  EXPECT_EQ(DrillSystem::ChestSpacing({10, 2, 5}, 0), -1);
}

TEST_F(DrillSystemTest, NoSpacingNoWall) {
  Drill().Load();
  EXPECT_EQ(Drill().CalculateNextChestRow(), -1);
  // Without a season there is no chest row to plan, so the wall stays empty and a started drilling
  // covers 0 rows instead of failing.
  Drill().ResetLayoutData();
  EXPECT_EQ(Record().nextChestRow, -1);
  EXPECT_TRUE(Record().brickLayout.empty());
  EXPECT_EQ(Drill().GetDrillReach(), -1);
  EXPECT_EQ(Drill().StartDrill().drill, 0);
}

TEST_F(DrillSystemTest, StonesCarryOreByKindAndNeverUnderOre) {
  Open();
  // An empty wall means that row 0 has nothing above it that could suppress its ore.
  Record().brickLayout.clear();
  Record().nextChestRow = 1000;  // no chest in these rows
  // row 0: eStone4 + eGold2, eStone1 and eStone3 with ore drawn, eStone2 + eGold3, eStone4 + eGold1, plain ones
  Row({{kStone4, kGold2}, {kStone1, kGold1}, {kStone3, kGold3}, {kStone2, kGold3}, {kStone4, kGold1},
       {kStone2, kNoOre}, {kStone4, kNoOre}});
  // row 1: ore drawn under each cell of row 0
  Row(std::vector<std::pair<int, int>>(7, {kStone4, kGold3}));
  std::vector<int32_t> list;
  Drill().AddBrickLayout(0, 2, list);
  ASSERT_EQ(list.size(), 14u);
  // 4104 is stone 8 plus ore 4096. That ore has tier 1 and is worth 3 coins.
  EXPECT_EQ(list[0], 4104);
  EXPECT_EQ(DrillSystem::GetGoldCount(DrillBase::OreTier(list[0])), 3);
  EXPECT_EQ((std::vector<int32_t>(list.begin(), list.begin() + 7)),
            (std::vector<int32_t>{8 + 4096, 1, 4, 2 + 1024, 8 + 2048, 2, 8}));
  // under ore the ore is dropped; elsewhere eStone4 + eGold3 is eGold6
  EXPECT_EQ((std::vector<int32_t>(list.begin() + 7, list.end())),
            (std::vector<int32_t>{8, 8 + 8192, 8 + 8192, 8, 8, 8 + 8192, 8 + 8192}));
  // All 28 picks were used, two for each of the 14 cells, including the cells whose ore was
  // dropped.
  EXPECT_EQ(draws.Left(), 0u);
}

TEST_F(DrillSystemTest, OreUnderTheKeptWallsLastRowIsDroppedToo) {
  Open();
  // The kept wall is six rows of seven cells in one flat list, so its last row starts at index 35.
  ASSERT_EQ(Record().brickLayout.size(), 42u);
  Record().brickLayout[35] = 2 + 256;  // ore in column 0 of the kept wall's last row
  Record().nextChestRow = 1000;
  Row(std::vector<std::pair<int, int>>(7, {kStone2, kGold2}));
  Row(std::vector<std::pair<int, int>>(7, {kStone2, kGold2}));
  std::vector<std::vector<int32_t>> rows;
  Drill().ProcessDrillEvent(2, rows);
  ASSERT_EQ(rows.size(), 2u);
  // Column 0 lies under the ore placed above and keeps its bare stone 2; the other six carry 512
  // as well.
  EXPECT_EQ(rows[0], (std::vector<int32_t>{2, 2 + 512, 2 + 512, 2 + 512, 2 + 512, 2 + 512, 2 + 512}));
  // the second row sees the first, just generated
  EXPECT_EQ(rows[1], (std::vector<int32_t>{2 + 512, 2, 2, 2, 2, 2, 2}));
}

// The columns are tried in pairs from 2 and 4 through 1 and 5 to 0 and 6, with 3 as the last
// choice. A draw is made when both columns of a pair are free of ore; if one of them is taken, the
// other is used without a draw.
TEST_F(DrillSystemTest, TheChestPrefersTheMiddleColumnsAndSkipsOre) {
  struct Case {
    std::initializer_list<int> ore;
    std::initializer_list<uint32_t> pairDraw;
    int column;
  };
  Open();
  for (const Case& c : {Case{{}, {0}, 2}, Case{{}, {1}, 4}, Case{{2}, {}, 4}, Case{{4}, {}, 2},
                        Case{{2, 4}, {0}, 1}, Case{{2, 4}, {1}, 5}, Case{{2, 4, 1}, {}, 5}, Case{{2, 4, 5}, {}, 1},
                        Case{{1, 2, 4, 5}, {0}, 0}, Case{{1, 2, 4, 5}, {1}, 6}, Case{{0, 1, 2, 4, 5}, {}, 6},
                        Case{{1, 2, 4, 5, 6}, {}, 0}, Case{{0, 1, 2, 4, 5, 6}, {}, 3}}) {
    Record().brickLayout.clear();
    // Makes the chest due in the row generated next.
    Record().nextChestRow = 0;
    RowWithOreAt(c.ore);
    draws.Raw(c.pairDraw);
    draws.fallback = 7;  // a draw the case did not script would not pick the expected side
    std::vector<int32_t> row;
    Drill().AddBrickLayout(0, 1, row);
    EXPECT_EQ(ChestColumnOf(row), c.column);
    // A scripted draw left over would mean that the side was chosen without asking for it.
    EXPECT_EQ(draws.Left(), 0u);
    draws.fallback = 0;
  }
}

TEST_F(DrillSystemTest, ARowOfOreOnlyMovesTheChestDown) {
  Open();
  Record().brickLayout.clear();
  Record().nextChestRow = 0;
  // Ore in all seven columns leaves no place for the chest that is due in this row.
  RowWithOreAt({0, 1, 2, 3, 4, 5, 6});
  std::vector<int32_t> rows;
  Drill().AddBrickLayout(0, 2, rows);  // the second row is plain (ore under ore is dropped)
  EXPECT_EQ(ChestColumnOf({rows.begin(), rows.begin() + 7}), -1);
  EXPECT_EQ(ChestColumnOf({rows.begin() + 7, rows.end()}), 2);
  // The next chest is counted from the planned row, 0 + 10, so the delay of one row is not added
  // to the spacing.
  EXPECT_EQ(Record().nextChestRow, 10);
}

TEST_F(DrillSystemTest, ANewSeasonsFirstChestLiesInRowNine) {
  Open();
  EXPECT_EQ(Record().id, 7);
  // The chest row is counted from one, while the rows in the comments here are counted from zero.
  // A value of 10 therefore means the row with index 9.
  EXPECT_EQ(Record().nextChestRow, 10);
  EXPECT_EQ(Drill().GetInitLayout().size(), 6u);
  std::vector<std::vector<int32_t>> rows;
  // The first six rows were built with the season, so four more are needed to reach the chest.
  Drill().ProcessDrillEvent(4, rows);  // rows 6 to 9
  ASSERT_EQ(rows.size(), 4u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(ChestColumnOf(rows[static_cast<size_t>(i)]), -1) << i;
  EXPECT_EQ(ChestColumnOf(rows[3]), 2);
  EXPECT_EQ(Record().nextChestRow, 20);
  EXPECT_EQ(Record().currentRow, 4);
  // As many rows leave at the top as are added at the bottom, which keeps the stored wall at six
  // rows.
  EXPECT_EQ(Record().brickLayout.size(), 42u);
  // the kept wall now ends with row 9
  EXPECT_EQ(ChestColumnOf(Drill().GetInitLayout().back()), 2);
}

TEST_F(DrillSystemTest, FuelReachesUpToTheNextChest) {
  // Puts the first chest at 20 rows, beyond what the first amount of fuel can reach.
  Open(Season(7, 86400, 20, 2, 5, 30));
  Record().fuelCount = 4;
  // One fuel drills three rows, so 4 fuel reach 12.
  EXPECT_EQ(Drill().GetDrillReach(), 12);
  DrillSystem::DrillPlan plan = Drill().StartDrill();
  EXPECT_EQ(plan.drill, 12);
  EXPECT_FALSE(plan.reachesChest);
  EXPECT_EQ(Record().giftGetCount, 0);

  Record().fuelCount = 10;
  plan = Drill().StartDrill();
  // 10 fuel would be enough for 30 rows, but a drilling stops at the next chest. The earlier plan
  // was not carried out, so the distance is still measured from the top.
  EXPECT_EQ(plan.drill, 20);
  EXPECT_TRUE(plan.reachesChest);
  EXPECT_EQ(plan.pieceId, 10);  // the season's first chest always holds the first piece
  EXPECT_TRUE(Drill().IsCollectedById(10));
  // The chest is counted, and its piece collected, when the drilling starts and before any row is
  // broken.
  EXPECT_EQ(Record().giftGetCount, 1);

  // The list begins with the six rows on show, and Drill appends the 20 new ones behind them,
  // giving 26.
  std::vector<std::vector<int32_t>> rows = Drill().GetInitLayout();
  Drill().Drill(plan.drill, rows);
  EXPECT_EQ(rows.size(), 26u);
  EXPECT_EQ(ChestColumnOf(rows[19]), 2);  // the drilling ends on the chest's row
  EXPECT_EQ(Record().currentRow, 20);
  // 20 rows cost 7 fuel, because the last two rows are charged as a full group of three.
  EXPECT_EQ(Record().fuelCount, 3);
  EXPECT_EQ(Record().brickLayout.size(), 42u);
  EXPECT_EQ(Drill().GetTotalDrillRow(), 20);
  // the saved record holds the piece and the new depth
  auto saved = Saved();
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->drillRef.currentRow, 20);
  EXPECT_TRUE(saved->drillRef.collection.count(10));
}

TEST_F(DrillSystemTest, EveryStartedThreeRowsCostOneFuel) {
  // The chest at 30 stays out of the way, since the five drillings together cover 21 rows.
  Open(Season(7, 86400, 30, 2, 5, 30));
  for (auto [rows, cost] : {std::pair{7, 3}, {6, 2}, {1, 1}, {3, 1}, {4, 2}}) {
    Record().fuelCount = 10;
    // Set again before each pass to show that a drilling of any of these lengths clears it.
    Record().isFristFullFuel = true;
    std::vector<std::vector<int32_t>> shown;
    Drill().Drill(rows, shown);
    EXPECT_EQ(Record().fuelCount, 10 - cost) << rows;
    EXPECT_FALSE(Record().isFristFullFuel);
    // The list starts empty here, so it holds just the new rows, one for each row drilled.
    EXPECT_EQ(shown.size(), static_cast<size_t>(rows));
  }
}

TEST_F(DrillSystemTest, BrokenOrePaysItsCoinsAtOnce) {
  Open(Season(7, 86400, 30, 2, 5, 30));
  // the kept wall's top row: eGold2 and eGold6 ore
  Record().brickLayout[0] = 8 + 4096;
  Record().brickLayout[1] = 8 + 8192;
  // ore in the kept wall's second row is not broken by a one-row drilling
  Record().brickLayout[7] = 2 + 1024;
  int before = Manager().GetItemCount(ItemType::Golds);
  Record().fuelCount = 1;
  std::vector<std::vector<int32_t>> shown;
  // The return value is the coins from the broken row: 3 for the first ore and 5 for the second.
  EXPECT_EQ(Drill().Drill(1, shown), 8);
  EXPECT_EQ(Manager().GetItemCount(ItemType::Golds), before + 8);
  // The coins have to be in the saved record by now, or closing the game right after a drilling
  // would lose them.
  auto saved = Saved();
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->items.at(ItemType::Golds), before + 8);
}

TEST_F(DrillSystemTest, LaterChestsGiveAPieceAtFortyPercentElseAnItem) {
  // With an interval of 100 and a final spacing of 1 the distance between chests stays at one row.
  Open(Season(7, 86400, 1, 100, 1, 1));  // a chest in every row
  Record().fuelCount = 30;
  // One chest already reached switches off the rule that the season's first chest holds the first
  // piece.
  Record().giftGetCount = 1;
  Record().collection = {10};
  // The piece draw succeeds below 40, so 39 is the last value that gives a piece. It is the lowest
  // one not yet owned, 11 after 10.
  draws.Raw({39});
  EXPECT_EQ(Drill().StartDrill().pieceId, 11);
  int before = Manager().GetItemCount(ItemType::ColourfulBall);
  draws.Raw({40, 2});  // the piece draw fails; chest item 2 is a colourful ball
  DrillSystem::DrillPlan plan = Drill().StartDrill();
  EXPECT_EQ(plan.pieceId, -1);
  EXPECT_EQ(plan.chestItems, (ItemPairs{{ItemType::ColourfulBall, 1}}));
  // The item is paid when the drilling is planned, without waiting for Drill.
  EXPECT_EQ(Manager().GetItemCount(ItemType::ColourfulBall), before + 1);
  // with every piece owned a chest always gives an item
  for (int group = 1; group <= 5; ++group)
    for (int piece = 0; piece < 5; ++piece) Record().collection.insert(group * 10 + piece);
  // A first draw of 0 would pass for a piece, so the full collection is what prevents one here.
  // Item 0 is 30 coins.
  draws.Raw({0, 0});
  plan = Drill().StartDrill();
  EXPECT_EQ(plan.pieceId, -1);
  EXPECT_EQ(plan.chestItems, (ItemPairs{{ItemType::Golds, 30}}));
}

TEST_F(DrillSystemTest, ThePieceThatCompletesAGroupPaysItsRewardOnce) {
  Open(Season(7, 86400, 1, 100, 1, 1));
  Record().fuelCount = 30;
  Record().giftGetCount = 1;
  // A piece id is its group times ten plus a position from 0 to 4, so group 1 lacks just 14.
  Record().collection = {10, 11, 12, 13};
  int before = Manager().GetItemCount(ItemType::Golds);
  draws.Raw({0});
  DrillSystem::DrillPlan plan = Drill().StartDrill();
  EXPECT_EQ(plan.pieceId, 14);
  EXPECT_EQ(plan.completedGroup, 1);
  EXPECT_EQ(plan.groupReward, (ItemPairs{{ItemType::Golds, 200}}));
  EXPECT_EQ(Manager().GetItemCount(ItemType::Golds), before + 200);
  EXPECT_TRUE(Drill().IsGetStageReward(1));
  // The group is noted as paid in the saved record together with the coins, which is what keeps
  // the reward from being paid again.
  EXPECT_TRUE(Saved()->drillRef.collectionReward.count(1));
  EXPECT_EQ(Drill().GetCurrentStage(), 1);
  // the next piece starts group 2 and pays nothing more
  draws.Raw({0});
  plan = Drill().StartDrill();
  EXPECT_EQ(plan.pieceId, 20);
  // No group was completed this time, shown by -1, and the coins stay at the earlier sum.
  EXPECT_EQ(plan.completedGroup, -1);
  EXPECT_EQ(Manager().GetItemCount(ItemType::Golds), before + 200);
}

TEST_F(DrillSystemTest, RewardsAndCollectionQueries) {
  Open();
  // Reward 0 is the content of a chest and takes one draw among five items. Rewards 1 to 5 are the
  // season's groups in order and need no draw.
  for (uint32_t k = 0; k < 5; ++k) {
    draws.Raw({k});
    static const ItemPairs kItems{{ItemType::Golds, 30},
                                  {ItemType::AddThreeBall, 1},
                                  {ItemType::ColourfulBall, 1},
                                  {ItemType::LightingBall, 1},
                                  {ItemType::VortexBall, 1}};
    EXPECT_EQ(Drill().GetReward(0), (ItemPairs{kItems[k]})) << k;
  }
  EXPECT_EQ(Drill().GetReward(3), (ItemPairs{{ItemType::LightingBall, 3}}));
  EXPECT_EQ(Drill().GetReward(5), (ItemPairs{{ItemType::GoldCardBag, 1}}));
  // An index outside the list gives an empty reward instead of reading past its end.
  EXPECT_TRUE(Drill().GetReward(6).empty());
  EXPECT_TRUE(Drill().GetReward(-1).empty());

  Record().collection = {20, 21, 22, 23};
  EXPECT_FALSE(Drill().IsCollectedFull(2));
  Drill().SetCollection(24);
  EXPECT_TRUE(Drill().IsCollectedFull(2));
  EXPECT_FALSE(Drill().IsCollectedFull(1));
  // Group 2 is full, yet the stage stays at 0 while group 1 is empty.
  EXPECT_EQ(Drill().GetCurrentStage(), 0);
}

TEST_F(DrillSystemTest, ARepeatedSeasonReplyKeepsOneRewardList) {
  Open();
  // Applies the same season a second time, where the reward list has to be replaced and not
  // extended.
  Drill().ApplySeasonReply(Season(7), true);
  EXPECT_EQ(Drill().GetReward(1), (ItemPairs{{ItemType::Golds, 200}}));
  EXPECT_EQ(Drill().GetReward(5), (ItemPairs{{ItemType::GoldCardBag, 1}}));
  // The second reply's groups would follow the first's at 6 on.
  EXPECT_TRUE(Drill().GetReward(6).empty());
  EXPECT_TRUE(Drill().GetReward(7).empty());
}

TEST_F(DrillSystemTest, FuelIsCappedAndItsLastGainKept) {
  Open();
  auto refreshes = CountRefreshes("RefreshDrillIcon");
  Drill().SetFuelCount(29);
  EXPECT_EQ(*refreshes, 1);
  EXPECT_EQ(Drill().GetIncreFuelCount(), 29);
  // 29 + 3 is cut to the cap of 30, so the recorded gain is the 1 that was really added.
  Drill().SetFuelCount(Drill().GetFuelCount() + 3);
  EXPECT_EQ(Drill().GetFuelCount(), 30);
  EXPECT_EQ(Drill().GetIncreFuelCount(), 1);
  // Spending fuel refreshes the icon and is saved, but leaves the last gain as it was.
  Drill().SetFuelCount(25);
  EXPECT_EQ(Drill().GetIncreFuelCount(), 1);
  EXPECT_EQ(*refreshes, 3);
  EXPECT_EQ(Saved()->drillRef.fuelCount, 25);
  // A negative gain is ignored, whereas 0 is accepted and clears it.
  Drill().SetIncreFuelCount(-2);
  EXPECT_EQ(Drill().GetIncreFuelCount(), 1);
  Drill().SetIncreFuelCount(0);
  EXPECT_EQ(Drill().GetIncreFuelCount(), 0);
}

// The argument selects the card: false asks for the silver one, due from row 500, and true for the
// gold one, due from row 1000. Both need a top level of at least 40, and a card already marked as
// given is no longer due.
TEST_F(DrillSystemTest, DepthCardsAt500And1000FromTheCardLevel) {
  Open();
  User().topLevelId = 40;
  Record().currentRow = 499;
  EXPECT_FALSE(Drill().IsDepthCardDue(false));
  Record().currentRow = 500;
  EXPECT_TRUE(Drill().IsDepthCardDue(false));
  EXPECT_FALSE(Drill().IsDepthCardDue(true));
  Drill().SetSliverCard(true);
  EXPECT_FALSE(Drill().IsDepthCardDue(false));
  Record().currentRow = 1000;
  EXPECT_TRUE(Drill().IsDepthCardDue(true));
  // The depth is still enough here, so the level alone turns the answer to false.
  User().topLevelId = 39;
  EXPECT_FALSE(Drill().IsDepthCardDue(true));
}

TEST_F(DrillSystemTest, AnInvalidReplyClosesTheEventForTheRun) {
  Drill().Load();
  // A high level rules out the start level as the reason for the event being closed.
  User().topLevelId = 50;
  Drill().ApplySeasonReply(R"({"status":0,"msg":"closed","data":[]})", false);
  // The request counts as answered even though the answer is no, and this is kept apart from
  // whether the event is open.
  EXPECT_TRUE(Drill().IsPullSucces());
  EXPECT_FALSE(Drill().IsRemoteOpen);
  EXPECT_FALSE(Drill().IsOpen());
  EXPECT_TRUE(Record().brickLayout.empty());
}

TEST_F(DrillSystemTest, TheFirstSeasonEverAdoptsItsIdAndKeepsTheRecord) {
  // The record has progress but belongs to no season yet, so the reply gives it an id without
  // treating this as a change of season.
  Record().fuelCount = 5;
  Record().collection = {10};
  Open(Season(7));
  EXPECT_EQ(Record().id, 7);
  EXPECT_EQ(Record().fuelCount, 5);
  EXPECT_EQ(Record().collection.size(), 1u);
  // The start level itself opens the event; one level below does not.
  User().topLevelId = 10;
  EXPECT_TRUE(Drill().IsOpen());
  User().topLevelId = 9;
  EXPECT_FALSE(Drill().IsOpen());
}

TEST_F(DrillSystemTest, ANewSeasonClearsTheRecordUnlessItWasJustCleared) {
  // An id that differs from the reply's 7 marks all this progress as belonging to an older season.
  Record().id = 6;
  Record().fuelCount = 5;
  Record().currentRow = 77;
  Record().collection = {10, 11};
  Record().collectionReward = {1};
  Record().isTeach = Record().isFristOpen = Record().sliverCard = Record().goldCard = true;
  Record().giftGetCount = 4;
  Record().brickLayout.assign(42, 1);
  Open(Season(7));
  EXPECT_EQ(Record().id, 7);
  EXPECT_EQ(Record().fuelCount, 0);
  EXPECT_EQ(Record().currentRow, 0);
  EXPECT_TRUE(Record().collection.empty());
  EXPECT_TRUE(Record().collectionReward.empty());
  EXPECT_FALSE(Record().isTeach || Record().isFristOpen || Record().sliverCard || Record().goldCard);
  EXPECT_EQ(Record().giftGetCount, 0);
  EXPECT_EQ(Record().nextChestRow, 10);
  EXPECT_EQ(Record().brickLayout.size(), 42u);
  // The mark is gone after the season is applied, so the next change of season clears the record
  // again.
  EXPECT_FALSE(Record().isReset);
  EXPECT_EQ(Saved()->drillRef, Record());

  // a record cleared by a cloud adoption is only saved
  DrillSystem::ResetForTests();
  Record().ResetData();
  // Fuel gained after the clearing shows whether the new season wipes the record a second time; it
  // must keep the 3.
  Record().fuelCount = 3;
  Open(Season(8));
  EXPECT_EQ(Record().id, 8);
  EXPECT_EQ(Record().fuelCount, 3);
  EXPECT_FALSE(Record().isReset);
}

TEST_F(DrillSystemTest, AnEndedSeasonResetsTheRecordOnEveryAsk) {
  User().topLevelId = 20;
  // The season lasts 2 seconds, short enough to run out within the test.
  Open(Season(7, 2));
  EXPECT_EQ(Drill().GetCountDown(), 2);
  Record().fuelCount = 12;
  Record().collection = {10};
  // Runs the engine long enough for the season's time to pass.
  for (int frame = 0; frame < 150; ++frame) engine().Step();
  // The question has an effect: asking an ended season whether it is open clears the record,
  // rebuilds the wall and saves.
  EXPECT_FALSE(Drill().IsOpen());
  EXPECT_EQ(Record().fuelCount, 0);
  EXPECT_TRUE(Record().collection.empty());
  EXPECT_EQ(Record().brickLayout.size(), 42u);
  EXPECT_EQ(Saved()->drillRef.fuelCount, 0);
  // Progress added after the end is wiped by the next question too, this time through IsTimeOpen,
  // so the reset is not limited to the first one.
  Record().fuelCount = 4;
  EXPECT_FALSE(Drill().IsTimeOpen());
  EXPECT_EQ(Record().fuelCount, 0);
}

namespace {
// Adds the local server to the event fixture, so the season arrives through a real request and not
// by a direct call.
class DrillSeasonFetchTest : public servicestest::ServerTestOn<eventstest::EventsTest> {
 protected:
  DrillSystem& Drill() { return *DrillSystem::GetInstance(); }
  // Counts the season requests that reached the server since its list was last cleared.
  size_t Asked() { return server.RequestsTo(testsupport::LoopbackServer::kMining).size(); }
};
}  // namespace

TEST_F(DrillSeasonFetchTest, ALostRequestAsksAgainWhileAnyReplyClosesTheQuestionForTheRun) {
  using testsupport::Fault;
  using testsupport::LoopbackServer;
  User().topLevelId = 20;
  // a refused request changes nothing, and the next home build asks again
  server.SetFault(LoopbackServer::kMining, Fault::Status500);
  Drill().Load();
  // Lets the pending request finish; the checks below would otherwise run before its result is
  // known.
  Settle();
  EXPECT_FALSE(Drill().IsPullSucces());
  EXPECT_FALSE(Drill().IsOpen());
  server.SetFault(LoopbackServer::kMining, Fault::None);
  auto refreshes = CountRefreshes(qb::UI_Base_EventName::RefreshMainMenuLeftList);
  // The failed request left the question open, so this call sends a second one, and its success
  // refreshes the menu list once.
  Drill().InitConfigData(true);
  Settle();
  EXPECT_EQ(Asked(), 2u);
  EXPECT_TRUE(Drill().IsOpen());
  EXPECT_EQ(Drill().SeasonID, 3);
  EXPECT_EQ(*refreshes, 1);

  // a reply that holds no season, or none that can be read, closes the event with no second ask
  for (auto [fault, reply] : {std::pair<Fault, std::string>{Fault::Garbage, ""}, {Fault::TruncatedJson, ""},
                              {Fault::None, R"({"status":0,"msg":"closed"})"}}) {
    SCOPED_TRACE(reply);
    // Each pass needs a model that has not been answered yet, and an empty request list so that
    // the count starts at 0.
    DrillSystem::ResetForTests();
    qb::ActivityConfig::ResetForTests();
    server.ClearRequests();
    server.SetFault(LoopbackServer::kMining, fault);
    // The two faults spoil the server's normal reply on its way out; the last case sends its own
    // text undamaged.
    server.SetReply(LoopbackServer::kMining, reply.empty() ? LoopbackServer::MiningReply() : reply);
    Drill().Load();
    Settle();
    EXPECT_TRUE(Drill().IsPullSucces());
    EXPECT_FALSE(Drill().IsRemoteOpen);
    EXPECT_FALSE(Drill().IsOpen());
    // The question is closed by now, so this call sends nothing and the count stays at 1.
    Drill().InitConfigData(true);
    Settle();
    EXPECT_EQ(Asked(), 1u);
  }
}
