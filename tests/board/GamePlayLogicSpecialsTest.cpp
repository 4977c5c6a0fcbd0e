// GamePlayLogic: what special balls and boosters do when they are removed.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "board/fakes/BoardText.h"
#include "board/fakes/PlayBoard.h"
#include "board/model/PropertyUtil.h"
#include "board/rules/GamePlayLogic.h"

using qb::BallDeleteType;
using qb::BallType;
using qb::GameItemActionType;
using qb::GamePlayLogic;
using qb::IntCoord;
using qb::Property;
using qb::testing::BoardText;
using qb::testing::PlayBoard;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::FloatNear;
using ::testing::Pointwise;

namespace {
using Kind = GameItemActionType;
using Rows = std::vector<std::string_view>;
constexpr float kMax = qb::GameBoardActionDataSet::kAwaitOwnEnd;
constexpr float kFrame = 1 / 60.0f;

void Hit(PlayBoard& play, const IntCoord& cell, BallDeleteType cause = BallDeleteType::eByCollision) {
  play.logic.DeleteBubbles(cell, cause, 0, BallType::eNull, nullptr);
}

qb::GameBoardActionDataSet& Only(PlayBoard& play, Kind kind) {
  auto records = play.Records(kind);
  EXPECT_EQ(records.size(), 1u) << static_cast<int>(kind);
  static qb::GameBoardActionDataSet none;
  return records.empty() ? none : *records.front();
}

std::string Name(const IntCoord& c) { return std::to_string(c.row) + "," + std::to_string(c.col); }
}  // namespace

TEST(GamePlayLogicSpecialsTest, RegionsAreDeletedWithTheirCausesAndDelays) {
  struct Case {
    const char* name;
    Rows rows;
    IntCoord hit;
    Kind own;
    BallDeleteType cause;
    std::vector<IntCoord> cells;  // the colour balls the region pops, in order
    std::vector<float> delays;
  } cases[] = {
      {"lightning booster: its row, four frames on", {"1 1", " 1 1 202 . 1"}, {1, 2}, Kind::kItemPropLightningDelete,
       BallDeleteType::eByPropLightning, {{1, 0}, {1, 1}, {1, 4}}, {6 * kFrame, 5 * kFrame, 6 * kFrame}},
      {"lava: its neighbours, staggered from it", {"1 14 1", " 1"}, {0, 1}, Kind::kItemDelete, BallDeleteType::eByLava,
       {{0, 0}, {1, 0}, {0, 2}}, {0.05f, 0.05f, 0.05f}},
      {"archery: its arrow past gaps", {"1 1 99 1 1 1 . 1"}, {0, 2}, Kind::kItemArcheryDelete, BallDeleteType::eByArchery,
       {{0, 3}, {0, 4}, {0, 5}, {0, 7}}, {kFrame, 2 * kFrame, 3 * kFrame, 5 * kFrame}},
      {"horizontal bomb: its row, nearest first", {"1 1 78 1 . 1"}, {0, 2}, Kind::kItemHorizontalBombDelete,
       BallDeleteType::eByHorizontalBomb, {{0, 1}, {0, 3}, {0, 0}, {0, 5}}, {kFrame, kFrame, 2 * kFrame, 3 * kFrame}},
      {"hexagonal bomb: six spokes", {". . 1 . 1", " . . . .", ". . 1 79 1"}, {2, 3}, Kind::kItemHexagonalBombDelete,
       BallDeleteType::eByBomb, {{2, 2}, {2, 4}, {0, 2}, {0, 4}}, {kFrame, kFrame, 2 * kFrame, 2 * kFrame}},
      {"cannon: its ray half a second later", {"1 87 1 . 1"}, {0, 1}, Kind::kItemDelete, BallDeleteType::eByBomb,
       {{0, 2}, {0, 4}}, {kFrame + 0.5f, 3 * kFrame + 0.5f}},
  };
  for (const Case& c : cases) {
    PlayBoard play(std::span(c.rows));
    Hit(play, c.hit);
    std::vector<Kind> kinds = play.Kinds();
    ASSERT_FALSE(kinds.empty()) << c.name;
    EXPECT_EQ(kinds.front(), c.own) << c.name;
    EXPECT_FALSE(play.Tile(c.hit).IsUsed()) << c.name;
    for (auto* record : play.Records(Kind::kItemColorDelete)) EXPECT_EQ(record->deleteByType, c.cause) << c.name;
    EXPECT_EQ(play.Cells(Kind::kItemColorDelete), c.cells) << c.name;
    EXPECT_THAT(play.Delays(Kind::kItemColorDelete), Pointwise(FloatNear(1e-5f), c.delays)) << c.name;
  }
}

