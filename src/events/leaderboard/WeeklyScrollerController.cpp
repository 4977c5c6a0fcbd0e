/*
 * Feeds a recycling scroller with the rows of the weekly group or of a monthly board. SetData
 * copies the data, works out the cell count and reloads; the scroller then asks back through the
 * delegate methods, and GetCellView turns a list index into a data row by skipping the rows that
 * stand outside the list. Start comes before SetData: it registers the delegate, reads the uid
 * that own rows are recognised by and sets the count to zero.
 */
#include "events/leaderboard/WeeklyScrollerController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "events/leaderboard/LeaderboardSystem.h"
#include "events/leaderboard/WeeklyItemCellView.h"
#include "services/sdk/VantSdk.h"

namespace qb {

void WeeklyScrollerController::Deserialize(const engine::Fields& fields) {
  if (engine::GameObject* list = fields.ObjectRef("myScroller")) myScroller = list->GetComponent<engine::RecyclingScroller>();
  std::vector<std::string> templates;
  fields.Read("animalCellViewTemplates", templates);
  for (const std::string& path : templates) {
    std::shared_ptr<engine::Prefab> cell = engine::Prefab::Load(path);
    if (!cell) engine::Log::Error("WeeklyScrollerController: no cell template \"{}\"", path);
    // A template that failed to load still takes its slot, so that the player's own template stays
    // at index 1. Users of the list check for null.
    animalCellViewTemplates.push_back(std::move(cell));
  }
  int type = 0;
  // A missing or out-of-range value leaves the weekly type in place.
  if (fields.Read("scrollerType", type) && type >= 0 && type <= 2) scrollerType = static_cast<ScrollerType>(type);
  fields.Read("runEnterPerDelay", runEnterPerDelay);
}

void WeeklyScrollerController::Start() {
  uuid = VantSdk::Instance().GetConfig(VantSdk::CONFIG_KEY_UUID);
  cellNum = 0;
  if (!myScroller) return;
  myScroller->SetDelegate(this);
  if (gameObject()->activeInHierarchy()) myScroller->ReloadData();
}

void WeeklyScrollerController::SetData(const RoundRobinData& group) {
  roundRobinData = group;
  // A group of 20 gives 17 cells and a group of 2 gives none. The size becomes an int before the
  // subtraction, since an unsigned one would wrap for small groups.
  cellNum = std::max(0, static_cast<int>(group.data.size()) - kPodiumRows);
  ReloadData();
}

void WeeklyScrollerController::SetData(const LeaderBoardData& board) {
  leaderBoardData = board;
  // The first row is left out, so 100 entries give 99 cells and an empty board gives 0.
  cellNum = std::max(0, static_cast<int>(board.data.size()) - 1);
  ReloadData();
}

std::shared_ptr<engine::Prefab> WeeklyScrollerController::GetCellTemplates(bool isSelf, int index) {
  size_t which = isSelf ? 1 : 0;
  if (which >= animalCellViewTemplates.size() || !animalCellViewTemplates[which]) return nullptr;
  // A reference into the cache, so the assignment below stores the named copy and later calls for
  // the same row get the same prefab. Row 5 is named "5" for another player and "self 5" for the
  // player.
  std::shared_ptr<engine::Prefab>& named = byIndex_[{isSelf, index}];
  if (!named) {
    nlohmann::json document = animalCellViewTemplates[which]->document();
    // Own and other rows of one index never share a pool.
    document["name"] = (isSelf ? "self " : "") + std::to_string(index);
    named = std::make_shared<engine::Prefab>(std::move(document));
  }
  return named;
}

void WeeklyScrollerController::ReloadData() {
  if (myScroller) myScroller->ReloadData();
}

std::vector<WeeklyItemCellView*> WeeklyScrollerController::ShownRows() const {
  std::vector<WeeklyItemCellView*> rows;
  if (!myScroller) return rows;
  for (engine::RecyclingCellView* cell : myScroller->ActiveCellViews())
    if (auto* row = dynamic_cast<WeeklyItemCellView*>(cell)) rows.push_back(row);
  return rows;
}

void WeeklyScrollerController::CellViewRunOut() {
  // In the order the rows stand in the list.
  std::vector<WeeklyItemCellView*> rows = ShownRows();
  std::sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->dataIndex() < b->dataIndex(); });
  // The delays start at one step: at 0.05 the first row leaves after 0.05 s and the third after
  // 0.15 s.
  for (size_t i = 0; i < rows.size(); ++i) rows[i]->RunOutAction(runEnterPerDelay * static_cast<float>(i + 1));
  // From here on GetCellView plays in the weekly rows it hands out.
  RunAction = true;
}

