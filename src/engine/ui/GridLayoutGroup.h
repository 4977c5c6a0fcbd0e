#pragma once
#include "engine/core/Math.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Places the children in cells of one size, filling rows (or columns) from a start corner, with
// spacing between cells. The number of columns is fixed, the number of rows is fixed, or as
// many columns fit the width (flexible); the block of cells is aligned by childAlignment.
class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Axis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vec2 cellSize() const { return cellSize_; }
  void SetCellSize(Vec2 size);
  Vec2 spacing() const { return spacing_; }
  void SetSpacing(Vec2 spacing);
  Corner startCorner() const { return startCorner_; }
  void SetStartCorner(Corner corner);
  // The axis filled first: rows (horizontal) or columns (vertical).
  Axis startAxis() const { return startAxis_; }
  void SetStartAxis(Axis axis);
  Constraint constraint() const { return constraint_; }
  void SetConstraint(Constraint constraint);
  // Columns (FixedColumnCount) or rows (FixedRowCount); at least 1.
  int constraintCount() const { return constraintCount_; }
  void SetConstraintCount(int count);

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;

  // Fields of LayoutGroup, and "cellSize", "spacing", "startCorner" ("UpperLeft", "UpperRight",
  // "LowerLeft", "LowerRight"), "startAxis" ("Horizontal", "Vertical"), "constraint"
  // ("Flexible", "FixedColumnCount", "FixedRowCount"), "constraintCount".
  void Deserialize(const Fields& fields) override;

 private:
  // Columns and rows of cells the rectangle holds for the current constraint.
  void CellCounts(int childCount, int& columns, int& rows) const;

  Vec2 cellSize_{100, 100};
  Vec2 spacing_;
  Corner startCorner_ = Corner::UpperLeft;
  Axis startAxis_ = Axis::Horizontal;
  Constraint constraint_ = Constraint::Flexible;
  int constraintCount_ = 2;
};

}  // namespace engine
