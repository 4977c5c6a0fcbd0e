// The shot target search over boards aimed at through the real aim path and landing snap.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "board/chooser/ProduceBubbleAI.h"
#include "board/fakes/AimedGameLayer.h"
#include "board/fakes/BoardText.h"
#include "board/rules/BoardQueries.h"
#include "board/rules/GamePlayConfig.h"

using qb::BallType;
using qb::HashSet;
using qb::IntCoord;
using qb::LevelModel;
using qb::ProduceBubbleAI;
using qb::testing::AimedBoard;
using qb::testing::BoardText;
using Targets = std::vector<ProduceBubbleAI::ShootTarget>;

namespace {
constexpr BallType kBlue = BallType::eDarkBlue;
constexpr BallType kPurple = BallType::ePurple;
constexpr BallType kGrey = BallType::eGrey;
const std::string kPurpleRow = "2 2 2 2 2 2 2 2 2 2 2";

struct Search {
  explicit Search(std::unique_ptr<LevelModel> m) : play(std::move(m)), ai(play.context, *play.model, aim, 0) {}

  // The landing cell of an ordinary shot, traced as a real shot is.
  IntCoord Landing(int32_t angle) {
    const auto& data = aim.GetAimLineData(static_cast<float>(angle), false);
    return data.path.empty() ? IntCoord::NPOS : layer.AdjustPlaceCoord(data.hitCoord, data.turningPoint, data.path.back());
  }
  size_t PathPoints(int32_t angle) { return aim.GetAimLineData(static_cast<float>(angle), false).path.size(); }
  Targets TargetsOf(BallType color) {
    Targets targets;
    ai.FindShootTargetForColor(targets, color, false);
    return targets;
  }

  AimedBoard play;
  qb::testing::AimedGameLayer& layer = play.layer;
  qb::ModelAimLine& aim = *layer.modelAim;
  ProduceBubbleAI ai;
};

// A purple ceiling row and one piece at (1,5) under it.
std::unique_ptr<LevelModel> BoardWith(const std::string& piece) { return BoardText::Board({kPurpleRow, " . . . . . " + piece}); }

int64_t MaxWeight(const Targets& targets) {
  return std::max_element(targets.begin(), targets.end(), [](const auto& a, const auto& b) { return a.weight < b.weight; })->weight;
}
}  // namespace

TEST(ProduceBubbleAITargetsTest, SortAngleOrdersByDistanceFromStraightUp) {
  std::vector<int32_t> angles{30, 100, 85};
  ProduceBubbleAI::SortAngle(angles);
  EXPECT_EQ(angles, (std::vector<int32_t>{85, 100, 30}));
  std::vector<int32_t> none;
  ProduceBubbleAI::SortAngle(none);
  EXPECT_EQ(none, (std::vector<int32_t>{0}));
}

TEST(ProduceBubbleAITargetsTest, ALandingIsWorthWhatLiesAroundIt) {
  // Given a dark blue shot at a purple ceiling with one piece below it, the best landing is
  // worth the piece next to it (purple neighbours count but add nothing).
  struct Case {
    std::string piece;
    int64_t best;
  };
  for (const Case& k : {Case{"2+eBlock", 100000}, Case{"13", 10000}, Case{"14", 1000}, Case{"eCannonLeft", 1000},
                        Case{"eArcheryLeftClockwise", 1000}, Case{"16", 100}, Case{"eSlimebomb3", 100}, Case{"eSingleColorBox", 100},
                        Case{"2+eWater", 0}, Case{"2+eLaser", 0},
                        // a slimed dark blue ball cannot join the group: its slime is worth 1
                        Case{"1+eSlime", 1},
                        // a dark blue ball is a group of one beyond the landing: 10 a ball
                        Case{"1", 10},
                        // two dark blue balls, one counting down from 3: 10000 - 3000 + 2 x 10
                        Case{"1+eCountdown=3 1", 7020}}) {
    Search s(BoardWith(k.piece));
    Targets targets = s.TargetsOf(kBlue);
    ASSERT_FALSE(targets.empty()) << k.piece;
    EXPECT_EQ(MaxWeight(targets), k.best) << k.piece;
    if (k.best <= 0) continue;
    // and it is the one the search shoots at.
    ProduceBubbleAI::Shot shot = s.ai.FindShootBubbleAngleForColor({kBlue}, true);
    EXPECT_EQ(shot.Key, kBlue) << k.piece;
    IntCoord landing = s.Landing(shot.Value);
    EXPECT_TRUE(landing.Adjacent({1, 5}) || landing.Adjacent({1, 6})) << k.piece;
  }
}