TEST(GamePlayLogicSpecialsTest, BombBoostersBlastTwoRingsAtOnce) {
  for (BallType booster : {BallType::ePropBomb, BallType::ePropFreeBomb}) {
    // Given a booster in the middle of a full board,
    PlayBoard play(BoardText::Filled(5, "3"));
    play.Tile({2, 5}).SetTypeId(booster);
    // when it goes,
    Hit(play, {2, 5});
    // then the 18 balls within two steps pop together, covers first, with its cause.
    auto pops = play.Records(Kind::kItemColorDelete);
    EXPECT_EQ(play.Kinds().front(), Kind::kItemPropBombDelete);
    EXPECT_EQ(pops.size(), 18u);
    BallDeleteType cause = booster == BallType::ePropBomb ? BallDeleteType::eByBomb : BallDeleteType::eByFreeBomb;
    for (auto* pop : pops) {
      EXPECT_EQ(pop->deleteByType, cause);
      EXPECT_FLOAT_EQ(pop->delay, 0);
    }
    EXPECT_TRUE(play.Tile({2, 1}).IsUsed()) << "four steps away";
  }
}

TEST(GamePlayLogicSpecialsTest, TheBlackHoleSwallowsItsRingAndSetsOffUncoveredSpecials) {
  // Given a black-hole booster at (1, 3) whose ring, from the left clockwise, holds a bomb ball, a
  // bomb ball under lamber, a blue ball, a gold coin, a chained ball and a cloak-hidden ball,
  PlayBoard play({". . . 119+eLamber 1", " . . 119 207 56", ". . . 1+eCloak=2 1+eIronChains"});
  // when it goes,
  Hit(play, {1, 3});
  // then the open bomb and the coin are set off, the covered bomb and the blue ball swallowed,
  EXPECT_THAT(play.Kinds(), ElementsAre(Kind::kItemPropBlackHoleDelete, Kind::KItemBombDelete, Kind::kItemGoldCoinDelete));
  auto& hole = Only(play, Kind::kItemPropBlackHoleDelete);
  EXPECT_EQ(hole.attachment().nodes.size(), 2u);
  for (IntCoord cell : {IntCoord{1, 2}, IntCoord{0, 3}, IntCoord{0, 4}, IntCoord{1, 4}}) EXPECT_FALSE(play.Tile(cell).IsUsed()) << Name(cell);
  EXPECT_EQ(play.layer.BubbleAt({0, 4}), nullptr) << "swallowed nodes leave the grid";
  // and chained or hidden balls stay.
  EXPECT_TRUE(play.Tile({2, 3}).IsUsed());
  EXPECT_TRUE(play.Tile({2, 4}).IsUsed());
}

TEST(GamePlayLogicSpecialsTest, TheRainbowBoosterTakesTheColourUnderItsLandingPoint) {
  struct Case {
    engine::Vec2 point;
    int32_t color;
  };
  PlayBoard probe({"3"});
  const Case cases[] = {
      {{0, 0}, 0},                                       // no point
      {probe.layer.ConvertToLocalPosition(IntCoord{0, 1}), 3},  // over a cyan ball
      {probe.layer.ConvertToLocalPosition(IntCoord{0, 2}), 0},  // over an empty cell
  };
  for (const Case& c : cases) {
    PlayBoard play({"3 3 .", " 208"});
    std::vector<IntCoord> cells{{1, 0}};
    play.logic.DeleteBubbles(cells, BallDeleteType::eByMatching, GamePlayLogic::DeleteArgumentExt().Set(c.point));
    auto& record = Only(play, Kind::kItemPropRainbowDelete);
    EXPECT_EQ(record.color, c.color);
    EXPECT_FLOAT_EQ(record.actionDuring, kMax);
    ASSERT_EQ(record.attachment().positions.size(), 1u);
    EXPECT_EQ(record.attachment().positions[0], c.point);
  }
}

