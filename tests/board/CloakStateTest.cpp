#include "board/stable/CloakState.h"

#include <gtest/gtest.h>

#include "board/ChainFixture.h"

using namespace qb;
using qb::testing::ChainTest;
using CloakStateTest = ChainTest;

TEST_F(CloakStateTest, CloaksShowOrHideOnEveryRowAlsoAboveTheView) {
  // given 20 rows (visible rows 7 to 19) with cloaks above and in view
  GivenFilled(20, "1");
  Tile(0, 0).SetProperty(Property::eCloak, 1);
  Tile(19, 0).SetProperty(Property::eCloak, 2);
  Tile(10, 0).SetProperty(Property::eCloak, 3);
  CloakState(*machine).OnEnter();
  EXPECT_EQ(Tile(0, 0).PropertyValue(Property::eCloak), 2);
  EXPECT_TRUE(BubbleAt(0, 0)->Called("SetCover eCloak 2"));
  EXPECT_EQ(Tile(19, 0).PropertyValue(Property::eCloak), 1);
  EXPECT_TRUE(BubbleAt(19, 0)->Called("SetCover eCloak 1"));
  // a value outside 1 and 2 stays, without a view call
  EXPECT_EQ(Tile(10, 0).PropertyValue(Property::eCloak), 3);
  EXPECT_TRUE(BubbleAt(10, 0)->calls.empty());
}
