/*
 * Reports the size a block of equal cells needs, then places the children in it. Axis 0 is x and
 * axis 1 is y throughout. The horizontal steps must come before the vertical ones: with the
 * flexible constraint, the height depends on how many columns fit the width the rectangle already
 * has. SetLayoutVertical writes the final positions on both axes, since a child's column can
 * depend on the number of rows.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/Prefab.h"
#include "engine/io/JsonMath.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Rounds up for counts of zero or more: 7 children in lines of 3 give 2 + 1 = 3 lines. A divisor
// of zero or less gives 0 instead of dividing.
int CeilDiv(int a, int b) { return b <= 0 ? 0 : a / b + (a % b != 0 ? 1 : 0); }

// How many cells of the given size and spacing fit the length (at least 1).
int CellsThatFit(float length, float cell, float spacing) {
  // With no positive step from cell to cell the division below has no meaning, so the count is
  // treated as unlimited.
  if (cell + spacing <= 0) return INT_MAX;
  // The last cell needs no spacing after it, so one spacing is added to the length: 320 with cells
  // of 100 and spacing 10 gives 330 / 110 = 3. The small extra keeps rounding errors from losing a
  // cell that fits exactly.
  return std::max(1, static_cast<int>(std::floor((length + spacing + 0.001f) / (cell + spacing))));
}
}  // namespace

void GridLayoutGroup::SetCellSize(Vec2 size) {
  cellSize_ = size;
  SetDirty();
}

void GridLayoutGroup::SetSpacing(Vec2 spacing) {
  spacing_ = spacing;
  SetDirty();
}

void GridLayoutGroup::SetStartCorner(Corner corner) {
  startCorner_ = corner;
  SetDirty();
}

void GridLayoutGroup::SetStartAxis(Axis axis) {
  startAxis_ = axis;
  SetDirty();
}

void GridLayoutGroup::SetConstraint(Constraint constraint) {
  constraint_ = constraint;
  SetDirty();
}

void GridLayoutGroup::SetConstraintCount(int count) {
  // The count is used as a divisor and as a line length, so it is kept at 1 or more.
  constraintCount_ = std::max(1, count);
  SetDirty();
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
  int n = static_cast<int>(rectChildren().size());
  int minColumns = 1, preferredColumns = 1;
  if (constraint_ == Constraint::FixedColumnCount) {
    minColumns = preferredColumns = constraintCount_;
  } else if (constraint_ == Constraint::FixedRowCount) {
    minColumns = preferredColumns = CeilDiv(n, constraintCount_);
  } else {
    // Prefers a roughly square block: 7 children ask for 3 columns, while the minimum stays at one
    // column.
    preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
  }
  auto width = [&](int columns) { return PaddingAlong(0) + (cellSize_.x + spacing_.x) * columns - spacing_.x; };
  SetLayoutInputForAxis(width(minColumns), width(preferredColumns), -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
  int n = static_cast<int>(rectChildren().size());
  int rows = 1;
  if (constraint_ == Constraint::FixedColumnCount) {
    rows = CeilDiv(n, constraintCount_);
  } else if (constraint_ == Constraint::FixedRowCount) {
    rows = constraintCount_;
  } else {
    RectTransform* rt = rectTransform();
    float width = rt ? rt->rect().width : 0;
    rows = CeilDiv(n, CellsThatFit(width - PaddingAlong(0), cellSize_.x, spacing_.x));
  }
  float height = PaddingAlong(1) + (cellSize_.y + spacing_.y) * rows - spacing_.y;
  // Minimum and preferred are equal because the number of rows is already settled at this point.
  SetLayoutInputForAxis(height, height, -1, 1);
}

void GridLayoutGroup::CellCounts(int n, int& columns, int& rows) const {
  RectTransform* rt = rectTransform();
  Vec2 size = rt ? rt->rect().size() : Vec2{};
  if (constraint_ == Constraint::FixedColumnCount) {
    columns = constraintCount_;
    rows = std::max(1, CeilDiv(n, columns));
  } else if (constraint_ == Constraint::FixedRowCount) {
    rows = constraintCount_;
    columns = std::max(1, CeilDiv(n, rows));
  } else {
    columns = CellsThatFit(size.x - PaddingAlong(0), cellSize_.x, spacing_.x);
    rows = CellsThatFit(size.y - PaddingAlong(1), cellSize_.y, spacing_.y);
  }
}

void GridLayoutGroup::SetLayoutHorizontal() {
  // Widths first: every cell gets the cell width; places follow with the heights.
  for (RectTransform* child : rectChildren()) SetChildAlongAxis(child, 0, 0, cellSize_.x, 1);
}

void GridLayoutGroup::SetLayoutVertical() {
  std::vector<RectTransform*> children = rectChildren();
  int n = static_cast<int>(children.size());
  if (n == 0) return;
  int columns = 1, rows = 1;
  CellCounts(n, columns, rows);
  bool byRows = startAxis_ == Axis::Horizontal;
  int perLine = std::max(1, byRows ? columns : rows);
  int lines = CeilDiv(n, perLine);
  // Counts only the cells in use, so a line with room for 5 that holds 3 children is aligned as 3
  // cells. This also brings an unlimited line length down to the number of children.
  int usedColumns = byRows ? std::min(perLine, n) : lines;
  int usedRows = byRows ? lines : std::min(perLine, n);
  // For 5 children in rows of 3, with cells of 100 and spacing 10, this is 3 columns by 2 rows:
  // 320 by 210.
  Vec2 required{usedColumns * cellSize_.x + (usedColumns - 1) * spacing_.x, usedRows * cellSize_.y + (usedRows - 1) * spacing_.y};
  Vec2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
  bool fromRight = startCorner_ == Corner::UpperRight || startCorner_ == Corner::LowerRight;
  bool fromBottom = startCorner_ == Corner::LowerLeft || startCorner_ == Corner::LowerRight;
  for (int i = 0; i < n; ++i) {
    int x = byRows ? i % perLine : i / perLine;
    int y = byRows ? i / perLine : i % perLine;
    // Mirrors within the used columns: with 3 of them, column 0 becomes 2, so a short last row
    // stays against the right side.
    if (fromRight) x = usedColumns - 1 - x;
    if (fromBottom) y = usedRows - 1 - y;
    SetChildAlongAxis(children[static_cast<size_t>(i)], 0, start.x + (cellSize_.x + spacing_.x) * x, cellSize_.x, 1);
    SetChildAlongAxis(children[static_cast<size_t>(i)], 1, start.y + (cellSize_.y + spacing_.y) * y, cellSize_.y, 1);
  }
}

void GridLayoutGroup::Deserialize(const Fields& fields) {
  LayoutGroup::Deserialize(fields);
  fields.Read("cellSize", cellSize_);
  fields.Read("spacing", spacing_);
  std::string name;
  // A name that matches none of the three selects UpperLeft; the axis and constraint below fall
  // back in the same way.
  if (fields.Read("startCorner", name))
    startCorner_ = name == "UpperRight"  ? Corner::UpperRight
                   : name == "LowerLeft"  ? Corner::LowerLeft
                   : name == "LowerRight" ? Corner::LowerRight
                                          : Corner::UpperLeft;
  if (fields.Read("startAxis", name)) startAxis_ = name == "Vertical" ? Axis::Vertical : Axis::Horizontal;
  if (fields.Read("constraint", name))
    constraint_ = name == "FixedColumnCount" ? Constraint::FixedColumnCount
                  : name == "FixedRowCount"  ? Constraint::FixedRowCount
                                             : Constraint::Flexible;
  if (fields.Read("constraintCount", constraintCount_)) constraintCount_ = std::max(1, constraintCount_);
}

}  // namespace engine
