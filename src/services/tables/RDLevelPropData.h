#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "services/record/ItemType.h"
#include "services/tables/RunDataAsset.h"
#include "services/tables/SpriteRef.h"

namespace qb {

// The boosters' pictures, prices and texts for the booster windows.
class RDLevelPropData : public RunDataTable<RDLevelPropData> {
 public:
  struct PropData {
    SpriteRef item_icon_big;
    SpriteRef icon_s1;
    SpriteRef icon_s3;
    int32_t tb_x1 = 0;
    int32_t tb_x3 = 0;         // the coin price of three
    std::string item_name;     // a localisation term
    std::string item_useinfo;  // a localisation term

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
      visit("item_icon_big", self.item_icon_big);
      visit("icon_s1", self.icon_s1);
      visit("icon_s3", self.icon_s3);
      visit("tb_x1", self.tb_x1);
      visit("tb_x3", self.tb_x3);
      visit("item_name", self.item_name);
      visit("item_useinfo", self.item_useinfo);
    }
  };

  std::map<ItemType, PropData> propDatas;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("propDatas", self.propDatas);
  }
};

}  // namespace qb
