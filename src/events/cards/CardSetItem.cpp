/*
 * Hands a list row's data and refresh calls on to its group tiles, which it finds by their layout
 * paths.
 */
#include "events/cards/CardSetItem.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "events/cards/CardSetRowItem.h"

namespace qb {

void CardSetItem::Deserialize(const engine::Fields& fields) {
  std::vector<std::string> paths;
  if (fields.Read("rowCellViews", paths))
    for (const std::string& p : paths)
      if (engine::GameObject* o = fields.ObjectAt(p)) rowCellViews.emplace_back(o->GetComponent<CardSetRowItem>());
}

// The index may run past the last group; such a tile switches itself off, which lets the last row
// be short.
void CardSetItem::SetData(int startingIndex, bool isRunEnterAction) {
  for (size_t i = 0; i < rowCellViews.size(); ++i)
    if (rowCellViews[i]) rowCellViews[i]->SetData(startingIndex + static_cast<int>(i), isRunEnterAction);
}

// A switched-off tile may still hold the group of an earlier use, so it is passed over.
void CardSetItem::RefreshCellView() {
  for (const auto& tile : rowCellViews)
    if (tile && tile->gameObject()->activeSelf()) tile->RefreshItem();
}

}  // namespace qb
