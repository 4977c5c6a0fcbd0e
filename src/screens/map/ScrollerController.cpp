/*
 * Feeds the level map's recycling list, brings the player's level into view and reacts to
 * scrolling. The list counts data indices from the top end while the map counts cells from the
 * bottom, so the methods convert with k = cellNum - 1 - dataIndex. Start sets cellNum, which the
 * list's callbacks rely on, then jumps to the top level and begins to listen. Until ScrollerDown
 * has set isScrollerScrolled, OnScroll leaves the scroll speed and the home page's bars alone.
 * AutoHideUI and RestoreBars share lastTime and surplusShowTime.
 */
#include "screens/map/ScrollerController.h"

#include <cmath>
#include <string>

#include "board/pack/LevelManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "screens/mainmenu/UIFormMainMenu.h"
#include "screens/map/AnimalCellView.h"
#include "screens/map/LevelButton.h"
#include "services/record/UserManager.h"

namespace qb {

namespace {
std::shared_ptr<engine::Prefab> LoadTemplate(const engine::Fields& fields, const char* name) {
  std::string path;
  return fields.Read(name, path) ? engine::Prefab::Load(path) : nullptr;
}
}  // namespace

int ScrollerController::TopLevel() {
  UserManager* record = UserManager::GetInstance();
  return record ? record->GetTopLevelId() : 1;
}

// With 10 levels it gives 9 / 4 + 4 = 6: the cell of level 1, those starting at levels 2, 6 and
// 10, one with road only, and the end.
int ScrollerController::CellCount() { return (LevelManager::MAX_LEVEL_COUNT - 1) / 4 + 4; }

// Levels 2 to 5 give cell 1 and level 6 gives (6 - 2) / 4 + 1 = 2, matching the levels
// AnimalCellView::SetIndex hands out.
int ScrollerController::CellOfLevel(int level) { return level <= 1 ? 0 : (level - 2) / 4 + 1; }

float ScrollerController::CellOffsetOf(int level, const std::vector<float>& LvNum1, const std::vector<float>& LvNum4) {
  if (level <= 1) return LvNum1.empty() ? 0 : LvNum1[0];
  // Level 7 gives 5 % 4 = 1, the second button of its cell.
  size_t i = static_cast<size_t>((level - 2) % 4);
  return i < LvNum4.size() ? LvNum4[i] : 0;
}

void ScrollerController::Deserialize(const engine::Fields& fields) {
  if (engine::GameObject* list = fields.ObjectRef("myScroller")) myScroller = list->GetComponent<engine::RecyclingScroller>();
  std::vector<std::string> paths;
  fields.Read("animalCellViewTemplates", paths);
  for (const std::string& path : paths)
    if (auto cell = engine::Prefab::Load(path)) animalCellViewTemplates.push_back(cell);
  animalCellViewTemplateStart = LoadTemplate(fields, "animalCellViewTemplateStart");
  animalCellViewTemplateMaxLv = LoadTemplate(fields, "animalCellViewTemplateMaxLv");
  uIFormMainMenu = fields.ComponentRef<UIFormMainMenu>("uIFormMainMenu");
  if (engine::GameObject* stars = fields.ObjectRef("starScroller")) starScroller = stars->GetComponent<engine::RecyclingScroller>();
  fields.Read("scroll_factor", scroll_factor);
  fields.Read("velocityRatio", velocityRatio);
  fields.Read("scrollerOffset", scrollerOffset);
  fields.Read("LvNum1", LvNum1);
  fields.Read("LvNum4", LvNum4);
}

void ScrollerController::Start() {
  cellNum = CellCount();
  if (!myScroller) return;
  myScroller->SetDelegate(this);
  myScroller->ReloadData();
  int top = TopLevel();
  myScroller->JumpToDataIndex(DataIndexOfLevel(top), scrollerOffset, LevelCellOffset(top), true);
  // Listening starts after the jump, so scroll events raised within that call don't reach
  // OnScroll.
  myScroller->onScrolled().Add([this](float position) { OnScroll(position); });
}

const std::shared_ptr<engine::Prefab>& ScrollerController::TemplateOf(int dataIndex) const {
  int k = cellNum - 1 - dataIndex;
  if (k == 0) return animalCellViewTemplateStart;
  if (k == cellNum - 1 || animalCellViewTemplates.empty()) return animalCellViewTemplateMaxLv;
  // The road templates take turns: with three of them, cells 1 and 4 both use the first.
  return animalCellViewTemplates[static_cast<size_t>(k - 1) % animalCellViewTemplates.size()];
}

int ScrollerController::GetNumberOfCells(engine::RecyclingScroller&) { return cellNum; }

float ScrollerController::GetCellViewSize(engine::RecyclingScroller&, int dataIndex) {
  const auto& cell = TemplateOf(dataIndex);
  return cell ? AnimalCellView::TemplateHeight(*cell) : 0;
}

engine::RecyclingCellView* ScrollerController::GetCellView(engine::RecyclingScroller& scroller, int dataIndex) {
  auto* cell = dynamic_cast<AnimalCellView*>(scroller.GetCellView(TemplateOf(dataIndex)));
  if (cell) cell->SetIndex(cellNum - 1 - dataIndex, cellNum, isShowRoadGift);
  return cell;
}

void ScrollerController::ScrollToLevelId(int level, float seconds, std::function<void()> onArrive, bool isComeBack) {
  if (!myScroller) return;
  myScroller->JumpToDataIndex(DataIndexOfLevel(level), scrollerOffset + (isComeBack ? 0.22f : 0), LevelCellOffset(level),
                              true, engine::Ease::OutQuad, seconds, std::move(onArrive));
}

LevelButton* ScrollerController::ShowRoadGift(int level) const {
  if (!myScroller) return nullptr;
  // Callers have to expect null: the level's cell may not be built, or its button may be hidden.
  auto* cell = dynamic_cast<AnimalCellView*>(myScroller->GetCellViewAtDataIndex(DataIndexOfLevel(level)));
  return cell ? cell->ShowRoadGift(level) : nullptr;
}

void ScrollerController::ScrollerDown() {
  // Below level 6 there is no intro scroll, and the flag is set at once so that OnScroll works in
  // full.
  if (TopLevel() < 6 || !myScroller) {
    isScrollerScrolled = true;
    return;
  }
  // Each step is measured from this fixed start: from 1000 the list runs to 700 in 1.5 seconds.
  float start = myScroller->ScrollPosition();
  auto pull = std::make_shared<float>(0);
  engine::Handle<engine::RecyclingScroller> list = myScroller;
  engine::Tweens::To([pull] { return *pull; },
                     [pull, list, start](float value) {
                       *pull = value;
                       if (list) list->SetScrollPosition(start - value);
                     },
                     300, 1.5f)
      ->SetEase(engine::Ease::OutSine)
      .SetTarget(this)
      .OnComplete([this] { isScrollerScrolled = true; });
}

void ScrollerController::OnScroll(float position) {
  // The stars behind follow every move at a tenth of its length.
  if (starScroller) starScroller->SetScrollPosition(starScroller->ScrollPosition() + (position - lastScrollPosition.value_or(position)) * scroll_factor);
  lastScrollPosition = position;
  engine::ScrollRect* scroll = myScroller ? myScroller->scrollRect() : nullptr;
  if (!scroll) return;
  // Near the top end the map stops at its edge instead of springing past it.
  float normalized = scroll->verticalNormalizedPosition();
  // isTop makes the switch happen on crossing the mark and not on every event.
  if (normalized < 0.1f && !isTop) {
    isTop = true;
    scroll->SetMovementType(engine::ScrollRect::MovementType::Clamped);
  } else if (normalized >= 0.1f && isTop) {
    isTop = false;
    scroll->SetMovementType(engine::ScrollRect::MovementType::Elastic);
  }
  if (!isScrollerScrolled) return;
  // Damps once per scroll event, so it builds up: a ratio of 0.9 would leave 0.81 after two.
  scroll->SetVelocity(scroll->velocity() * velocityRatio);
  if (!isShowRoadGift) return;
  float y = scroll->content()->anchoredPosition().y;
  // The distance since the last event, 0 on the first; on a screen 2000 high it has to exceed 10.
  float showSpeed = std::fabs(lastOffset.value_or(y) - y);
  lastOffset = y;
  if (showSpeed > engine::Screen::height() / 200.0f) AutoHideUI();
}

void ScrollerController::AutoHideUI() {
  // Renewed even while the bars are away, so fast scrolls at 0 and 0.2 seconds bring them back at
  // about 0.5.
  lastTime = engine::Time::unscaledTime();
  if (surplusShowTime > 0) return;
  if (!uIFormMainMenu) return;
  uIFormMainMenu->ShowUIExceptLBExit();
  // Has to be set before the routine starts, or its wait would end at once; above zero it also
  // marks the bars as hidden.
  surplusShowTime = 0.3f;
  StartRoutine(RestoreBars());
}

engine::Routine ScrollerController::RestoreBars() {
  while (engine::Time::unscaledTime() - lastTime < surplusShowTime) co_await engine::Wait::EndOfFrame();
  // Back to zero, so the next fast scroll can hide the bars again.
  surplusShowTime = 0;
  if (uIFormMainMenu) uIFormMainMenu->ShowUIExceptLBEnter();
}

}  // namespace qb
