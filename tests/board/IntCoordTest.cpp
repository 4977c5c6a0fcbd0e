/*
 * Checks the arithmetic of a hexagonal grid stored as rows and columns, where odd rows sit half a
 * cell to the right of even ones. A diagonal step therefore changes the column by an amount that
 * depends on the row it leaves, and rays, rings, directions and distances all have to respect
 * that. Most tests repeat their checks from an even and an odd row for this reason.
 */
#include "board/model/IntCoord.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

using qb::BallAlignement;
using qb::IntCoord;

TEST(IntCoordTest, SingleStepsDependOnTheRowParity) {
  // given an even and an odd row
  IntCoord even{4, 3};
  IntCoord odd{3, 3};
  // then the diagonal steps lean left on even rows and right on odd rows
  EXPECT_EQ(even.Left_top(), IntCoord(3, 2));
  EXPECT_EQ(even.Right_top(), IntCoord(3, 3));
  EXPECT_EQ(even.Right_bottom(), IntCoord(5, 3));
  EXPECT_EQ(even.Left_bottom(), IntCoord(5, 2));
  EXPECT_EQ(odd.Left_top(), IntCoord(2, 3));
  EXPECT_EQ(odd.Right_top(), IntCoord(2, 4));
  EXPECT_EQ(odd.Right_bottom(), IntCoord(4, 4));
  EXPECT_EQ(odd.Left_bottom(), IntCoord(4, 3));
  // Steps are not clipped to the board: from column 0 an even row gives column -1, while an odd
  // row keeps column 0.
  EXPECT_EQ(IntCoord(4, 0).Left_top(), IntCoord(3, -1));
  EXPECT_EQ(IntCoord(3, 0).Left_top(), IntCoord(2, 0));
}

TEST(IntCoordTest, OrdersByRowThenColumn) {
  // The row outweighs the column, so column 9 of row 1 still comes before column 0 of row 2. The
  // std::set in the ring test relies on this order.
  EXPECT_LT(IntCoord(1, 9), IntCoord(2, 0));
  EXPECT_LT(IntCoord(2, 0), IntCoord(2, 1));
  EXPECT_EQ(IntCoord(2, 1).CompareTo(IntCoord(2, 1)), 0);
  EXPECT_FALSE(IntCoord::NPOS.IsValid());
  EXPECT_TRUE(IntCoord(0, 0).IsValid());
}

TEST(IntCoordTest, RaysStepFromTheParityOfEachRowTheyLeave) {
  // when stepping down-right three times from an even row
  std::vector<IntCoord> ray = IntCoord(0, 0).Right_bottom(3);
  // then each step uses the parity of the row it starts from
  EXPECT_EQ(ray, (std::vector<IntCoord>{{1, 0}, {2, 1}, {3, 1}}));
  EXPECT_TRUE(IntCoord(0, 0).Left(0).empty());
  // The start cell is left out. Row 2 is even, so the column drops to 1; row 1 is odd, so it stays
  // 1.
  EXPECT_EQ(IntCoord(2, 2).branchs(BallAlignement::kLeftTop, 2), (std::vector<IntCoord>{{1, 1}, {0, 1}}));
  EXPECT_EQ(IntCoord(5, 3).Cores(BallAlignement::kLeft, 2), (std::vector<IntCoord>{{5, 4}, {5, 5}}));
}

TEST(IntCoordTest, BranchAndCoreAreOppositeSteps) {
  IntCoord cell{5, 3};
  // Only a single direction can be followed; none, or two combined, gives NPOS.
  EXPECT_EQ(cell.Branch(BallAlignement::kNone), IntCoord::NPOS);
  EXPECT_EQ(cell.Branch(BallAlignement::kLeft | BallAlignement::kRight), IntCoord::NPOS);
  EXPECT_EQ(cell.Branch(BallAlignement::kCenter), cell);
  EXPECT_EQ(cell.Core(BallAlignement::kLeft), IntCoord(5, 4));
  for (BallAlignement a : {BallAlignement::kLeft, BallAlignement::kLeftTop, BallAlignement::kRightTop,
                           BallAlignement::kRight, BallAlignement::kRightBottom, BallAlignement::kLeftBottom}) {
    // The way back starts from the other parity: (4, 4) goes left-top to (3, 3), and right-bottom
    // from odd row 3 adds the column again.
    for (IntCoord c : {IntCoord(4, 4), IntCoord(5, 4)}) {
      EXPECT_EQ(c.Branch(a).Core(a), c);
      // Alignement names the direction of every neighbour exactly.
      EXPECT_EQ(c.Alignement(c.Branch(a)), a);
    }
  }
}

