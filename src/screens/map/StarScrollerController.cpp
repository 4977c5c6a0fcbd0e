/*
 * Fills a star list with as many cells as the level map and opens it on the top level's cell, both
 * lists using the same data indexes. Start sets cellNum and topLvIndex first, because the pick
 * filter, the template choice and the delegate calls all depend on them. Every cell built gets its
 * numbers from PicksOf, which prefers kept picks and otherwise draws from the bag. Kept picks live
 * in GameData, which outlasts this component, and in a copy here.
 */
#include "screens/map/StarScrollerController.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "screens/map/AnimalCellView.h"
#include "screens/map/ScrollerController.h"
#include "services/data/GameData.h"

namespace qb {

void StarScrollerController::Deserialize(const engine::Fields& fields) {
  if (engine::GameObject* list = fields.ObjectRef("starScroller")) starScroller = list->GetComponent<engine::RecyclingScroller>();
  std::vector<std::string> paths;
  fields.Read("starAnimalCellViewTemplates", paths);
  // A template that fails to load is left out, so those after it move up in the cycle.
  for (const std::string& path : paths)
    if (auto cell = engine::Prefab::Load(path)) starAnimalCellViewTemplates.push_back(cell);
  std::string start;
  if (fields.Read("animalCellViewTemplateStart", start)) animalCellViewTemplateStart = engine::Prefab::Load(start);
  fields.Read("scrollerOffset", scrollerOffset);
  fields.Read("LvNum1", LvNum1);
  fields.Read("LvNum4", LvNum4);
}

void StarScrollerController::Start() {
  cellNum = ScrollerController::CellCount();
  int top = ScrollerController::TopLevel();
  topLvIndex = ScrollerController::DataIndexOfLevel(top);
  KeepPicksNearTheTop();
  if (!starScroller) return;
  starScroller->SetDelegate(this);
  starScroller->ReloadData();
  starScroller->JumpToDataIndex(topLvIndex, scrollerOffset, ScrollerController::CellOffsetOf(top, LvNum1, LvNum4), true);
}

void StarScrollerController::KeepPicksNearTheTop() {
  oldStarAni = GameData::oldStarAni;
  // Both bounds are inclusive: with topLvIndex 10 the picks at 8 to 12 stay, and 7 or 13 go.
  std::erase_if(GameData::oldStarAni,
                [this](const auto& pick) { return pick.first < topLvIndex - kKeptCells || pick.first > topLvIndex + kKeptCells; });
  oldStarAni = GameData::oldStarAni;
}

const std::shared_ptr<engine::Prefab>& StarScrollerController::TemplateOf(int dataIndex) const {
  // k counts from the bottom: with 10 cells, index 9 gives 0, the start cell, and index 8 gives 1,
  // the first template. With three templates k = 4 is back at the first. The empty check below
  // also prevents a modulo by zero.
  int k = cellNum - 1 - dataIndex;
  if (k == 0 || starAnimalCellViewTemplates.empty()) return animalCellViewTemplateStart;
  return starAnimalCellViewTemplates[static_cast<size_t>(k - 1) % starAnimalCellViewTemplates.size()];
}

int StarScrollerController::GetNumberOfCells(engine::RecyclingScroller&) { return cellNum; }

float StarScrollerController::GetCellViewSize(engine::RecyclingScroller&, int dataIndex) {
  const auto& cell = TemplateOf(dataIndex);
  return cell ? AnimalCellView::TemplateHeight(*cell) : 0;
}

std::vector<int32_t> StarScrollerController::PicksOf(int dataIndex) {
  if (auto kept = oldStarAni.find(dataIndex); kept != oldStarAni.end()) return kept->second;
  std::vector<int32_t> picks = starNums.DrawThree();
  // Picks further out are not stored, so such a cell draws new stars each time it is built.
  if (dataIndex >= topLvIndex - kKeptCells && dataIndex <= topLvIndex + kKeptCells) {
    GameData::oldStarAni[dataIndex] = picks;
    oldStarAni[dataIndex] = picks;
  }
  return picks;
}

engine::RecyclingCellView* StarScrollerController::GetCellView(engine::RecyclingScroller& scroller, int dataIndex) {
  auto* cell = dynamic_cast<AnimalCellView*>(scroller.GetCellView(TemplateOf(dataIndex)));
  if (cell) cell->SetAni(PicksOf(dataIndex));
  return cell;
}

}  // namespace qb
