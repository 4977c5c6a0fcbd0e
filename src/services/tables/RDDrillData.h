#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "services/tables/RunDataAsset.h"
#include "services/tables/SpriteRef.h"

namespace qb {

// The drilling event's collection groups: group id -> its pieces.
class RDDrillData : public RunDataTable<RDDrillData> {
 public:
  struct Collection {
    SpriteRef notCollectedAni;  // shown while the piece is missing
    SpriteRef collectionAni;    // the collected piece
    SpriteRef giftAni;
    int32_t offsetY = 0;  // vertical offset inside the chest light

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
      visit("notCollectedAni", self.notCollectedAni);
      visit("collectionAni", self.collectionAni);
      visit("giftAni", self.giftAni);
      visit("offsetY", self.offsetY);
    }
  };
  struct GroupData {
    std::vector<Collection> collectionDatas;  // one per piece index
    std::string groupName;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
      visit("collectionDatas", self.collectionDatas);
      visit("groupName", self.groupName);
    }
  };

  const std::map<int32_t, GroupData>& Getdata() const { return data; }

  std::map<int32_t, GroupData> data;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("data", self.data);
  }
};

}  // namespace qb
