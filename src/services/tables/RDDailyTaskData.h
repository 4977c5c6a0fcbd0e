/*
 * Defines the task table as three nested levels: the table, its tasks and their rewards. Each
 * level lists its members in its own Fields, so a visitor can descend from one to the next.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "services/record/ItemType.h"
#include "services/tables/RunDataAsset.h"
#include "services/tables/SpriteRef.h"

namespace qb {

// The daily tasks' table: one row per task kind, in the kinds' order.
class RDDailyTaskData : public RunDataTable<RDDailyTaskData> {
 public:
  struct DailyTaskReward {
    // An unfilled reward is zero Golds.
    ItemType reward_id = ItemType::Golds;
    int32_t reward_num = 0;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
      visit("reward_id", self.reward_id);
      visit("reward_num", self.reward_num);
    }
  };
  struct DailyTask {
    SpriteRef task_icon;
    std::string task_describe;      // a localisation term
    // Nothing here ties its length to that of task_reward, so check both sizes before pairing them
    // by index.
    std::vector<int32_t> task_ask;  // targets
    std::vector<DailyTaskReward> task_reward;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
      visit("task_icon", self.task_icon);
      visit("task_describe", self.task_describe);
      visit("task_ask", self.task_ask);
      visit("task_reward", self.task_reward);
    }
  };

  // A row's position is its only link to the task kind.
  std::vector<DailyTask> data;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("data", self.data);
  }
};

}  // namespace qb
