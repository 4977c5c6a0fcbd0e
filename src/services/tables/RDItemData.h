/*
 * Maps item types to their icons and names those fields for a visitor.
 */
#pragma once
#include <map>

#include "services/record/ItemType.h"
#include "services/tables/RunDataAsset.h"
#include "services/tables/SpriteRef.h"

namespace qb {

// The item icons the screens show.
class RDItemData : public RunDataTable<RDItemData> {
 public:
  struct Item {
    SpriteRef itemIcon;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
      visit("itemIcon", self.itemIcon);
    }
  };

  // An item type may have no row; look it up with find, since operator[] would insert an empty
  // Item.
  std::map<ItemType, Item> itemDatas;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("itemDatas", self.itemDatas);
  }
};

}  // namespace qb
