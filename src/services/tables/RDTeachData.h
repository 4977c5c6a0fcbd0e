#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "services/tables/RunDataAsset.h"
#include "services/tables/SpriteRef.h"

namespace qb {

// The new-element teaching cards, one per board element a level introduces.
class RDTeachData : public RunDataTable<RDTeachData> {
 public:
  struct TeachData {
    SpriteRef icon;
    uint64_t teach_elementId = 0;  // the level's teaching id
    std::string teach_title;       // a localisation term
    std::string teach_des;         // a localisation term
    std::string marrowName;        // skeletal animation
    std::string animationName;     // its clip

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
      visit("icon", self.icon);
      visit("teach_elementId", self.teach_elementId);
      visit("teach_title", self.teach_title);
      visit("teach_des", self.teach_des);
      visit("marrowName", self.marrowName);
      visit("animationName", self.animationName);
    }
  };

  // The first card of that id; an all-empty card (id 0) when none has it.
  TeachData CheckTeachElementId(uint64_t id) const;

  std::vector<TeachData> teachDatas;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("teachDatas", self.teachDatas);
  }
};

}  // namespace qb
