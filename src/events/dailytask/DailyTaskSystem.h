#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "events/ItemPairs.h"
#include "events/dailytask/DailyTaskScreens.h"
#include "foundation/Singleton.h"
#include "play/control/ILevelEndWork.h"
#include "services/record/UserRef.h"
#include "services/tables/RDDailyTaskData.h"

namespace qb {

class UserManager;

// The daily tasks: a chain of one task per table row, drawn at the first check of each local
// day (or at once after a rewarded video), done one after the other from the progress that
// won levels bring. The state is the player record's daily-task record.
class DailyTaskSystem : public Singleton<DailyTaskSystem> {
 public:
  // The targets, shared with the level controller that feeds them.
  using TaskTarget = DailyTaskTarget::Value;
  using enum DailyTaskTarget::Value;
  static constexpr int kOpenLevel = 8;
  // The chain of every day until the first gift box: (task kind, target).
  static inline const std::vector<std::pair<int32_t, int32_t>> kFirstChain{{3, 30}, {1, 15}, {0, 50}, {4, 6},
                                                                           {6, 30}, {2, 50}, {5, 2}};

  void Load();
  void CheckDailyTaskRefresh(int32_t topLvl, bool isRewardAdRefresh);
  void UpdateTodayTasks(int32_t topLvl);
  void AddTaskProgress(int32_t delta);
  static bool IsOpen(int32_t topLevel) { return topLevel > 7; }
  static int32_t GetOpenLevel() { return kOpenLevel; }
  int32_t GetCurrentTaskTarget() const;
  static int32_t GetCountDown();
  void ResetProgressDelta(bool isSave);
  void SetPreRoundTaskProgress(int32_t pro, bool isSave);
  void SetUnlockPro(int32_t pro);
  void SaveData();
  // The target factor of a shuffled chain: 1.0 below level 400, 0.2 more each 400 levels.
  static float Factor(int32_t topLvl);
  // The box that finishing the day's chain pays. topLvlAtBoard is the top level the board
  // read when it was last set up; the first box ever marks the first task finished.
  ItemPairs GetGiftBoxReward(int32_t topLvlAtBoard);
  // The reward of the task at that chain position, or none when the table lacks it.
  ItemPairs GetTaskReward(int32_t position) const;

  int32_t GetLocalDays() const { return Record().localDays; }
  void SetLocalDays(int32_t value) { Record().localDays = value; }
  int32_t GetRoundProgress() const { return Record().todayProgress; }
  void SetRoundProgress(int32_t value) { Record().todayProgress = value; }
  int32_t GetTaskProgess() const { return Record().currentTaskProgess; }
  void SetTaskProgress(int32_t value) { Record().currentTaskProgess = value; }
  int32_t GetRoundProgressDelta() const { return Record().roundProgressDelta; }
  void SetRoundProgressDelta(int32_t value) { Record().roundProgressDelta = value; }
  int32_t GetTaskProgressDelta() const { return Record().taskProgressDelta; }
  void SetTaskProgressDelta(int32_t value) { Record().taskProgressDelta = value; }
  int32_t GetPreRoundTaskProgress() const { return Record().preRoundTaskProgress; }
  int32_t GetUnlockPro() const { return Record().unlockPro; }
  void SetCurTaskTopLv(int32_t value) { Record().curTaskTopLv = value; }
  bool GetHasFinishFirstTask() const { return Record().finishFirstTask; }
  void SetHasFinishFirstTask(bool value) { Record().finishFirstTask = value; }
  std::vector<std::pair<int32_t, int32_t>>& GetTodayTasks() { return Record().todayTasksVec; }
  const std::vector<RDDailyTaskData::DailyTask>& GetDailyTasks() const { return tasks; }
  void SetDailyTasks(std::vector<RDDailyTaskData::DailyTask> rows) { tasks = std::move(rows); }
  bool GetHasShowGuideToday() const { return hasShowGuideToday; }
  void SetHasShowGuideToday(bool value) { hasShowGuideToday = value; }

 private:
  DailyTaskRef& Record();
  const DailyTaskRef& Record() const;

  UserManager* userManager = nullptr;
  std::vector<RDDailyTaskData::DailyTask> tasks;
  bool hasShowGuideToday = true;
  bool isLoad = false;
  // Used until Load binds the player record's.
  DailyTaskRef unbound_;
  DailyTaskScreens screens_{*this};
};

}  // namespace qb