TEST(ProduceBubbleAITargetsTest, ALandingNextToABlackHoleIsNeverChosen) {
  Search s(BoardWith("12"));
  Targets targets = s.TargetsOf(kBlue);
  auto worst = std::min_element(targets.begin(), targets.end(), [](const auto& a, const auto& b) { return a.weight < b.weight; });
  EXPECT_EQ(worst->weight, std::numeric_limits<int32_t>::min());
  EXPECT_TRUE(worst->location.Adjacent({1, 5}));
  // Without a match demand the search takes a harmless landing;
  ProduceBubbleAI::Shot shot = s.ai.FindShootBubbleAngleForColor({kBlue}, false);
  EXPECT_EQ(shot.Key, kBlue);
  EXPECT_FALSE(s.Landing(shot.Value).Adjacent({1, 5}));
  // with one, nothing here is worth a shot.
  ProduceBubbleAI::Shot refused = s.ai.FindShootBubbleAngleForColor({kBlue}, true);
  EXPECT_EQ(refused.Key, BallType::eNull);
  EXPECT_EQ(refused.Value, 0);
}

TEST(ProduceBubbleAITargetsTest, GreyNeighboursGiveNoTarget) {
  Search s(BoardText::Filled(3, "7"));
  EXPECT_TRUE(s.TargetsOf(kBlue).empty());
  EXPECT_TRUE(s.TargetsOf(kGrey).empty());  // not a colour at all
}

TEST(ProduceBubbleAITargetsTest, EachLandingCellIsTargetedOnceByItsSmallestAngle) {
  Search s(BoardWith("1"));
  Targets targets = s.TargetsOf(kBlue);
  for (const auto& target : targets) {
    EXPECT_EQ(s.Landing(target.angle), target.location);
    for (int32_t angle = ProduceBubbleAI::MIN_ANGLE; angle < target.angle; ++angle) {
      EXPECT_NE(s.Landing(angle), target.location) << angle << " before " << target.angle;
    }
    EXPECT_EQ(std::count_if(targets.begin(), targets.end(), [&](const auto& t) { return t.location == target.location; }), 1);
  }
}

TEST(ProduceBubbleAITargetsTest, TheLoadedPairIsShotOnlyWhenAnEdgeColourIsWorthAShot) {
  // Given a purple ceiling and a dark blue ball under it,
  Search s(BoardWith("1"));
  // when purple stands at the open edge, the better of the two held balls is shot: purple,
  // whose landing under the ceiling takes the whole row;
  ProduceBubbleAI::Shot shot = s.ai.FindShootBubbleAngle({kBlue, kPurple, BallType::eNull, BallType::eNull});
  EXPECT_EQ(shot.Key, kPurple);
  EXPECT_FALSE(s.Landing(shot.Value).Adjacent({1, 5}));
  // when only a colour that matches nothing stands there (a chained dark blue ball twelve rows
  // down, which leaves the ceiling beyond the open edge's rows), nothing is shot, though purple
  // could match: the edge colours must be worth a shot of their own.
  std::vector<std::string> rows(12, ".");
  rows.front() = kPurpleRow;
  rows.push_back("1+eIronChains=1");
  Search none(BoardText::Board(std::vector<std::string_view>(rows.begin(), rows.end())));
  ASSERT_EQ(qb::BoardQueries::FindBubbleTypeVecInViewLine(none.play.context), (std::vector<BallType>{kBlue}));
  EXPECT_NE(none.ai.FindShootBubbleAngleForColor({kPurple}, true).Key, BallType::eNull);
  shot = none.ai.FindShootBubbleAngle({kPurple, kPurple, BallType::eNull, BallType::eNull});
  EXPECT_EQ(shot.Key, BallType::eNull);
  EXPECT_EQ(shot.Value, 0);
}

