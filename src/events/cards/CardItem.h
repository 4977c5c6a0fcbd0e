#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/RecyclingScroller.h"
#include "events/cards/CardRowItem.h"

namespace qb {

// A row of three cards in a group's album: card view i shows card first + i.
class CardItem : public engine::RecyclingCellView {
 public:
  void SetData(int32_t cardGroupId, int startingIndex, CardRowItem::ClickAction clickAction);
  void RefreshCellView() override;

  std::vector<engine::Handle<CardRowItem>> rowCellViews;

 protected:
  // Fields: "rowCellViews", the card views' paths.
  void Deserialize(const engine::Fields& fields) override;
};

}  // namespace qb
