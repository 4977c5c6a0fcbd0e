/*
 * Lists the card groups by turning their count into rows for the inherited Reload, while FillRow
 * passes each row its first group and the pop-in flag.
 */
#include "events/cards/CardSetScrollViewController.h"

#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "events/cards/CardSetItem.h"
#include "events/cards/CardSystem.h"

namespace qb {

void CardSetScrollViewController::EnterForm(bool animate) {
  isRunEnterAction = animate;
  auto config = CardSystem::GetInstance()->Config();
  int groups = config ? static_cast<int>(config->_datas.size()) : 0;
  // Two tiles a row.
  Reload((groups + 1) / 2);
  // The flag drops after 0.2 s, so rows filled by later scrolling appear without the pop-in.
  engine::Tweens::DelayedCall(0.2f, [self = engine::Handle<CardSetScrollViewController>(this)] {
    if (self) self->isRunEnterAction = false;
  })->SetTarget(this);
}

void CardSetScrollViewController::FillRow(engine::RecyclingCellView& row, int first) {
  if (auto* tiles = dynamic_cast<CardSetItem*>(&row)) tiles->SetData(first, isRunEnterAction);
}

}  // namespace qb
