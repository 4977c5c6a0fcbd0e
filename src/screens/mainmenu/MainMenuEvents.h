#pragma once
#include <functional>
#include <string_view>

#include "screens/mainmenu/MainMenuPopupFacts.h"
#include "services/data/CardData.h"
#include "services/data/NewCardData.h"
#include "services/seams/Installed.h"

namespace qb {

// The live events as the main menu asks them (the challenge, cards, leaderboard, daily tasks,
// drilling and race models live in the layer above): installed by that layer; without one the
// menu sees no event due, no red dot and no challenge level just played.
class IMainMenuEvents : public Installed<IMainMenuEvents> {
 public:
  virtual ~IMainMenuEvents() = default;
  virtual void ReadPopupFacts(MainMenuPopupFacts& facts) = 0;
  // A start-up key's window opened (or its tutorial page was turned to): the one-time flags its
  // push relied on are used up now.
  virtual void KeyShown(std::string_view key) = 0;
  virtual bool BackFromChallengeLevel() = 0;
  virtual void ClearChallengeFail() = 0;
  // The red dot of a tab (1 ranking, 3 cards, 4 challenge), and clearing the model's flag.
  virtual bool RedPoint(int tab) = 0;
  virtual void ClearRedPoint(int tab) = 0;
  // Whether a live event's side icon shows (a MainIconScrollerController::IconType).
  virtual bool SideIcon(int iconType) = 0;
  // Draws a card of the type and reveals it (the reveal adds and saves it); then runs once the
  // reveal is gone, at once when no card was drawn.
  virtual void RevealCard(CardType type, CardSourceType source, std::function<void()> then) = 0;
};

// The installed events, or their absence, in one call each.
struct MainMenuEvents {
  static void ReadPopupFacts(MainMenuPopupFacts& facts) {
    if (IMainMenuEvents* events = IMainMenuEvents::Get()) events->ReadPopupFacts(facts);
  }
  static void KeyShown(std::string_view key) {
    if (IMainMenuEvents* events = IMainMenuEvents::Get()) events->KeyShown(key);
  }
  static bool BackFromChallengeLevel() {
    IMainMenuEvents* events = IMainMenuEvents::Get();
    return events && events->BackFromChallengeLevel();
  }
  static void ClearChallengeFail() {
    if (IMainMenuEvents* events = IMainMenuEvents::Get()) events->ClearChallengeFail();
  }
  static bool RedPoint(int tab) {
    IMainMenuEvents* events = IMainMenuEvents::Get();
    return events && events->RedPoint(tab);
  }
  static void ClearRedPoint(int tab) {
    if (IMainMenuEvents* events = IMainMenuEvents::Get()) events->ClearRedPoint(tab);
  }
  static bool SideIcon(int iconType) {
    IMainMenuEvents* events = IMainMenuEvents::Get();
    return events && events->SideIcon(iconType);
  }
  static void RevealCard(CardType type, CardSourceType source, std::function<void()> then) {
    if (IMainMenuEvents* events = IMainMenuEvents::Get())
      events->RevealCard(type, source, std::move(then));
    else if (then)
      then();
  }
};

}  // namespace qb
