/*
 * Shows one card group as a list of card rows, giving each row the same group and click action.
 */
#include "events/cards/CardScrollViewController.h"

#include "events/cards/CardItem.h"

namespace qb {

void CardScrollViewController::SetIndex(int32_t groupId, CardRowItem::ClickAction action) {
  cardGroupId = groupId;
  clickAction = std::move(action);
  // Comes last, since FillRow reads both members set above.
  Reload(kRows);
}

// A row of another type is left unfilled.
void CardScrollViewController::FillRow(engine::RecyclingCellView& row, int first) {
  if (auto* cards = dynamic_cast<CardItem*>(&row)) cards->SetData(cardGroupId, first, clickAction);
}

}  // namespace qb
