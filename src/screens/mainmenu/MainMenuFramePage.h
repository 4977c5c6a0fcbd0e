#pragma once
#include "screens/mainmenu/MainMenuItemCellView.h"

namespace qb {

// A page of the pager whose own screen is not built yet (shop, ranking, cards, challenge): it
// shows its page's frame and title.
class MainMenuFramePage : public MainMenuItemCellView {
 public:
  void Init(int, MainScrollerController*) override {}
  void EnterForm() override { isFirstEnter = true; }
};

}  // namespace qb
