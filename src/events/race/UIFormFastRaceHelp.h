#pragma once
#include <string>
#include <string_view>

#include "events/TeachHelpWindow.h"

namespace qb {

// How the five-player race works.
class UIFormFastRaceHelp : public TeachHelpWindow {
 public:
  std::string GetWindowName() const override { return "UIFormFastRaceHelp"; }
  static void ShowLog(std::string_view content);
};

}  // namespace qb