TEST(GamePlayLogicSpecialsTest, ColourBoxesDyeTheirSurroundings) {
  // Given a cyan box in a blue board, with a hidden and a gated ball two rows above and below it,
  PlayBoard play(BoardText::Filled(5, "1"));
  play.Tile({2, 5}).SetTypeId(BallType::eSingleColorBoxCyan);
  play.Tile({0, 5}).SetProperty(Property::eCloak, 2);
  play.Tile({4, 5}).SetProperty(Property::eFlip, 2);
  play.Tile({1, 5}).SetSecondColor(BallType::eRed);
  // when it goes,
  Hit(play, {2, 5});
  // then every other ball within two steps turns cyan at once (second colours gone),
  auto& box = Only(play, Kind::kItemSingleColorBoxDelete);
  EXPECT_EQ(box.color, 3);
  EXPECT_EQ(box.attachment().locations.size(), 16u);
  EXPECT_EQ(box.attachment().nodes.size(), 16u);
  EXPECT_EQ(box.attachment().tiles.size(), 16u);
  for (const IntCoord& cell : box.attachment().locations) EXPECT_TRUE(play.Tile(cell).IsBall(BallType::eLightBlue)) << Name(cell);
  EXPECT_EQ(play.Tile({1, 5}).SecondColor(), BallType::eNull);
  EXPECT_TRUE(play.Tile({0, 5}).IsBall(BallType::eDarkBlue));
  EXPECT_TRUE(play.Tile({4, 5}).IsBall(BallType::eDarkBlue));
  // and the box itself becomes a cyan ball whose new node starts invisible.
  EXPECT_TRUE(play.Tile({2, 5}).IsBall(BallType::eLightBlue));
  ASSERT_EQ(box.nodes.size(), 2u);
  ASSERT_NE(play.layer.BubbleAt({2, 5}), nullptr);
  EXPECT_FLOAT_EQ(play.layer.BubbleAt({2, 5})->opacity, 0);
  EXPECT_EQ(play.turn.destroyBalls[BallType::eSingleColorBoxCyan], 1);

  // The multi-colour box dyes each ball to a random level colour and goes itself.
  PlayBoard multi(BoardText::Filled(5, "1"));
  multi.Tile({2, 5}).SetTypeId(BallType::eMultiColorBox);
  Hit(multi, {2, 5});
  auto& rainbow = Only(multi, Kind::kItemMultiColorBoxDelete);
  EXPECT_EQ(rainbow.attachment().locations.size(), 18u);
  EXPECT_EQ(rainbow.attachment().locations.front(), (IntCoord{2, 3})) << "outer ring first";
  EXPECT_FALSE(multi.Tile({2, 5}).IsUsed());
  bool recoloured = false;
  for (const IntCoord& cell : rainbow.attachment().locations) {
    EXPECT_TRUE(qb::PropertyUtil::IsColorBall(multi.Tile(cell).TypeId()));
    recoloured = recoloured || !multi.Tile(cell).IsBall(BallType::eDarkBlue);
  }
  EXPECT_TRUE(recoloured);
}

TEST(GamePlayLogicSpecialsTest, AnUncolouredBoxPopsAloneInsteadOfEmptyingItsSurroundings) {
  PlayBoard play({"1 112 1"});
  Hit(play, {0, 1});
  auto& box = Only(play, Kind::kItemSingleColorBoxDelete);
  EXPECT_EQ(box.color, 0);
  EXPECT_TRUE(box.attachment().locations.empty());
  EXPECT_FALSE(play.Tile({0, 1}).IsUsed());
  EXPECT_TRUE(play.Tile({0, 0}).IsBall(BallType::eDarkBlue));
  EXPECT_TRUE(play.Tile({0, 2}).IsBall(BallType::eDarkBlue));
}

