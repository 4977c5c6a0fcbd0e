#pragma once
#include <string>
#include <vector>

#include "board/model/LevelMeta.h"

namespace qb::levelpack {

// The sanity rules every shipped level must meet; each broken rule is one line of text.
class LevelCheck {
 public:
  struct Rules {
    bool needGoldCoins = false;  // challenge levels: their gold coins are the targets
  };
  static std::vector<std::string> Problems(const LevelMeta& level, const Rules& rules);
};

}  // namespace qb::levelpack
