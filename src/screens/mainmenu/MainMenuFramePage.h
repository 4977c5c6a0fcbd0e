#pragma once
#include "engine/core/Object.h"
#include "screens/mainmenu/MainMenuItemCellView.h"
#include "screens/mainmenu/MainScrollerController.h"

namespace qb {

// A page of the pager whose own screen is not built yet (shop, ranking, cards, challenge): it
// shows its page's frame and title. It has no tutorial of its own, so when the home page's
// start-up queue hands the menu over to it for one, it gives the touch back once it is shown.
class MainMenuFramePage : public MainMenuItemCellView {
 public:
  void Init(int, MainScrollerController* pager) override { pager_ = pager; }
  void EnterForm() override { isFirstEnter = true; }

 protected:
  void Update() override {
    MainScrollerController* pager = pager_.Get();
    if (pager && pager->curIdx() == dataIndex() && !pager->IsTouchEnable() && pager->scroller() && !pager->scroller()->IsTweening())
      pager->SetTouchEnable(true);
  }

 private:
  engine::Handle<MainScrollerController> pager_;
};

}  // namespace qb
