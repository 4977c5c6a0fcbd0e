#pragma once
#include "events/ItemPairs.h"

namespace qb {

class UIFormMainMenu;

// The steps of the race's finish chain: holding the home page's start-up queue while it runs,
// and its end (the paid reward, then the next race's opening while the season lasts).
class RaceChain {
 public:
  RaceChain() = delete;

  // The home page of the main menu shown now, or none.
  static UIFormMainMenu* HomePage();
  static void HoldHomeQueue(bool hold);
  // The reward window showing pairs already granted (none skips it), then NextStep.
  static void ShowPaidReward(const ItemPairs& reward);
  // The next race's opening pop-up while the race is open (its closing releases the queue),
  // else the queue released at once.
  static void NextStep();
};

}  // namespace qb
