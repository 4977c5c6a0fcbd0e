// GamePlayLogic: cover hits, attachments, chains, slime and the targets of fairies and dandelions.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "board/fakes/BoardText.h"
#include "board/fakes/PlayBoard.h"
#include "board/rules/GamePlayLogic.h"

using qb::BallDeleteType;
using qb::BallType;
using qb::GameItemActionType;
using qb::IntCoord;
using qb::Property;
using qb::testing::BoardText;
using qb::testing::PlayBoard;
using ::testing::ElementsAre;

namespace {
using Kind = GameItemActionType;
using Rows = std::vector<std::string_view>;
constexpr float kMax = qb::GameBoardActionDataSet::kAwaitOwnEnd;

// One hit as part of a delete of the given cells, covers first.
void Hit(PlayBoard& play, std::vector<IntCoord> cells, BallDeleteType cause = BallDeleteType::eByCollision) {
  play.logic.DeleteBubbles(cells, cause, qb::GamePlayLogic::DeleteArgumentExt(false, 0, false));
}
}  // namespace

TEST(GamePlayLogicCoversTest, CoversTakeTheirHitsAndStages) {
  struct Case {
    const char* cell;
    std::vector<Kind> records;
    const char* after;  // "." when the ball went
    int32_t addInt;     // of the last record
  } cases[] = {
      {"1+eWool+eLock", {Kind::kItemWoolBreak, Kind::kItemLockBreak}, "1", 0},
      {"1+eLock=1", {Kind::kItemLockBreak}, "1", 0},
      {"1+eLock=3", {Kind::kItemLockBreak}, "1+eLock=2", 2},
      {"1+eWater", {Kind::kItemWaterBreak}, "1", 0},
      {"1+eBlock=3", {Kind::kItemBlockBreak}, "1+eBlock=2", 2},
      {"1+eBlock=1", {Kind::kItemBlockBreak}, "1", 0},
      {"1+eWool", {Kind::kItemWoolBreak, Kind::kItemColorDelete}, ".", 0},
      {"1+eLamber", {Kind::kItemLamberBreak}, ".", 0},
      {"1+eIronChains", {Kind::kItemColorDelete}, ".", 0},  // chains take no hit of their own
      {"1+eMask", {Kind::kItemColorDelete}, ".", 0},
  };
  for (const Case& c : cases) {
    std::string row = c.cell;
    PlayBoard play({std::string_view(row)});
    Hit(play, {{0, 0}});
    EXPECT_EQ(play.Kinds(), c.records) << c.cell;
    EXPECT_EQ(play.Code({0, 0}), PlayBoard::NormalCode(c.after)) << c.cell;
    if (!play.Destroys().empty()) {
      EXPECT_EQ(play.Destroys().back()->addInt, c.addInt) << c.cell;
    }
  }
}

TEST(GamePlayLogicCoversTest, WaterProtectsOnceAndLamberGoesWithItsBall) {
  PlayBoard play({"2+eWater 2+eLamber"});
  Hit(play, {{0, 0}});
  EXPECT_TRUE(play.Tile({0, 0}).IsUsed());
  EXPECT_EQ(play.Destroys().back()->coverType, Property::eWater);
  Hit(play, {{0, 0}});
  EXPECT_FALSE(play.Tile({0, 0}).IsUsed());
  Hit(play, {{0, 1}});
  auto lamber = play.Records(Kind::kItemLamberBreak);
  ASSERT_EQ(lamber.size(), 1u);
  EXPECT_EQ(lamber[0]->deleteByType, BallDeleteType::eByBomb) << "its view step takes cover and ball";
  EXPECT_EQ(lamber[0]->nodes.size(), 1u);
  EXPECT_EQ(play.layer.BubbleAt({0, 1}), nullptr);
  EXPECT_FALSE(play.Tile({0, 1}).IsUsed());
}

