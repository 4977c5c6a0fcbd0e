#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/RecyclingScroller.h"

namespace qb {

class CardSetRowItem;

// A row of group tiles in the collection page's list: tile i shows group first + i.
class CardSetItem : public engine::RecyclingCellView {
 public:
  void SetData(int startingIndex, bool isRunEnterAction);
  void RefreshCellView() override;

  std::vector<engine::Handle<CardSetRowItem>> rowCellViews;

 protected:
  // Fields: "rowCellViews", the tiles' paths.
  void Deserialize(const engine::Fields& fields) override;
};

}  // namespace qb
