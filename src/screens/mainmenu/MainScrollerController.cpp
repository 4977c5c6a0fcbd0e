/*
 * Runs the main menu's pager as the delegate of a recycling list with one cell per loaded page
 * template. Start sizes and fills the list, prepares the tab bar and jumps to the opening page.
 * After that a tab click goes through TopUIClick, which checks the request and hands it to
 * JumpToDataIndex. That method moves the list, tells the page it was entered, and only then
 * updates the current index and the tab bar.
 */
#include "screens/mainmenu/MainScrollerController.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "screens/mainmenu/FlickSnap.h"
#include "screens/mainmenu/MainMenuEvents.h"
#include "screens/mainmenu/MainMenuItemCellView.h"
#include "screens/mainmenu/Top_ui.h"

namespace qb {

void MainScrollerController::Deserialize(const engine::Fields& fields) {
  if (engine::GameObject* list = fields.ObjectRef("myScroller")) myScroller = list->GetComponent<engine::RecyclingScroller>();
  flickSnap = fields.ComponentRef<FlickSnap>("flickSnap");
  top_Ui = fields.ComponentRef<Top_ui>("top_Ui");
  canvasGroup = fields.ComponentRef<engine::CanvasGroup>("canvasGroup");
  std::vector<std::string> paths;
  fields.Read("animalCellViewTemplates", paths);
  // A page number is a position in this list, so the order of the loaded templates decides which
  // page is home (2) and which is challenge (4).
  for (const std::string& path : paths)
    if (auto page = engine::Prefab::Load(path)) animalCellViewTemplates.push_back(page);
}

void MainScrollerController::Start() {
  if (!myScroller) return;
  cellNum = static_cast<int>(animalCellViewTemplates.size());
  // The delegate, cellNum and width must be in place before ReloadData, because the delegate
  // methods answer from them.
  myScroller->SetDelegate(this);
  width = engine::RectTransform::Ensure(myScroller->gameObject())->rect().width;
  float space = flickSnap ? flickSnap->screenSpace : 0;
  // Four pages' worth on either side: every page is built once and stays alive.
  myScroller->SetLookAhead((width + space) * 4, (width + space) * 4);
  if (flickSnap) {
    flickSnap->width = width;
    flickSnap->MaxDataElements = cellNum;
  }
  myScroller->ReloadData();
  // InitData fills the position tables that ChangeUITo needs, so it comes before the first jump
  // below.
  if (top_Ui) {
    top_Ui->InitData();
    top_Ui->clickAction = [this](int idx, std::function<void()> done) { TopUIClick(idx, std::move(done)); };
  }
  int start = kHomePage;
  if (MainMenuEvents::BackFromChallengeLevel()) {
    start = kChallengePage;
    MainMenuEvents::ClearChallengeFail();
  }
  JumpToDataIndex(start, engine::Ease::Linear, 0, true, nullptr);
}

bool MainScrollerController::TopUIClick(int idx, std::function<void()> jumpComplete) {
  if (!myScroller || idx == curIdx_ || myScroller->IsTweening() || idx < 0 || idx >= cellNum) return false;
  engine::Ease ease = flickSnap ? flickSnap->snapTweenType : engine::Ease::OutQuad;
  float time = flickSnap ? flickSnap->snapTweenTime : 0.3f;
  return JumpToDataIndex(idx, ease, time, false, std::move(jumpComplete));
}

bool MainScrollerController::JumpToDataIndex(int idx, engine::Ease ease, float tweenTime, bool firstInit,
                                             std::function<void()> jumpComplete) {
  // The two 0.5 offsets centre the page. A refusal leaves the page, curIdx_ and the tabs as they
  // were.
  if (!myScroller || !myScroller->JumpToDataIndex(idx, 0.5f, 0.5f, true, ease, firstInit ? 0 : tweenTime,
                                                  std::move(jumpComplete)))
    return false;
  // While EnterForm runs, curIdx_ still holds the page being left.
  if (MainMenuItemCellView* page = Page(idx)) page->EnterForm();
  curIdx_ = idx;
  if (top_Ui) top_Ui->ChangeUITo(idx, firstInit);
  return true;
}

MainMenuItemCellView* MainScrollerController::Page(int idx) const {
  return myScroller ? dynamic_cast<MainMenuItemCellView*>(myScroller->GetCellViewAtDataIndex(idx)) : nullptr;
}

void MainScrollerController::SetTouchEnable(bool enable) {
  if (canvasGroup) canvasGroup->SetBlocksRaycasts(enable);
}

// Without a canvas group touch counts as on, since SetTouchEnable then has nothing to switch.
bool MainScrollerController::IsTouchEnable() const { return !canvasGroup || canvasGroup->blocksRaycasts(); }

int MainScrollerController::GetNumberOfCells(engine::RecyclingScroller&) { return cellNum; }

float MainScrollerController::GetCellViewSize(engine::RecyclingScroller&, int) {
  // The gap belongs to the cell: width 1080 and gap 20 give 1100, the same step that makes the
  // look-ahead 4400 in Start.
  return width + (flickSnap ? flickSnap->screenSpace : 0);
}

engine::RecyclingCellView* MainScrollerController::GetCellView(engine::RecyclingScroller& scroller, int dataIndex) {
  if (animalCellViewTemplates.empty()) return nullptr;
  auto* page = dynamic_cast<MainMenuItemCellView*>(
      scroller.GetCellView(animalCellViewTemplates[static_cast<size_t>(dataIndex) % animalCellViewTemplates.size()]));
  // The page receives the pager's current index, not its own dataIndex; before the first jump that
  // is 0.
  if (page) page->Init(curIdx_, this);
  return page;
}

}  // namespace qb
