#pragma once
#include "screens/mainmenu/MainMenuEvents.h"

namespace qb {

// The live events' answers to the main menu, over the challenge, card, daily-task, drilling,
// race and leaderboard models: the tutorials and event openings due, the tabs' red dots and the
// event icons of the side column.
class MainMenuEventModels : public IMainMenuEvents {
 public:
  void ReadPopupFacts(MainMenuPopupFacts& facts) override;
  void KeyShown(std::string_view key) override;
  bool BackFromChallengeLevel() override;
  void ClearChallengeFail() override;
  bool RedPoint(int tab) override;
  void ClearRedPoint(int tab) override;
  bool SideIcon(int iconType) override;
  void RevealCard(CardType type, CardSourceType source, std::function<void()> then) override;
};

}  // namespace qb
