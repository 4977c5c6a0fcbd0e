/*
 * Checks where a grid group places its cells and how much room it reports to need. The fixture
 * builds one panel with five cells; a test changes the group's settings and reads the cell corners
 * back through Corners(), which lays the panel out first. Expected corners are listed in the order
 * the cells were created, so they show the filling order as well as the positions.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <gmock/gmock.h>

#include "UIFixture.h"
#include "engine/ui/LayoutRebuilder.h"

using engine::GridLayoutGroup;
using engine::Vec2;
using enginetest::UITest;
using ::testing::ElementsAreArray;

namespace {
// Five 100 x 50 cells with 10 x 20 spacing on a 330-wide, 300-high panel at (0, 0).
class GridLayoutGroupTest : public UITest {
 protected:
  // The base fixture is set up first, since Panel and the objects made here depend on it.
  void SetUp() override {
    UITest::SetUp();
    panel = Panel("grid", {0, 0, 330, 300});
    grid = panel->gameObject()->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({100, 50});
    grid->SetSpacing({10, 20});
    for (int i = 0; i < 5; ++i) cells.push_back(engine::GameObject::Create("cell", panel->transform())->AddComponent<engine::Image>());
  }
  // Each cell's bottom-left corner on the screen.
  std::vector<Vec2> Corners() {
    // Lays out at once, so the corners reflect the settings made just before without a frame in
    // between.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(panel->rectTransform());
    std::vector<Vec2> out;
    for (auto* cell : cells) {
      engine::Vec3 c[4];
      cell->rectTransform()->GetWorldCorners(c);
      // Corner 2 is opposite corner 0, so the difference in x is the width, which must stay the
      // cell size in each arrangement.
      EXPECT_FLOAT_EQ(c[2].x - c[0].x, 100);
      out.push_back(c[0].xy());
    }
    return out;
  }
  engine::Image* panel = nullptr;
  GridLayoutGroup* grid = nullptr;
  std::vector<engine::Image*> cells;
};
}  // namespace

TEST_F(GridLayoutGroupTest, CellsFillRowsFromTheStartCorner) {
  // Three columns fit 330 units; rows go down from the top (y 250, 180)
  EXPECT_THAT(Corners(), ElementsAreArray(std::vector<Vec2>{{0, 250}, {110, 250}, {220, 250}, {0, 180}, {110, 180}}));
  grid->SetStartCorner(GridLayoutGroup::Corner::LowerRight);
  // Only the filling order turns round. The block stays at the top left, the first cell takes its
  // lower right place, and the gap moves to (0, 250).
  EXPECT_THAT(Corners(), ElementsAreArray(std::vector<Vec2>{{220, 180}, {110, 180}, {0, 180}, {220, 250}, {110, 250}}));
}

TEST_F(GridLayoutGroupTest, FixedCountsAndColumnFirstFilling) {
  grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
  grid->SetConstraintCount(2);
  EXPECT_THAT(Corners(), ElementsAreArray(std::vector<Vec2>{{0, 250}, {110, 250}, {0, 180}, {110, 180}, {0, 110}}));
  grid->SetConstraint(GridLayoutGroup::Constraint::FixedRowCount);
  // The count of 2 set above now limits the rows, so each column takes two cells before the next
  // one starts.
  grid->SetStartAxis(GridLayoutGroup::Axis::Vertical);
  EXPECT_THAT(Corners(), ElementsAreArray(std::vector<Vec2>{{0, 250}, {0, 180}, {110, 250}, {110, 180}, {220, 250}}));
}

TEST_F(GridLayoutGroupTest, TheBlockIsAlignedAndTheGroupNeedsItsRows) {
  grid->SetChildAlignment(engine::TextAnchor::LowerCenter);
  grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
  // Two columns need 2 * 100 + 10 = 210 and three rows 3 * 50 + 2 * 20 = 190. The block starts at
  // (330 - 210) / 2 = 60, and its top row lies two steps of 70 above the bottom, at 140.
  grid->SetConstraintCount(2);
  // A 210 x 190 block centred across and at the bottom
  EXPECT_EQ(Corners().front(), (Vec2{60, 140}));
  EXPECT_FLOAT_EQ(grid->preferredWidth(), 210);
  EXPECT_FLOAT_EQ(grid->preferredHeight(), 190);
}
