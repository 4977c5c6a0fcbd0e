#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/RecyclingScroller.h"

namespace engine {
class Prefab;
}

namespace qb {

// A recycling list of rows of card tiles: it tells the list how many rows there are and how
// tall they are (the row template's height), and fills the row it hands out with the tiles
// from first = row × numberOfCellsPerRow on. The group list and the album are its two kinds.
class CardRowsController : public engine::Component, public engine::IRecyclingScrollerDelegate {
 public:
  int GetNumberOfCells(engine::RecyclingScroller& scroller) override;
  float GetCellViewSize(engine::RecyclingScroller& scroller, int dataIndex) override;
  engine::RecyclingCellView* GetCellView(engine::RecyclingScroller& scroller, int dataIndex) override;
  // RefreshCellView on every row in view.
  void RefreshActiveCellViews();
  // The row's name: "Cell first to last".
  static std::string RowName(int row, int perRow);

  engine::Handle<engine::RecyclingScroller> scroller;
  std::shared_ptr<engine::Prefab> cellViewTemplate;
  int numberOfCellsPerRow = 3;
  float cellViewSize = 0;
  int cellNum = 0;

 protected:
  // Fields: "scroller" (a path), "cellViewTemplate" (a template path), "numberOfCellsPerRow".
  void Deserialize(const engine::Fields& fields) override;
  void Start() override;
  // Fills a row handed out for the tiles from first on.
  virtual void FillRow(engine::RecyclingCellView& row, int first) = 0;
  void Reload(int rows);

 private:
  // The row size from the template and the list's delegate, once.
  void Bind();
  bool bound_ = false;
};

}  // namespace qb
