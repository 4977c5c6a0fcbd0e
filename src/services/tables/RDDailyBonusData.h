/*
 * Defines the calendar's records and lets a visitor walk them by name. The outer Fields hands over
 * the map, and each entry type has its own Fields for the level below.
 */
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "services/record/ItemType.h"
#include "services/tables/RunDataAsset.h"
#include "services/tables/SpriteRef.h"

namespace qb {

// The daily bonus calendar's table; loaded with the others, looked up by no feature.
class RDDailyBonusData : public RunDataTable<RDDailyBonusData> {
 public:
  struct DBdata {
    SpriteRef day_di;
    SpriteRef day_light;
    SpriteRef icon;
    SpriteRef day_grey;
    std::string tb_day_gray;
    std::string tb_day_blue;
    std::string tb_day_orange;
    // Item and amount pairs; the same item may occur twice, as nothing here merges them.
    std::vector<std::pair<ItemType, int32_t>> reward;

    // Self is deduced, so one list serves const and mutable records. A member left out here stays
    // unseen by the visitor.
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
      visit("day_di", self.day_di);
      visit("day_light", self.day_light);
      visit("icon", self.icon);
      visit("day_grey", self.day_grey);
      visit("tb_day_gray", self.tb_day_gray);
      visit("tb_day_blue", self.tb_day_blue);
      visit("tb_day_orange", self.tb_day_orange);
      visit("reward", self.reward);
    }
  };

  int32_t openLevel = 0;
  std::map<int32_t, DBdata> dailyBonusDatas;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("openLevel", self.openLevel);
    visit("dailyBonusDatas", self.dailyBonusDatas);
  }
};

}  // namespace qb