TEST(GamePlayLogicSpecialsTest, SpecialsQueueTheirRecordsForTheirViewSteps) {
  struct Case {
    const char* name;
    Rows rows;
    IntCoord hit;
    std::vector<Kind> records;
    size_t nodes;  // of the ball's own record (the last listed)
    float duration;
    std::function<void(PlayBoard&, qb::GameBoardActionDataSet&)> check;
  } cases[] = {
      {"slime bomb 9 spreads four rings (its view step caps it)", {"29"}, {0, 0}, {Kind::kItemSmilebombDelete}, 1, 0,
       [](PlayBoard&, auto& r) { EXPECT_EQ(r.addInt, 4); }},
      {"inkpot of a colour", {"35 1"}, {0, 0}, {Kind::kItemInkpotDelete}, 1, kMax, [](PlayBoard&, auto& r) {
         EXPECT_EQ(r.color, 3);
         EXPECT_EQ(r.attachment().locations, (std::vector<IntCoord>{{0, 1}}));
       }},
      {"add-step ball keeps its node on the grid", {"40"}, {0, 0}, {Kind::kItemAddStepDelete}, 0, kMax,
       [](PlayBoard& p, auto&) { EXPECT_NE(p.layer.BubbleAt({0, 0}), nullptr); }},
      {"alveolus lists its neighbours", {"1 43 7+eIronChains"}, {0, 1}, {Kind::kItemAlveolusDelete}, 0, 0,
       [](PlayBoard&, auto& r) { EXPECT_EQ(r.attachment().locations, (std::vector<IntCoord>{{0, 0}})); }},
      {"fairy bomb pays no attachment", {"71+eFire"}, {0, 0}, {Kind::kItemFairyBombDelete}, 0, 0, nullptr},
      {"gold coin with fire: the attachment first", {"57+eFire"}, {0, 0}, {Kind::kFireEnergyAdd, Kind::kItemGoldCoinDelete}, 1, 0,
       nullptr},
      {"rainbow ball without a colour cause", {"22"}, {0, 0}, {Kind::kItemRainbowDelete}, 1, kMax,
       [](PlayBoard&, auto& r) { EXPECT_EQ(r.color, 0); }},
      {"lightning ball chains through four balls", {"1 1 1 1", " 1 62 1", "1 1 1 1"}, {1, 1}, {Kind::kItemLightningDelete}, 1, kMax,
       [](PlayBoard&, auto& r) {
         ASSERT_EQ(r.attachment().locations.size(), 4u);
         EXPECT_EQ(r.attachment().nodes.size(), 4u);
         IntCoord from{1, 1};
         for (const IntCoord& to : r.attachment().locations) {
           EXPECT_TRUE(from.Adjacent(to)) << Name(from) << " " << Name(to);
           from = to;
         }
       }},
      {"slime, transparent, cloud, crystal, tornado, chompy, gear, pitcher and bomb balls pop",
       {"108 13 55 109 128 80 148 119"}, {0, 0}, {Kind::kItemTransparentDelete}, 1, 0, [](PlayBoard& p, auto&) {
         const Kind kinds[] = {Kind::kItemCloudDelete, Kind::kItemCrystalDelete, Kind::kItemDelete,   Kind::kItemDelete,
                               Kind::kItemGearDelete,  Kind::kItemPitcherDelete, Kind::KItemBombDelete};
         for (int col = 1; col <= 7; ++col) {
           Hit(p, {0, col});
           EXPECT_EQ(p.Destroys().back()->actionType, kinds[col - 1]) << col;
           EXPECT_FALSE(p.Tile({0, col}).IsUsed()) << col;
         }
       }},
      {"rocks, black holes, springs and megacells have no branch", {"9 12 76 65 201"}, {0, 0}, {}, 0, 0, [](PlayBoard& p, auto&) {
         for (int col = 1; col <= 4; ++col) Hit(p, {0, col});
         EXPECT_TRUE(p.Destroys().empty());
         EXPECT_TRUE(p.turn.destroyBalls.empty());
         EXPECT_TRUE(p.Tile({0, 3}).IsUsed());
       }},
  };
  for (const Case& c : cases) {
    PlayBoard play(std::span(c.rows));
    Hit(play, c.hit);
    EXPECT_EQ(play.Kinds(), c.records) << c.name;
    if (c.records.empty()) {
      if (c.check) c.check(play, *qb::GameBoardActionDataSet::Create(Kind::kNone));
      continue;
    }
    auto& own = *play.Destroys().back();
    EXPECT_EQ(own.ItemPos1, c.hit) << c.name;
    EXPECT_EQ(own.nodes.size(), c.nodes) << c.name;
    EXPECT_FLOAT_EQ(own.actionDuring, c.duration) << c.name;
    EXPECT_FALSE(play.Tile(c.hit).IsUsed()) << c.name;
    if (c.check) c.check(play, own);
  }
}

