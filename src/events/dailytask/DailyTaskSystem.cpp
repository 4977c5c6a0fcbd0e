/*
 * Draws the day's task chain, moves it along as progress arrives and works out what it pays. Load
 * binds the player record and the task table, so it has to run first; until then changes land in a
 * local record that SaveData does not store. CheckDailyTaskRefresh resets the counters and has
 * UpdateTodayTasks fill the chain, which AddTaskProgress then walks by todayProgress. In a
 * shuffled chain a position serves twice: it picks the task, and it picks the column of that
 * task's asks and rewards.
 */
#include "events/dailytask/DailyTaskSystem.h"

#include <cmath>
#include <numeric>

#include "engine/core/Random.h"
#include "events/cards/CardSystem.h"
#include "foundation/TimeUtil.h"
#include "foundation/Tools.h"
#include "services/record/UserManager.h"
#include "services/tables/RunDataManager.h"

namespace qb {

namespace {
// The prop a later gift box may hold, with the top level it needs.
struct GiftProp {
  ItemType prop;
  int32_t level;
};
constexpr GiftProp kGiftProps[] = {
    {ItemType::LightingBall, 29}, {ItemType::AddThreeBall, 39}, {ItemType::ColourfulBall, 56}};
}  // namespace

DailyTaskRef& DailyTaskSystem::Record() { return userManager ? userManager->user.dailyTaskRef : unbound_; }

const DailyTaskRef& DailyTaskSystem::Record() const {
  return userManager ? userManager->user.dailyTaskRef : unbound_;
}

void DailyTaskSystem::Load() {
  if (isLoad) return;
  isLoad = true;
  userManager = UserManager::GetInstance();
  RunDataManager* tables = RunDataManager::GetInstance();
  if (auto table = tables ? tables->GetRunDataAsset<RDDailyTaskData>() : nullptr) tasks = table->data;
}

void DailyTaskSystem::SaveData() {
  if (userManager) userManager->Save();
}

void DailyTaskSystem::CheckDailyTaskRefresh(int32_t topLvl, bool isRewardAdRefresh) {
  int32_t today = static_cast<int32_t>(TimeUtil::LocalDayNumber());
  DailyTaskRef& record = Record();
  // The comparison is >= and not ==, so a clock set back does not draw a new chain; a rewarded
  // video passes in either case.
  if (record.localDays >= today && !isRewardAdRefresh) return;
  ResetProgressDelta(false);
  record.todayProgress = 0;
  record.currentTaskProgess = 0;
  record.localDays = today;
  UpdateTodayTasks(topLvl);
  if (!isRewardAdRefresh) hasShowGuideToday = false;
  SaveData();
}

// Integer division makes the steps: 399 / 400 is 0 and gives 1.0, 850 / 400 is 2 and gives 1.4.
float DailyTaskSystem::Factor(int32_t topLvl) { return static_cast<float>(topLvl / 400) * 0.2f + 1.0f; }

void DailyTaskSystem::UpdateTodayTasks(int32_t topLvl) {
  if (tasks.empty()) return;
  DailyTaskRef& record = Record();
  record.todayTasksVec.clear();
  if (!record.finishFirstTask) {
    record.todayTasksVec = kFirstChain;
  } else {
    // Holds row numbers in random order, while the ask comes from the column of the chain
    // position: row 4 drawn at position 2 uses its third ask. At factor 1.2 an ask of 12 becomes
    // 14.4, stored as 14.
    std::vector<int32_t> kinds(tasks.size());
    std::iota(kinds.begin(), kinds.end(), 0);
    Tools::Shuffle(kinds);
    record.factor = Factor(topLvl);
    for (size_t i = 0; i < kinds.size(); ++i) {
      const std::vector<int32_t>& asks = tasks[static_cast<size_t>(kinds[i])].task_ask;
      // A table row shorter than the chain asks for nothing at that position.
      float ask = i < asks.size() ? static_cast<float>(asks[i]) : 0.0f;
      float target = record.factor * ask;
      // Halves to even, as the current rounding mode (round to nearest) does.
      record.todayTasksVec.emplace_back(kinds[i], static_cast<int32_t>(std::nearbyint(target)));
    }
  }
  record.curTaskTopLv = topLvl;
}

void DailyTaskSystem::AddTaskProgress(int32_t delta) {
  DailyTaskRef& record = Record();
  int32_t index = record.todayProgress;
  if (delta <= 0 || index < 0 || index >= static_cast<int32_t>(record.todayTasksVec.size())) return;
  int32_t target = record.todayTasksVec[static_cast<size_t>(index)].second;
  int32_t pro = record.currentTaskProgess;
  // Reaching the target exactly finishes the task, and a surplus is dropped. With target 30 and
  // progress 25, a delta of 4 gives 29; a delta of 8 moves on to the next task at 0, with
  // taskProgressDelta 5 and preRoundTaskProgress 25.
  if (pro + delta < target) {
    record.currentTaskProgess = pro + delta;
    record.roundProgressDelta = 0;
    record.taskProgressDelta = delta;
    return;
  }
  record.todayProgress = index + 1;
  record.currentTaskProgess = 0;
  record.roundProgressDelta = 1;
  record.taskProgressDelta = target - pro;
  record.preRoundTaskProgress = pro;
}

int32_t DailyTaskSystem::GetCurrentTaskTarget() const {
  const DailyTaskRef& record = Record();
  if (record.todayProgress < 0 || record.todayProgress >= static_cast<int32_t>(record.todayTasksVec.size()))
    return eDefault;
  return record.todayTasksVec[static_cast<size_t>(record.todayProgress)].first;
}

int32_t DailyTaskSystem::GetCountDown() { return TimeUtil::SecondsToLocalMidnight(); }

void DailyTaskSystem::ResetProgressDelta(bool isSave) {
  DailyTaskRef& record = Record();
  record.taskProgressDelta = 0;
  record.roundProgressDelta = 0;
  record.preRoundTaskProgress = 0;
  if (isSave) SaveData();
}

void DailyTaskSystem::SetPreRoundTaskProgress(int32_t pro, bool isSave) {
  Record().preRoundTaskProgress = pro;
  if (isSave) SaveData();
}

void DailyTaskSystem::SetUnlockPro(int32_t pro) {
  Record().unlockPro = pro;
  SaveData();
}

ItemPairs DailyTaskSystem::GetGiftBoxReward(int32_t topLvlAtBoard) {
  ItemPairs box{{ItemType::Golds, 100}};
  DailyTaskRef& record = Record();
  if (!record.finishFirstTask) {
    // Setting the flag ends the fixed kFirstChain: the next UpdateTodayTasks shuffles the table
    // instead. It is stored with the next SaveData, not here.
    record.finishFirstTask = true;
    for (ItemType prop : {ItemType::VortexBall, ItemType::AddThreeBall, ItemType::LightingBall, ItemType::ColourfulBall})
      box.emplace_back(prop, 1);
    return box;
  }
  // The upper bound matches the three rows of kGiftProps and must move with them. At level 35 a
  // draw of AddThreeBall, which needs 39, gives 110 golds and no prop from this step.
  const GiftProp& gift = kGiftProps[engine::Random::Range(0, 3)];
  if (topLvlAtBoard >= gift.level)
    box.emplace_back(gift.prop, 1);
  else
    box.front().second = 110;
  int32_t top = userManager ? userManager->GetTopLevelId() : 0;
  box.emplace_back(CardSystem::IsCardOpen(top) ? ItemType::SilverCardBag : ItemType::VortexBall, 1);
  return box;
}

ItemPairs DailyTaskSystem::GetTaskReward(int32_t position) const {
  const auto& chain = Record().todayTasksVec;
  if (position < 0 || position >= static_cast<int32_t>(chain.size())) return {};
  size_t row = static_cast<size_t>(chain[static_cast<size_t>(position)].first);
  // A negative row number turns into a huge size_t, so the first test rejects it too.
  if (row >= tasks.size() || static_cast<size_t>(position) >= tasks[row].task_reward.size()) return {};
  const auto& reward = tasks[row].task_reward[static_cast<size_t>(position)];
  return {{reward.reward_id, reward.reward_num}};
}

}  // namespace qb