TEST(IntCoordTest, BranchsRunsWhileThePredicateHolds) {
  IntCoord start{0, 0};
  auto belowFour = [](const IntCoord& c) { return c.col < 4; };
  // The first cell that fails the predicate, (0, 4), ends the run and is not included.
  EXPECT_EQ(start.Branchs(BallAlignement::kRight, belowFour), (std::vector<IntCoord>{{0, 1}, {0, 2}, {0, 3}}));
  EXPECT_TRUE(start.Branchs(BallAlignement::kRight, [](const IntCoord&) { return false; }).empty());
  // a run that would never end is refused
  EXPECT_TRUE(start.Branchs(BallAlignement::kCenter, [](const IntCoord&) { return true; }).empty());
}

TEST(IntCoordTest, AlignementOfCellsInOtherRows) {
  // The same column one row up is left-top from an odd row but right-top from an even one.
  EXPECT_EQ(IntCoord(3, 5).Alignement(IntCoord(2, 5)), BallAlignement::kLeftTop);
  EXPECT_EQ(IntCoord(4, 5).Alignement(IntCoord(3, 5)), BallAlignement::kRightTop);
  EXPECT_EQ(IntCoord(4, 5).Alignement(IntCoord(4, 5)), BallAlignement::kCenter);
}

TEST(IntCoordTest, HexagonalDistance) {
  EXPECT_FLOAT_EQ(IntCoord(0, 0).Hexagonal_distance(IntCoord(1, 0)), 1.0f);
  // Two rows down in the same column is straight below, twice the row height of sqrt(3)/2.
  EXPECT_NEAR(IntCoord(0, 0).Hexagonal_distance(IntCoord(2, 0)), std::sqrt(3.0f), 1e-6);
  EXPECT_FLOAT_EQ(IntCoord(0, 0).Hexagonal_distance(IntCoord(0, 2)), 2.0f);
  // every ring-1 cell is a neighbour at distance 1
  for (IntCoord centre : {IntCoord(4, 4), IntCoord(5, 4)}) {
    for (const IntCoord& n : centre.Circles(1)) {
      EXPECT_TRUE(centre.Adjacent(n));
      EXPECT_NEAR(centre.Hexagonal_distance(n), 1.0f, 1e-6);
    }
    EXPECT_FALSE(centre.Adjacent(centre + IntCoord(0, 2)));
  }
}

TEST(IntCoordTest, RingsHoldSixTimesTheRadiusDistinctCells) {
  for (IntCoord centre : {IntCoord(6, 5), IntCoord(7, 5)}) {
    for (int radius = 1; radius <= 3; ++radius) {
      std::vector<IntCoord> ring = centre.Circles(radius);
      ASSERT_EQ(ring.size(), static_cast<size_t>(6 * radius));
      // A set drops duplicates, so equal sizes prove that no cell is listed twice.
      EXPECT_EQ(std::set<IntCoord>(ring.begin(), ring.end()).size(), ring.size());
      // spokes are the cells reached by `radius` straight steps
      std::vector<IntCoord> spokes = centre.Flakes(radius);
      // The position in the list carries the direction: index 0 is left and index 4 is
      // right-bottom.
      EXPECT_EQ(spokes[0], centre.Left(radius).back());
      EXPECT_EQ(spokes[4], centre.Right_bottom(radius).back());
    }
  }
}

TEST(IntCoordTest, CirclesKeepsTableOrderAndFilters) {
  std::vector<IntCoord> ring = IntCoord(0, 0).Circles(2);
  ASSERT_EQ(ring.size(), 12u);
  EXPECT_EQ(ring.front(), IntCoord(0, -2));
  std::vector<IntCoord> onBoard = IntCoord(0, 0).Circles(2, [](const IntCoord& c) { return c.IsValid(); });
  // The filter drops the eight cells with a negative row or column and leaves the other four in
  // ring order.
  EXPECT_EQ(onBoard, (std::vector<IntCoord>{{0, 2}, {1, 1}, {2, 1}, {2, 0}}));
  // a radius without a table gives nothing instead of failing
  EXPECT_TRUE(IntCoord(5, 5).Circles(4).empty());
  EXPECT_TRUE(IntCoord(5, 5).Flakes(0).empty());
}