TEST(GamePlayLogicSpecialsTest, APlainInkpotPaintsInALevelColour) {
  PlayBoard play({"33 1 2 3"});
  play.Tile({0, 0}).SetTypeId(BallType::eInkpot);
  Hit(play, {0, 0});
  const auto& colors = play.model->mainColorList;
  EXPECT_NE(std::find(colors.begin(), colors.end(), Only(play, Kind::kItemInkpotDelete).color), colors.end());
}

TEST(GamePlayLogicSpecialsTest, CasksLoseAStagePerHit) {
  // Given a three-stage cask carrying fire,
  PlayBoard play({"74+eFire"});
  // when it is hit three times by different causes,
  Hit(play, {0, 0}, BallDeleteType::eByBomb);
  Hit(play, {0, 0}, BallDeleteType::eByCollision);
  EXPECT_TRUE(play.Tile({0, 0}).IsBall(BallType::eCask1));
  Hit(play, {0, 0}, BallDeleteType::eByLightning);
  // then it steps down to 72 and then goes, paying its attachment only at the last stage.
  EXPECT_THAT(play.Kinds(), ElementsAre(Kind::kItemCaskDelete, Kind::kItemCaskDelete, Kind::kFireEnergyAdd, Kind::kItemCaskDelete));
  std::vector<int32_t> stages;
  for (auto* record : play.Records(Kind::kItemCaskDelete)) {
    stages.push_back(record->addInt);
    EXPECT_TRUE(record->nodes.empty()) << "the node stays for the view step";
  }
  EXPECT_EQ(stages, (std::vector<int32_t>{73, 72, 0}));
  EXPECT_FALSE(play.Tile({0, 0}).IsUsed());
  EXPECT_EQ(play.logic.statistics.dies.size(), 3u) << "each hit counts";
}

TEST(GamePlayLogicSpecialsTest, AWoodenCaskLosesOneStagePerMatch) {
  // Given a wooden cask next to two balls of a red match, away from the landing,
  PlayBoard play({"6 6 6 6", " . . 232"});
  // when the match pops,
  play.Land({1, 0}, BallType::eRed);
  // then the cask loses one stage, not two.
  EXPECT_TRUE(play.Tile({1, 2}).IsBall(BallType::eWoodenCask1));
  auto& cask = Only(play, Kind::kItemWoodenCaskDelete);
  EXPECT_EQ(cask.addInt, 231);
  EXPECT_EQ(cask.deleteByType, BallDeleteType::eByMatching);
  // Another cause takes the next stage in the same turn.
  Hit(play, {1, 2}, BallDeleteType::eByBomb);
  EXPECT_FALSE(play.Tile({1, 2}).IsUsed());
}

