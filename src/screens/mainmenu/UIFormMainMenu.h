#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "screens/mainmenu/MainMenuItemCellView.h"
#include "screens/mainmenu/MainMenuPopupFacts.h"
#include "screens/mainmenu/PopupFormNames.h"
#include "services/data/NewCardData.h"
#include "services/seams/IUIFormMainMenu.h"

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine

namespace qb {

class Btn_play_lv;
class IDailyTaskBoard;
class ScrollerController;

// The home page (page 2 of the pager): the top bar with coins, stars and settings, the level
// map and its play button, the side columns, and the start-up queue of pop-ups that a runner
// shows one at a time, newest first, whenever no other pop-up is open.
class UIFormMainMenu : public MainMenuItemCellView, public IUIFormMainMenu {
 public:
  static constexpr float kRemovedAdDrop = 113;

  void Init(int curIndx, MainScrollerController* pager) override;
  void EnterForm() override { isFirstEnter = true; }
  bool IsPopUpConFlict() override;
  void SetRunning(bool running) { isRunning = running; }
  bool GetRunning() const { return isRunning; }
  bool MapFormVecExitByName(const std::string& key) const;
  void MapFormVecRemoveByName(const std::string& key);
  void ShowUIExceptLBExit();
  void ShowUIExceptLBEnter();
  void InitUITopPart();

  // The start-up keys for these facts, in push order (the runner takes them from the end).
  static std::vector<std::string> CheckPopupForm(const MainMenuPopupFacts& facts);
  // The update prompt's check for a top level, against the remote record "new_version" and the
  // application's version name.
  static bool PopupFormUpDate(int topLevel);
  // How long the daily-task board waits before its animation: longer while the race's or the
  // drill's icon flies, longest over a stack of three or more.
  static float CheckFlyIconDelay(const MainMenuPopupFacts& facts, size_t stackSize);
  // The facts of this entry, read from the record, the run and the live events.
  static MainMenuPopupFacts ReadFacts();

  const std::vector<std::string>& PopupStack() const { return mainMenuPopupFormList; }
  bool IsUpDatePopUp() const { return isUpDatePopUp; }

  engine::Handle<engine::RectTransform> top, left, right, mask_down, mask_festival;
  engine::Handle<engine::Button> btn_option, btn_coin_board;
  engine::Handle<engine::Text> player_star, player_coin;
  engine::Handle<Btn_play_lv> btn_play_lv;
  engine::Handle<ScrollerController> scrollerController;
  // The daily-task board's object (its component is an IDailyTaskBoard); none without a board.
  engine::Handle<engine::GameObject> uIFormDailyTask;

 protected:
  // Fields: the layout objects above by their names (paths).
  void Deserialize(const engine::Fields& fields) override;

 private:
  // Home set-up: the event seasons asked for again, the day's tasks and the weekly race brought
  // up to date.
  void AskEvents();
  void RefreshDailyTasksAndWeeklyRace();
  void InitShop();
  void InitSetting();
  void InitRemovedAdUI();
  void StartPopupForm(float dMissionDt);
  engine::Routine UpdatePopupForm();
  engine::Routine UpdateDailyTaskTime();
  IDailyTaskBoard* DailyTaskBoard() const;
  // Acts on a key; false when the runner stops there.
  bool RunKey(const std::string& key);
  void ScorllGiftMove();
  void GetRoadGift();
  void GetCard(CardSourceType source);
  void OpenConflict();
  void ShowStandbyFromEvent();
  void RefreshGolds();
  void ShowCoins(int coins);
  MainScrollerController* pager() const { return mainScrollerController.Get(); }

  std::vector<std::string> mainMenuPopupFormList;
  engine::RoutineHandle updatePopupFormIEnumerator;
  bool isUpDatePopUp = true;
  bool isRunning = false;
  bool isCardOpen = false;
  float oldPositionY = 0, rightPositionX = 0, leftPositionX = 0;
  int shownCoins = 0;
  engine::Handle<MainScrollerController> mainScrollerController;
};

}  // namespace qb
