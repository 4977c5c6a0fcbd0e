#pragma once
#include <cstdint>

#include "events/cards/CardRowItem.h"
#include "events/cards/CardRowsController.h"

namespace qb {

// A group's album: its nine cards in three rows of three.
class CardScrollViewController : public CardRowsController {
 public:
  static constexpr int kRows = 3;

  void SetIndex(int32_t cardGroupId, CardRowItem::ClickAction clickAction);

  int32_t cardGroupId = 0;
  CardRowItem::ClickAction clickAction;

 protected:
  void FillRow(engine::RecyclingCellView& row, int first) override;
};

}  // namespace qb
