#pragma once
#include "engine/ui/RecyclingScroller.h"

namespace qb {

class MainScrollerController;

// A page of the main-menu pager. The pager builds every page once and calls Init then; EnterForm
// whenever it turns to the page.
class MainMenuItemCellView : public engine::RecyclingCellView {
 public:
  virtual void Init(int curIndx, MainScrollerController* pager) = 0;
  virtual void EnterForm() = 0;

  bool isFirstEnter = false;
};

}  // namespace qb