TEST(GamePlayLogicSpecialsTest, TheDyeCannonGoesWithItsColourAndKind) {
  PlayBoard play({"164"});
  static_cast<qb::testing::FakeBubble*>(play.layer.GetBubble({0, 0}))->ballColor = BallType::eDarkBlue;
  Hit(play, {0, 0});
  auto& cannon = Only(play, Kind::kItemDyeCannonDelete);
  EXPECT_EQ(cannon.color, 1);
  EXPECT_EQ(cannon.ballType, BallType::eDyeCannonBlueRight);
  EXPECT_EQ(cannon.nodes.size(), 1u);
  EXPECT_FLOAT_EQ(cannon.actionDuring, kMax);
  EXPECT_EQ(play.layer.BubbleAt({0, 0}), nullptr) << "off the grid";
}

TEST(GamePlayLogicSpecialsTest, HittingAnyCellOfABigGoldCoinRemovesTheWholeCoin) {
  // Given a big coin marked at (4, 2): centre (5, 2),
  for (const IntCoord& rim : IntCoord{5, 2}.Circles(1)) {
    PlayBoard play({". . .", " . . .", ". . .", " . . .", ". . 226"});
    ASSERT_TRUE(play.Tile({5, 2}).IsBall(BallType::eBigGoldCoinCenter));
    // when one rim cell is hit,
    Hit(play, rim);
    // then the centre's record is queued and all seven cells are empty,
    auto& centre = Only(play, Kind::kItemDelete);
    EXPECT_EQ(centre.ItemPos1, (IntCoord{5, 2}));
    EXPECT_FLOAT_EQ(centre.actionDuring, kMax);
    for (const IntCoord& cell : IntCoord{5, 2}.Circles(1)) EXPECT_FALSE(play.Tile(cell).IsUsed()) << Name(rim);
    EXPECT_FALSE(play.Tile({5, 2}).IsUsed());
    // and the centre and the rim cell each count once.
    EXPECT_EQ(play.turn.destroyBalls[BallType::eBigGoldCoinCenter], 1);
    EXPECT_EQ(play.logic.statistics.dies.size(), 2u) << Name(rim);
  }
}

TEST(GamePlayLogicSpecialsTest, SpecialsThatReachEachOtherEndTheirChain) {
  // Given two bomb boosters side by side, as a level file may place them,
  PlayBoard play({"200 200 1"});
  // when one goes, the other goes once, and the chain ends.
  Hit(play, {0, 0});
  EXPECT_EQ(play.Records(Kind::kItemPropBombDelete).size(), 2u);
  EXPECT_EQ(play.Records(Kind::kItemColorDelete).size(), 1u);
  // A row of horizontal bombs sets each other off once each.
  PlayBoard row({"78 78 78 1"});
  Hit(row, {0, 1});
  EXPECT_EQ(row.Records(Kind::kItemHorizontalBombDelete).size(), 3u);
}

TEST(GamePlayLogicSpecialsTest, CoinRimCellsAtTheEdgeNameNoCellOffTheBoard) {
  // Given coin rim cells placed by a level at the board's edges, their centres off the board,
  PlayBoard play({"228 . . . . . . . . . 225"});
  // when they are hit, nothing outside the board is touched.
  Hit(play, {0, 0});
  Hit(play, {0, 10});
  EXPECT_TRUE(play.Destroys().empty());
}

TEST(GamePlayLogicSpecialsTest, TheBigCoinPaysOutEveryBallInView) {
  PlayBoard play({"1 2+eIce 3", " 4", ". . . 5"});
  play.logic.DeleteBubbleByBigGoldCoin({1, 0});
  auto pops = play.Records(Kind::kItemColorDelete);
  for (auto* pop : pops) EXPECT_EQ(pop->deleteByType, BallDeleteType::eByBigCoin);
  // covers ignored, ring by ring from the coin
  EXPECT_EQ(play.Cells(Kind::kItemColorDelete), (std::vector<IntCoord>{{0, 0}, {0, 1}, {1, 0}, {0, 2}, {2, 3}}));
  EXPECT_THAT(play.Kinds(), Each(Kind::kItemColorDelete));
  EXPECT_FLOAT_EQ(pops[2]->delay, 0.0f);
  EXPECT_FLOAT_EQ(pops[0]->delay, 0.05f);
}
