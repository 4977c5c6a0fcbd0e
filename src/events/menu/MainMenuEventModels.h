#pragma once
#include "screens/mainmenu/MainMenuEvents.h"

namespace qb {

// The live events' answers to the main menu, over the challenge, card, daily-task and drilling
// models (the race and the leaderboard have no model yet: nothing of theirs is due; no
// tutorial page is built yet: no tutorial is due).
class MainMenuEventModels : public IMainMenuEvents {
 public:
  void ReadPopupFacts(MainMenuPopupFacts& facts) override;
  void KeyShown(std::string_view key) override;
  bool BackFromChallengeLevel() override;
  void ClearChallengeFail() override;
  bool RedPoint(int tab) override;
  void ClearRedPoint(int tab) override;
  bool SideIcon(int iconType) override;
};

}  // namespace qb