TEST(GamePlayLogicCoversTest, IceBreaksAndSpreadsToTwoNeighboursOutsideTheDelete) {
  // Given an iced ball among plain balls, with its left neighbour in the same delete,
  PlayBoard play({"1 1 1 1", " 1 1+eIce 1 1", "1 1 1 1"});
  // when the delete hits it,
  Hit(play, {{1, 1}, {1, 0}});
  // then the ice breaks and spreads to two neighbours other than (1, 0), hidden until played.
  auto spread = play.Records(Kind::kItemIceSpread);
  ASSERT_EQ(spread.size(), 2u);
  EXPECT_EQ(play.Records(Kind::kItemIceBreak).size(), 1u);
  EXPECT_FALSE(play.Tile({1, 1}).HasProperty(Property::eIce));
  EXPECT_TRUE(play.Tile({1, 1}).IsUsed());
  for (auto* record : spread) {
    EXPECT_NE(record->ItemPos1, (IntCoord{1, 0}));
    EXPECT_TRUE(record->ItemPos1.Adjacent({1, 1}));
    EXPECT_TRUE(play.Tile(record->ItemPos1).HasProperty(Property::eIce));
    auto* cover = play.layer.BubbleAt(record->ItemPos1)->Cover(Property::eIce);
    ASSERT_NE(cover, nullptr);
    EXPECT_FALSE(cover->visible);
    EXPECT_EQ(record->nodes.size(), 1u);
  }
}

TEST(GamePlayLogicCoversTest, TheUFOFliesOffWithItsBall) {
  // Given a UFO ball in a serial group with another cell,
  PlayBoard play({"1+eUFO . 2"}, 1);
  play.Tile({0, 0}).serials.insert(1);
  play.Tile({0, 2}).serials.insert(1);
  play.Tile({0, 0}).SetProperty(Property::eWool, 1);
  // when it is hit,
  Hit(play, {{0, 0}});
  // then it leaves at once on the falling list, towards its serial partner, with its model,
  ASSERT_EQ(play.Fallings().size(), 1u);
  auto& ufo = *play.Fallings().front();
  EXPECT_EQ(ufo.actionType, Kind::kItemUFOFlying);
  EXPECT_FLOAT_EQ(ufo.actionDuring, kMax);
  EXPECT_FLOAT_EQ(ufo.delay, 0);
  EXPECT_EQ(ufo.ItemPos2, (IntCoord{0, 2}));
  ASSERT_EQ(ufo.tiles.size(), 1u);
  EXPECT_TRUE(ufo.tiles[0].HasProperty(Property::eUFO));
  EXPECT_EQ(play.layer.BubbleAt({0, 0}), nullptr) << "off the grid";
  // and nothing else is queued: the cell is empty.
  EXPECT_TRUE(play.Destroys().empty());
  EXPECT_FALSE(play.Tile({0, 0}).IsUsed());
}

TEST(GamePlayLogicCoversTest, TheIronLockReleasesItsChains) {
  struct Case {
    const char* row;
    IntCoord lock;
    std::vector<IntCoord> freed;
  } cases[] = {
      {"1+eIronChains=1 1+eIronChains=2 1+eIronChains=2 1+eIronLock 1+eIronChains=2 1+eIronChains=3 1+eIronChains=2", {0, 3},
       {{0, 2}, {0, 1}, {0, 0}, {0, 4}, {0, 5}}},
      {"1+eIronChains=2 1+eIronChains=3 1+eIronLock 1+eIronChains=3", {0, 2}, {{0, 3}}},  // a right end on the left stops
      {"1+eIronChains=1 1+eIronChains=2+eFlip=2 1+eIronLock . 1+eIronChains=3", {0, 2}, {}},
  };
  for (const Case& c : cases) {
    PlayBoard play({std::string_view(c.row)});
    const IntCoord lock = c.lock;
    Hit(play, {lock});
    auto records = play.Records(Kind::kItemIronLockBreak);
    ASSERT_EQ(records.size(), 1u) << c.row;
    EXPECT_EQ(records[0]->attachment().locations, c.freed) << c.row;
    EXPECT_TRUE(records[0]->nodes.empty());
    EXPECT_FALSE(play.Tile(lock).HasProperty(Property::eIronLock));
    for (const IntCoord& cell : c.freed) EXPECT_FALSE(play.Tile(cell).HasProperty(Property::eIronChains));
  }
}

TEST(GamePlayLogicCoversTest, TheLastCobwebArmMakesItsCoreTakeAHit) {
  // Given a core at (1, 1) with arms to its left (1, 0), right (1, 2) and up-right (0, 2),
  // cobweb values: 1 the core, else 1 + the bit of the direction from the core,
  PlayBoard play({". . 1+eCobweb=4", " 1+eCobweb=2 2+eCobweb=1 1+eCobweb=5"});
  // when the left arm is hit, the core keeps its web while two arms remain;
  Hit(play, {{1, 0}});
  EXPECT_TRUE(play.Tile({1, 1}).HasProperty(Property::eCobweb));
  Hit(play, {{1, 2}});
  EXPECT_TRUE(play.Tile({1, 1}).HasProperty(Property::eCobweb));
  // the last arm makes the core take its own hit: its web goes and, destroyable, its ball.
  Hit(play, {{0, 2}});
  EXPECT_FALSE(play.Tile({1, 1}).IsUsed());
  EXPECT_EQ(play.Records(Kind::kItemCobwebBreak).size(), 4u);
  EXPECT_FALSE(play.Tile({0, 2}).IsUsed()) << "the arm's own ball goes after the web";
}

