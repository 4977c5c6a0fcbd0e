/*
 * Serves as the delegate of a recycling list whose rows hold several tiles. Deserialize loads the
 * row template, and Bind reads the row height from it and attaches the list once. A derived class
 * calls Reload with its row count; the list then asks back for count, height and rows, and
 * GetCellView lets the derived FillRow put in the content.
 */
#include "events/cards/CardRowsController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/ui/RectTransform.h"

namespace qb {

void CardRowsController::Deserialize(const engine::Fields& fields) {
  scroller = fields.ComponentRef<engine::RecyclingScroller>("scroller");
  std::string path;
  if (fields.Read("cellViewTemplate", path) && !path.empty()) cellViewTemplate = engine::Prefab::Load(path);
  fields.Read("numberOfCellsPerRow", numberOfCellsPerRow);
}

void CardRowsController::Start() { Bind(); }

// Called from both Start and Reload; whichever comes first does the work.
void CardRowsController::Bind() {
  // A list filled in the frame its window opens is bound before its first frame.
  if (bound_) return;
  bound_ = true;
  if (cellViewTemplate) {
    // Read from the template's document, so no row has to exist yet. sizeDelta holds width and
    // height, so index 1 is the height; without such a field cellViewSize keeps its value.
    const auto& root = cellViewTemplate->document();
    // The row's height is the template root's own.
    for (const auto& component : root.value("components", nlohmann::json::array()))
      if (component.value("type", "") == "RectTransform" && component.contains("fields") &&
          component["fields"].contains("sizeDelta"))
        cellViewSize = component["fields"]["sizeDelta"][1].get<float>();
  }
  // Comes after the height is read, as the list may ask its delegate for it from here on.
  if (scroller) scroller->SetDelegate(this);
}

void CardRowsController::Reload(int rows) {
  Bind();
  // Stored before ReloadData, because the list learns the new count through GetNumberOfCells.
  cellNum = rows;
  if (scroller) scroller->ReloadData();
}

int CardRowsController::GetNumberOfCells(engine::RecyclingScroller&) { return cellNum; }

float CardRowsController::GetCellViewSize(engine::RecyclingScroller&, int) { return cellViewSize; }

// Row 2 with 3 per row is "Cell 6 to 8". The last number assumes a full row, even if fewer tiles
// are shown.
std::string CardRowsController::RowName(int row, int perRow) {
  int first = row * perRow;
  return "Cell " + std::to_string(first) + " to " + std::to_string(first + perRow - 1);
}

// A row handed out may have shown other tiles before, so its name and content are set each time.
// Row 1 with 3 per row is filled from tile 3 on.
engine::RecyclingCellView* CardRowsController::GetCellView(engine::RecyclingScroller& list, int dataIndex) {
  engine::RecyclingCellView* row = list.GetCellView(cellViewTemplate);
  if (!row) return nullptr;
  row->gameObject()->SetName(RowName(dataIndex, numberOfCellsPerRow));
  FillRow(*row, dataIndex * numberOfCellsPerRow);
  return row;
}

void CardRowsController::RefreshActiveCellViews() {
  if (scroller) scroller->RefreshActiveCellViews();
}

}  // namespace qb
