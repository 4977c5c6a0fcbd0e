#pragma once
#include <string>
#include <string_view>

#include "events/TeachHelpWindow.h"

namespace qb {

// How the weekly race of the leaderboards works.
class UIFormRankingHelp : public TeachHelpWindow {
 public:
  std::string GetWindowName() const override { return "UIFormRankingHelp"; }
  static void ShowLog(std::string_view content);
};

}  // namespace qb
