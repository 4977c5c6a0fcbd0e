/*
 * Hands a list row's data and refresh calls on to its card views.
 */
#include "events/cards/CardItem.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"

namespace qb {

// A path that leads to no object is skipped and the later views move up one index; an object
// without the component leaves an empty handle, hence the tests below.
void CardItem::Deserialize(const engine::Fields& fields) {
  std::vector<std::string> paths;
  if (fields.Read("rowCellViews", paths))
    for (const std::string& p : paths)
      if (engine::GameObject* o = fields.ObjectAt(p)) rowCellViews.emplace_back(o->GetComponent<CardRowItem>());
}

// With startingIndex 3 the views show cards 3, 4 and 5.
void CardItem::SetData(int32_t cardGroupId, int startingIndex, CardRowItem::ClickAction clickAction) {
  for (size_t i = 0; i < rowCellViews.size(); ++i)
    if (rowCellViews[i]) rowCellViews[i]->SetData(cardGroupId, startingIndex + static_cast<int>(i), clickAction);
}

void CardItem::RefreshCellView() {
  for (const auto& card : rowCellViews)
    if (card) card->RefreshItem();
}

}  // namespace qb
