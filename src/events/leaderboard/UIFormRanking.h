#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "events/ItemPairs.h"
#include "events/leaderboard/LeaderBoardData.h"
#include "events/leaderboard/RoundRobinData.h"
#include "screens/mainmenu/MainMenuItemCellView.h"
#include "services/data/NewCardData.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace qb {

class UI_Base;
class UIFormLoading;
class WeeklyItemCellView;
class WeeklyScrollerController;

// Page 1 of the main menu: the leaderboards. The weekly tab shows the player's round-robin group
// (a podium for places 1 to 3, a list below, the week's countdown) and, once the week is over, a
// claim bar that pays the reached place and moves on to the next group; the players tab shows
// the monthly world and local boards. Below the boards' opening level the page is locked; the
// first visit above it plays the unlock and starts the ranking tutorial.
class UIFormRanking : public MainMenuItemCellView {
 public:
  // The claim bar sits this much lower once the banner ads are gone.
  static constexpr float kNoAdsDrop = 113;
  // The claim's spinner closes by then even without a reply.
  static constexpr float kClaimSpinnerSeconds = 5.5f;
  // The unlock: the lock starts moving, then the boards load this much later.
  static constexpr float kUnlockDelay = 0.4f;
  static constexpr float kUnlockLoadDelay = 0.5f;

  void Init(int curIndx, MainScrollerController* pager) override;
  void EnterForm() override;

  void LoadRoundRobinData();
  void LoadWorldData();
  void LoadLocalData();
  void SetRoundRobinData();
  void SetLoading(bool isShow);
  engine::Routine UpdatTimeRoutine();
  void NextRoundRobinAction();

  bool IsShowClaim() const { return isShowClaim; }
  bool IsCountdownRunning() const;
  int RemainingTime() const { return remainingTime; }

  // Layout objects.
  engine::Handle<engine::Button> weekly_unselected, players_unselected, btn_claim, btn_world_unselected,
      btn_location_unselected, btn_Help;
  engine::Handle<engine::GameObject> weekly_selected, players_selected, weekly_contest, players_leaderboard, tb_finished,
      tb_claim, tb_continue, world_selected, location_selected, loading, lockBg, baseRoot;
  engine::Handle<UI_Base> board, end_claim, tipsNoNet;
  engine::Handle<WeeklyItemCellView> no1, no2, no3;
  engine::Handle<WeeklyScrollerController> weeklyScrollerController, scrollview_world, scrollview_location;
  engine::Handle<engine::Text> tb, comingsoon;
  engine::Handle<engine::Image> rank_lock_img;
  // Tuning.
  float exitToEnterDelaytime = 0.6f;
  float particleShowDelay = 0.4f;
  float scrollToSelfTime = 0.6f;

 protected:
  // Fields: the layout objects above by path, and the three tuning values.
  void Deserialize(const engine::Fields& fields) override;

 private:
  void InitUi();
  void InitBtnFunc();
  void RegisterRefresh();
  void LowerClaimBar();
  int ClaimBarHeight() const;
  void StartUnlock();
  void OnWeeklyRefresh(const std::string& argument);
  void OnBoardRefresh(bool country);
  void OnHideLoading();
  void WeekOver();
  void ShowWeekOver();
  void WeeklyTab();
  void PlayersTab();
  void WorldTab();
  void LocalTab();
  void ShowMonthly(bool world);
  void Claim();
  void OnClaimReply(bool ok, const ItemPairs& award, int place);
  void ShowCard(std::optional<NewCardData> card);
  void CloseSpinner();
  void SetListInteractable(bool interactable);
  void Track(std::string_view tab) const;
  void ShowTip();

  MainScrollerController* mainScrollerController = nullptr;
  bool isRunAction = false;
  bool firstClickPlayers = false;
  bool _roundRobinListInit = false;
  bool weekOverReported_ = false;
  bool _globalListInit = false;
  bool _localListInit = false;
  bool _scrollState = false;
  bool isShowClaim = false;
  int remainingTime = 0;
  std::optional<RoundRobinData> roundRobinData;
  std::optional<LeaderBoardData> leaderBoardWorldData, leaderBoardLocationData;
  engine::RoutineHandle updatTimeRoutine;
  engine::Handle<UIFormLoading> claimSpinner_;
  // Each claim's reply is taken once: a late reply after a retry belongs to no claim.
  int claimSerial_ = 0;
};

}  // namespace qb