void WeeklyScrollerController::RefreshPadding(bool claimVisible, int value, bool isNextSeasonUpdate) {
  if (!myScroller) return;
  // The margin is the layout's own plus the bar's height while the bar shows, however often the
  // bar is shown or hidden.
  if (!basePaddingKnown_) {
    // Read before the first SetPadding below, while it is still the layout's value. With a margin
    // of 20 and a bar of 200 the list gets 220 while the bar shows and 20 again afterwards.
    basePadding_ = myScroller->paddingAfter();
    basePaddingKnown_ = true;
  }
  myScroller->SetPadding(myScroller->paddingBefore(), basePadding_ + static_cast<float>(claimVisible ? value : 0));
  myScroller->ReloadData();
  LeaderboardSystem* board = LeaderboardSystem::GetInstance();
  if (claimVisible || isNextSeasonUpdate || (board && board->IsInTeach)) return;
  JumpToSelf(0);
}

bool WeeklyScrollerController::JumpToSelf(float seconds) {
  LeaderboardSystem* board = LeaderboardSystem::GetInstance();
  if (!myScroller || !board) return false;
  return myScroller->JumpToDataIndex(board->GetSelfRank(), 0, 0, true, engine::Ease::Linear, seconds);
}

int WeeklyScrollerController::GetNumberOfCells(engine::RecyclingScroller&) { return cellNum; }

// Row height comes from template 0 for own rows too, so both templates need the same height.
float WeeklyScrollerController::GetCellViewSize(engine::RecyclingScroller&, int) {
  if (animalCellViewTemplates.empty() || !animalCellViewTemplates[0]) return 0;
  return engine::RecyclingScroller::TemplateSize(*animalCellViewTemplates[0], engine::RecyclingScroller::Direction::Vertical);
}

engine::RecyclingCellView* WeeklyScrollerController::GetCellView(engine::RecyclingScroller& scroller, int dataIndex) {
  bool weekly = scrollerType == ScrollerType::RoundRobin;
  // List index 0 is data row 3 in the weekly group and data row 1 on a monthly board. A row beyond
  // the stored data, or no data at all, leaves uid null and yields no cell.
  int row = dataIndex + (weekly ? kPodiumRows : 1);
  const std::string* uid = nullptr;
  if (weekly && roundRobinData && row < static_cast<int>(roundRobinData->data.size()))
    uid = &roundRobinData->data[static_cast<size_t>(row)].uid;
  if (!weekly && leaderBoardData && row < static_cast<int>(leaderBoardData->data.size()))
    uid = &leaderBoardData->data[static_cast<size_t>(row)].u;
  if (!uid) return nullptr;
  auto* cell = dynamic_cast<WeeklyItemCellView*>(scroller.GetCellView(GetCellTemplates(*uid == uuid, row)));
  if (!cell) return nullptr;
  if (weekly) {
    // Each row waits one step longer than the one above it: at 0.05, index 0 starts at once and
    // index 10 after 0.5 s.
    if (RunAction) cell->RunEnterAction(runEnterPerDelay * static_cast<float>(dataIndex));
    // Places count from 1, so list index 0, which is data row 3, is place 4.
    cell->SetData(roundRobinData->data[static_cast<size_t>(row)], dataIndex + 4);
  } else {
    cell->SetData(leaderBoardData->data[static_cast<size_t>(row)], dataIndex);
  }
  return cell;
}

}  // namespace qb
