#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "services/tables/RunDataAsset.h"

namespace qb {

// The booster help pages, numbered from 1.
class RDHelpData : public RunDataTable<RDHelpData> {
 public:
  struct HelpData {
    std::string title;               // a localisation term
    std::string icon_tb;             // a localisation term
    std::string guideAnimationName;  // an animation of the help window's guide skeleton

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
      visit("title", self.title);
      visit("icon_tb", self.icon_tb);
      visit("guideAnimationName", self.guideAnimationName);
    }
  };

  std::map<int32_t, HelpData> propDatas;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("propDatas", self.propDatas);
  }
};

}  // namespace qb