TEST(ProduceBubbleAITargetsTest, WithNothingToMatchAFreeBoosterIsAimedWhereItDestroysMost) {
  // Given a grey board and a grey ball loaded,
  Search s(BoardText::Filled(3, "7"));
  using B = BallType;
  // without boosters nothing is shot;
  ProduceBubbleAI::Shot shot = s.ai.FindShootBubbleAngle({kGrey, kGrey, B::eNull, B::eNull});
  EXPECT_EQ(shot.Key, B::eNull);
  EXPECT_EQ(shot.Value, 0);
  // the bomb aims where its blast takes the most cells, the first such angle;
  ProduceBubbleAI::AngleCells bombCells;
  s.ai.FindShootTargetForPropBombBall(bombCells);
  size_t most = 0;
  for (const auto& [angle, cells] : bombCells) most = std::max(most, cells.size());
  shot = s.ai.FindShootBubbleAngle({kGrey, kGrey, B::eNull, B::ePropBomb});
  EXPECT_EQ(shot.Key, B::ePropBomb);
  EXPECT_EQ(bombCells.at(shot.Value).size(), most);
  for (const auto& [angle, cells] : bombCells) {
    if (angle < shot.Value) {
      EXPECT_LT(cells.size(), most) << angle;
    }
  }
  std::vector<IntCoord> blast;
  s.play.model->FindBombRangeBubble(s.Landing(shot.Value), qb::GamePlayConfig::propBombRange, blast, false);
  EXPECT_EQ(bombCells.at(shot.Value).size(), blast.size());
  // the fire ball, offered first, wins when it burns anything.
  shot = s.ai.FindShootBubbleAngle({kGrey, kGrey, B::ePropFlame, B::ePropBomb});
  EXPECT_EQ(shot.Key, B::ePropFlame);
}

TEST(ProduceBubbleAITargetsTest, AFireBallBurnsTheCellsUnderItsFlight) {
  // Given three rows with a rock and a chained ball in the column above the launcher,
  Search s(BoardText::Board({"1 1 1 1 1 eRock 1 1 1 1 1", " 1 1 1 1 1 1 1 1 1 1", "1 1 1 1 1 1+eIronChains 1 1 1 1 1"}));
  ProduceBubbleAI::AngleCells cells;
  s.ai.FindShootTargetForPropFireBall(cells);
  // then straight up it burns the balls its dots cross, but neither the rock nor the chained ball.
  EXPECT_EQ(cells.at(90), (HashSet<IntCoord>{{1, 4}}));
}

TEST(ProduceBubbleAITargetsTest, TheAnglesThatReachACell) {
  // Given three full rows, (3,4) is where the straight shot lands,
  Search s(BoardText::Board({"1 1 1 1 1 1 1 1 1 1 1", " 1 1 1 1 1 1 1 1 1 1", "1 1 1 1 1 1 1 1 1 1 1"}));
  ASSERT_EQ(s.Landing(90), IntCoord(3, 4));
  std::vector<float> all = s.ai.FindShootBubbleAnglesByIntCoord({3, 4}, 0);
  ASSERT_FALSE(all.empty());
  EXPECT_TRUE(std::is_sorted(all.begin(), all.end()));
  for (float a : all) EXPECT_EQ(s.Landing(static_cast<int32_t>(a)), IntCoord(3, 4)) << a;
  // one-point paths are the direct shots, two-point paths bounce once, and so on; the lists by
  // number of points make up the whole list.
  std::vector<float> direct = s.ai.FindShootBubbleAnglesByIntCoord({3, 4}, 1);
  EXPECT_NE(std::find(direct.begin(), direct.end(), 90.0f), direct.end());
  size_t listed = 0;
  for (int32_t points = 1; points <= 8; ++points) {
    std::vector<float> angles = s.ai.FindShootBubbleAnglesByIntCoord({3, 4}, points);
    for (float a : angles) EXPECT_EQ(s.PathPoints(static_cast<int32_t>(a)), static_cast<size_t>(points)) << a;
    listed += angles.size();
  }
  EXPECT_EQ(listed, all.size());
  EXPECT_FALSE(s.ai.FindShootBubbleAnglesByIntCoord({3, 4}, 2).empty());
  // Per cell, the angle nearest straight up; 0 for a cell no angle reaches.
  EXPECT_EQ(s.ai.FindShootBubbleAngleByIntCoords(std::vector<IntCoord>{{3, 4}, {0, 0}}), (std::vector<int32_t>{90, 0}));
}