TEST(GamePlayLogicCoversTest, HittingACobwebCoreFreesItsArms) {
  PlayBoard play({". . 1+eCobweb=4", " 1+eCobweb=2 2+eCobweb=1 1+eCobweb=5"});
  Hit(play, {{1, 1}});
  auto webs = play.Records(Kind::kItemCobwebBreak);
  ASSERT_EQ(webs.size(), 1u);
  EXPECT_EQ(webs[0]->attachment().locations, (std::vector<IntCoord>{{1, 0}, {0, 2}, {1, 2}}));
  EXPECT_EQ(webs[0]->attachment().nodes.size(), 3u);
  for (IntCoord arm : {IntCoord{1, 0}, IntCoord{0, 2}, IntCoord{1, 2}}) {
    EXPECT_FALSE(play.Tile(arm).HasProperty(Property::eCobweb));
    EXPECT_TRUE(play.Tile(arm).IsUsed());
  }
  EXPECT_FALSE(play.Tile({1, 1}).IsUsed());
  EXPECT_EQ(play.Records(Kind::kItemColorDelete).size(), 1u);
}

TEST(GamePlayLogicCoversTest, ACobwebTakenAwayByAnEffectFreesItsCoreOrArms) {
  PlayBoard play({". . 1+eCobweb=4", " 1+eCobweb=2 2+eCobweb=1"});
  // An arm taken away while another arm remains leaves the core alone.
  play.logic.DeleteCobweb({1, 0}, qb::BallAlignement::kLeft);
  EXPECT_TRUE(play.Tile({1, 1}).IsUsed());
  play.Tile({1, 0}).Reset();
  // The last arm taken away sets the core off.
  play.logic.DeleteCobweb({0, 2}, qb::BallAlignement::kRightTop);
  EXPECT_FALSE(play.Tile({1, 1}).IsUsed());
  // A core taken away tells its arms' views to drop their webs.
  PlayBoard core({". . 1+eCobweb=4", " 1+eCobweb=2 2+eCobweb=1"});
  core.logic.DeleteCobweb({1, 1}, qb::BallAlignement::kCenter);
  EXPECT_FALSE(core.Tile({1, 0}).HasProperty(Property::eCobweb));
  EXPECT_TRUE(core.layer.BubbleAt({1, 0})->Called("SetCover eCobweb 0"));
  EXPECT_TRUE(core.Tile({1, 1}).HasProperty(Property::eCobweb)) << "the core's model is its caller's";
}

TEST(GamePlayLogicCoversTest, ACobwebArmPointingOffTheBoardTouchesNothingThere) {
  // An arm whose stored direction puts its core above the ceiling.
  PlayBoard play({"1+eCobweb=6"});
  Hit(play, {{0, 0}});
  EXPECT_FALSE(play.Tile({0, 0}).IsUsed());
  play.logic.DeleteCobweb({0, 0}, qb::BallAlignement::kRightBottom);
}

TEST(GamePlayLogicCoversTest, OnlyTheFirstAttachmentPaysOut) {
  struct Case {
    const char* cell;
    Kind record;
    float duration;
  } cases[] = {
      {"1+eFire+eFairy", Kind::kFireEnergyAdd, kMax},   {"1+eFairy+eBat", Kind::kItemFairyAttack, kMax},
      {"1+eDandelion", Kind::kItemDandelionAttack, kMax}, {"1+eBat", Kind::kItemBatBreak, 0},
      {"1+eBombEnergy", Kind::kBombEnergyAdd, 0},         {"1+eAdd2Ball", Kind::kAdd2BallAdd, 0},
      {"1+eRainBowCard", Kind::kRainBowCardAdd, 0},       {"1+eDiceFrag", Kind::kDiceFragAdd, 0},
      {"1+eBadges", Kind::kBadgesAdd, 0},
  };
  for (const Case& c : cases) {
    PlayBoard play({std::string_view(c.cell)});
    Hit(play, {{0, 0}});
    EXPECT_THAT(play.Kinds(), ElementsAre(c.record, Kind::kItemColorDelete)) << c.cell;
    auto& attachment = *play.Destroys().front();
    EXPECT_FLOAT_EQ(attachment.actionDuring, c.duration) << c.cell;
    EXPECT_TRUE(attachment.nodes.empty()) << c.cell;
    if (c.record == Kind::kItemFairyAttack) {
      EXPECT_EQ(attachment.color, 1);
      EXPECT_TRUE(attachment.relocatable);
    }
  }
}

