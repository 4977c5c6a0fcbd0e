/*
 * Ties each live event component class to the text name that layouts and templates use for it. It
 * is one flat list run by a single call, with no state of its own and no condition around any
 * entry. The entries fall into blocks: challenge, drill, then race and leaderboard mixed, then
 * cards and daily tasks mixed.
 */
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
#include "events/drill/BrickLayout.h"
#include "events/drill/BrickNode.h"
#include "events/drill/DrillCollection.h"
#include "events/drill/DrillIcon.h"
#include "events/drill/UIFormDrill.h"
#include "events/drill/UIFormDrillGuide.h"
#include "events/drill/UIFormDrillOpen.h"
#include "events/leaderboard/Avatar.h"
#include "events/leaderboard/UIFormRanking.h"
#include "events/leaderboard/UIFormRankingHelp.h"
#include "events/leaderboard/UIFormRename.h"
#include "events/leaderboard/WeeklyItemCellView.h"
#include "events/leaderboard/WeeklyScrollerController.h"
#include "events/race/FastRaceIcon.h"
#include "events/race/UIFormFastRace.h"
#include "events/race/UIFormFastRaceHelp.h"
#include "events/race/UIFormFastRaceOpen.h"
#include "events/race/UIFormFastraceEnd.h"
#include "events/race/UserItem.h"
#include "events/cards/CardItem.h"
#include "events/cards/CardRowItem.h"
#include "events/cards/CardScrollViewController.h"
#include "events/cards/CardSetItem.h"
#include "events/cards/CardSetRowItem.h"
#include "events/cards/CardSetScrollViewController.h"
#include "events/cards/Token_bar.h"
#include "events/cards/UIFormCard.h"
#include "events/cards/UIFormCardSet.h"
#include "events/cards/UIFormCardGet.h"
#include "events/cards/UIFormCardbagGet.h"
#include "events/dailytask/MainDailyTask.h"
#include "events/dailytask/UIFormDailyTask.h"

namespace qb {

void RegisterEventsComponents() {
  // Each event's screens add their kinds here, one line per kind, in name order.
  engine::ComponentTypes::Register<ChallengeCalendar>("ChallengeCalendar");
  // The string is separate from the template argument, and the compiler does not compare the two.
  // A misspelt name or a wrong class still builds, so both halves need checking when a line is
  // copied or a class is renamed.
  engine::ComponentTypes::Register<DailychallengeIcon>("DailychallengeIcon");
  engine::ComponentTypes::Register<Data_list>("Data_list");
  engine::ComponentTypes::Register<Data_part>("Data_part");
  engine::ComponentTypes::Register<UIFormChallenge>("UIFormChallenge");
  engine::ComponentTypes::Register<UIFormChallengeOpen>("UIFormChallengeOpen");
  engine::ComponentTypes::Register<UIFormChallengeWin>("UIFormChallengeWin");
  engine::ComponentTypes::Register<UIFormDailyChallenge>("UIFormDailyChallenge");
  // The drill block starts here and the name order starts over; the order holds within a block,
  // not across the whole list.
  engine::ComponentTypes::Register<BrickLayout>("BrickLayout");
  engine::ComponentTypes::Register<BrickNode>("BrickNode");
  engine::ComponentTypes::Register<DrillCollection>("DrillCollection");
  engine::ComponentTypes::Register<DrillIcon>("DrillIcon");
  engine::ComponentTypes::Register<UIFormDrill>("UIFormDrill");
  engine::ComponentTypes::Register<UIFormDrillGuide>("UIFormDrillGuide");
  engine::ComponentTypes::Register<UIFormDrillOpen>("UIFormDrillOpen");
  // Race and leaderboard kinds share this block, sorted together: Avatar comes from the
  // leaderboard, FastRaceIcon from the race.
  engine::ComponentTypes::Register<Avatar>("Avatar");
  engine::ComponentTypes::Register<FastRaceIcon>("FastRaceIcon");
  engine::ComponentTypes::Register<UIFormFastRace>("UIFormFastRace");
  engine::ComponentTypes::Register<UIFormFastRaceHelp>("UIFormFastRaceHelp");
  engine::ComponentTypes::Register<UIFormFastRaceOpen>("UIFormFastRaceOpen");
  // Spelt with a small r, unlike its FastRace neighbours. The text has to match what layouts
  // write, letter for letter, so it must not be evened out here alone.
  engine::ComponentTypes::Register<UIFormFastraceEnd>("UIFormFastraceEnd");
  engine::ComponentTypes::Register<UIFormRanking>("UIFormRanking");
  engine::ComponentTypes::Register<UIFormRankingHelp>("UIFormRankingHelp");
  engine::ComponentTypes::Register<UIFormRename>("UIFormRename");
  engine::ComponentTypes::Register<UserItem>("UserItem");
  engine::ComponentTypes::Register<WeeklyItemCellView>("WeeklyItemCellView");
  engine::ComponentTypes::Register<WeeklyScrollerController>("WeeklyScrollerController");
  // Cards and daily tasks share this last block, which is why MainDailyTask stands between the
  // card cells and Token_bar.
  engine::ComponentTypes::Register<CardItem>("CardItem");
  engine::ComponentTypes::Register<CardRowItem>("CardRowItem");
  engine::ComponentTypes::Register<CardScrollViewController>("CardScrollViewController");
  engine::ComponentTypes::Register<CardSetItem>("CardSetItem");
  engine::ComponentTypes::Register<CardSetRowItem>("CardSetRowItem");
  engine::ComponentTypes::Register<CardSetScrollViewController>("CardSetScrollViewController");
  engine::ComponentTypes::Register<MainDailyTask>("MainDailyTask");
  engine::ComponentTypes::Register<Token_bar>("Token_bar");
  engine::ComponentTypes::Register<UIFormCard>("UIFormCard");
  engine::ComponentTypes::Register<UIFormCardGet>("UIFormCardGet");
  engine::ComponentTypes::Register<UIFormCardSet>("UIFormCardSet");
  // Capitals sort before small letters here, so UIFormCardbagGet follows UIFormCardSet. A new kind
  // needs its header included above as well as its line in the block.
  engine::ComponentTypes::Register<UIFormCardbagGet>("UIFormCardbagGet");
  engine::ComponentTypes::Register<UIFormDailyTask>("UIFormDailyTask");
}

}  // namespace qb
