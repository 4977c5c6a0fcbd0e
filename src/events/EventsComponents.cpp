#include "events/EventsComponents.h"

#include "engine/core/Prefab.h"
#include "events/challenge/ChallengeCalendar.h"
#include "events/challenge/DailychallengeIcon.h"
#include "events/challenge/Data_list.h"
#include "events/challenge/Data_part.h"
#include "events/challenge/UIFormChallenge.h"
#include "events/challenge/UIFormChallengeOpen.h"
#include "events/challenge/UIFormChallengeWin.h"
#include "events/challenge/UIFormDailyChallenge.h"

namespace qb {

void RegisterEventsComponents() {
  // Each event's screens add their kinds here, one line per kind, in name order.
  engine::ComponentTypes::Register<ChallengeCalendar>("ChallengeCalendar");
  engine::ComponentTypes::Register<DailychallengeIcon>("DailychallengeIcon");
  engine::ComponentTypes::Register<Data_list>("Data_list");
  engine::ComponentTypes::Register<Data_part>("Data_part");
  engine::ComponentTypes::Register<UIFormChallenge>("UIFormChallenge");
  engine::ComponentTypes::Register<UIFormChallengeOpen>("UIFormChallengeOpen");
  engine::ComponentTypes::Register<UIFormChallengeWin>("UIFormChallengeWin");
  engine::ComponentTypes::Register<UIFormDailyChallenge>("UIFormDailyChallenge");
}

}  // namespace qb
