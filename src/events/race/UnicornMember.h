#pragma once
#include <cstdint>
#include <string>

#include "services/tables/UnicornAI.h"

namespace qb {

// One racer of the five-player race: the player ("You") or a bot.
struct UnicornMember {
  std::string name;
  int32_t score = 0;      // levels passed in this race, 0 to the goal
  int32_t aiLevel = 0;    // the index of the racer's profile in RDUnicornData
  bool isUpdate = false;  // the last tick was applied
  int64_t lastTime = 0;   // Unix seconds up to which ticks have been applied; 0 = never
  bool isRankUser = false;  // this bot shadows the player
  int64_t endTime = 0;    // Unix seconds when the racer reached the goal; 0 = not finished
  int32_t ranking = 0;    // 1-based place as last assigned
  bool isFinish = false;  // the race window has shown this racer's finish
  // The profile; never saved, restored from the table by aiLevel.
  UnicornAI ai;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("name", self.name);
    visit("score", self.score);
    visit("aiLevel", self.aiLevel);
    visit("isUpdate", self.isUpdate);
    visit("lastTime", self.lastTime);
    visit("isRankUser", self.isRankUser);
    visit("endTime", self.endTime);
    visit("ranking", self.ranking);
    visit("isFinish", self.isFinish);
  }
};

}  // namespace qb
