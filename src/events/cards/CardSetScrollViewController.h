#pragma once
#include "events/cards/CardRowsController.h"

namespace qb {

// The collection page's list of card groups, two tiles a row.
class CardSetScrollViewController : public CardRowsController {
 public:
  // Rows for every group; with animate only the rows this reload builds pop in.
  void EnterForm(bool animate);

  bool isRunEnterAction = false;

 protected:
  void FillRow(engine::RecyclingCellView& row, int first) override;
};

}  // namespace qb