TEST(GamePlayLogicCoversTest, SlimeSpreadsOverColourBallsAsFarAsTheRingsGo) {
  // Given colour balls in the three rings around a slime bomb's cell, one under ice and a grey one,
  PlayBoard play(BoardText::Filled(7, "1"));
  play.Tile({3, 5}).Reset();
  play.Tile({3, 6}).SetProperty(Property::eIce, 1);
  play.Tile({3, 4}).SetTypeId(BallType::eGrey);
  // when the spread of the largest bomb (radius 5) runs,
  std::vector<IntCoord> slimed;
  play.logic.TrySmileSpread(slimed, {3, 5}, 5);
  // then it covers rings 3 to 1 (outer first), leaving out covered and non-colour balls.
  EXPECT_EQ(slimed.size(), 34u);
  EXPECT_EQ(slimed.front(), (IntCoord{3, 2}));
  for (const IntCoord& cell : slimed) EXPECT_EQ(play.Tile(cell).PropertyValue(Property::eSlime), 1);
  EXPECT_FALSE(play.Tile({3, 6}).HasProperty(Property::eSlime));
  EXPECT_FALSE(play.Tile({3, 4}).HasProperty(Property::eSlime));
}

TEST(GamePlayLogicCoversTest, FairiesPickAndReserveTheirTargets) {
  // Given five colour balls, a grey ball and a ball already reserved,
  PlayBoard play({"1 2 3 4 5 7 6"});
  play.Tile({0, 6}).SetTag(Property::eFairy);
  // when one fairy picks, exactly one first-choice cell is reserved;
  std::vector<IntCoord> first;
  EXPECT_TRUE(play.logic.TryFiaryAttack(first, 1));
  ASSERT_EQ(first.size(), 1u);
  EXPECT_LT(first[0].col, 5);
  EXPECT_TRUE(play.Tile(first[0]).HasTag(Property::eFairy));
  // further fairies never pick a reserved cell, and take the grey ball when no first choice is left.
  std::vector<IntCoord> rest;
  EXPECT_TRUE(play.logic.TryFiaryAttack(rest, 10));
  EXPECT_EQ(rest.size(), 4u);
  std::vector<IntCoord> last;
  EXPECT_TRUE(play.logic.TryFiaryAttack(last, 3));
  EXPECT_EQ(last, (std::vector<IntCoord>{{0, 5}}));
  std::vector<IntCoord> none;
  EXPECT_FALSE(play.logic.TryFiaryAttack(none, 1));
}

TEST(GamePlayLogicCoversTest, DandelionsPickOneColourTarget) {
  PlayBoard grey({"7 7 7"});
  std::vector<IntCoord> none;
  grey.logic.TryDandelionAttack(none);
  EXPECT_TRUE(none.empty());
  PlayBoard play({"7 3 7 113"});
  std::vector<IntCoord> picked;
  play.logic.TryDandelionAttack(picked);
  ASSERT_EQ(picked.size(), 1u);
  EXPECT_TRUE(picked[0] == (IntCoord{0, 1}) || picked[0] == (IntCoord{0, 3}));
  EXPECT_TRUE(play.Tile(picked[0]).HasTag(Property::eDandelion));
}

TEST(GamePlayLogicCoversTest, TargetScansStopAtTheLastRowWhenTheBottomLineLiesPastIt) {
  // Given a 100-row board whose bottom line is one past the grid,
  PlayBoard play(BoardText::Filled(100, "7"));
  play.Tile({99, 4}).SetTypeId(BallType::eRed);
  play.context.mapRows = 100;
  // when fairies and dandelions look for targets, they find the ball of the last row.
  std::vector<IntCoord> fairy;
  EXPECT_TRUE(play.logic.TryFiaryAttack(fairy, 1));
  EXPECT_EQ(fairy, (std::vector<IntCoord>{{99, 4}}));
  play.Tile({99, 4}).EraseTag(Property::eFairy);
  std::vector<IntCoord> dandelion;
  play.logic.TryDandelionAttack(dandelion);
  EXPECT_EQ(dandelion, (std::vector<IntCoord>{{99, 4}}));
}
