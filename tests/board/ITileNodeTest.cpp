/*
 * Checks the argument bag passed to tile nodes, whose chained setters fill one field each and
 * whose callback receives the reported stages, and then the Show and Die forms that take no
 * argument.
 */
#include "board/seams/ITileNode.h"

#include <gtest/gtest.h>

#include "board/fakes/BoardText.h"
#include "board/fakes/FakeBubble.h"
#include "board/fakes/FakeGameLayer.h"

using qb::BallDeleteType;
using qb::BallType;
using qb::IntCoord;
using qb::ITileNode;
using qb::Property;

TEST(ITileNodeTest, ArgumentSettersChainAndFillTheirFields) {
  int stages = 0;
  ITileNode::Argument argument;
  // The type of the value selects the field, so a bare 4 lands in index, while combo and branch
  // have to be set by name.
  argument.Set(BallDeleteType::eByBomb).Set(4).Set(BallType::eRed).Set(Property::eIce).SetCombo(3).SetBranch(2).SetAngle(45.0f)
      .Set(std::vector<IntCoord>{{1, 2}}).Set(std::vector<int32_t>{9}).Set([&](int stage) { stages += stage; });
  EXPECT_EQ(argument.deleteType, BallDeleteType::eByBomb);
  EXPECT_EQ(argument.index, 4);
  EXPECT_EQ(argument.ballType, BallType::eRed);
  EXPECT_EQ(argument.property, Property::eIce);
  EXPECT_EQ(argument.combo, 3);
  EXPECT_EQ(argument.branch, 2);
  EXPECT_EQ(argument.angle, 45.0f);
  EXPECT_EQ(argument.locations, (std::vector<IntCoord>{{1, 2}}));
  EXPECT_EQ(argument.options, (std::vector<int32_t>{9}));
  // The two reports add 1 + 0, so the sum shows that the stage number itself reaches the callback.
  argument.CallBack(1);
  argument.CallBack(0);
  EXPECT_EQ(stages, 1);

  // A parameterless callback runs for every stage reported; no callback ignores reports.
  int runs = 0;
  ITileNode::Argument plain;
  plain.CallBack(1);
  plain.Set([&] { ++runs; });
  plain.CallBack(1);
  plain.CallBack(0);
  EXPECT_EQ(runs, 2);
}

TEST(ITileNodeTest, NoArgumentFormsRunTheArgumentFormWithAnEmptyBag) {
  qb::testing::FakeBubble bubble(BallType::eRed, {2, 3});
  // Calling through the interface reference makes its own overloads the ones looked up.
  ITileNode& piece = bubble;
  piece.Show();
  piece.Die();
  EXPECT_EQ(bubble.calls, (std::vector<std::string>{"Show", "Die 0"}));
  EXPECT_TRUE(piece.IsDied());
  EXPECT_EQ(bubble.lastArgument.layer, nullptr);
}
