/*
 * Runs the ranking page: a weekly tab with the player's race group, its countdown and claim, and a
 * players tab with world and local boards. EnterForm picks between the locked page, the unlock
 * animation and the normal page. Data is shown from the page's own copy if it has rows; otherwise
 * a request goes to LeaderboardSystem and a refresh event later brings the page to fetch the
 * result. When the countdown ends, WeekOver offers the claim, and Claim asks for the next group,
 * hands out the reward and plays the change-over. Deserialize must fill the references before Init
 * adds listeners to them.
 */
#include "events/leaderboard/UIFormRanking.h"

#include <fmt/format.h>

#include "corelib/window/UI_Base.h"
#include "corelib/window/UI_Manager.h"
#include "corelib/window/UI_ManagerEx.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/EventSound.h"
#include "events/cards/CardSystem.h"
#include "events/cards/UIFormCardGet.h"
#include "events/leaderboard/LeaderboardSystem.h"
#include "events/leaderboard/UIFormRankingHelp.h"
#include "events/leaderboard/WeeklyItemCellView.h"
#include "events/leaderboard/WeeklyScrollerController.h"
#include "foundation/Tools.h"
#include "scene/CCParticle.h"
#include "screens/mainmenu/MainScrollerController.h"
#include "screens/reward/UIFormItemGet.h"
#include "screens/shell/UIFormLoading.h"
#include "services/analytics/CollectData.h"
#include "services/record/UserManager.h"
#include "services/refresh/UI_Base_EventName.h"

namespace qb {

namespace {

constexpr const char* kNewRankSound = "sounds/gameplay/new_rank";
constexpr const char* kNewRankParticle = "ranking_end_light";
// Seconds between the jump to the player's row and the return of touch input, the last step of
// NextRoundRobinAction.
constexpr float kCanvasBackDelay = 0.5f;

// Gives 0 without a user record, which is below the level at which the boards open.
int TopLevel() {
  UserManager* record = UserManager::GetInstance();
  return record ? record->GetTopLevelId() : 0;
}

// True only when the object and its parents are active, so a child of a hidden tab counts as
// hidden even if its own switch is on.
bool ActiveInHierarchy(const engine::GameObject* object) { return object && object->activeInHierarchy(); }

void SetActive(engine::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}
// Switches the whole game object that carries the component, not the component alone. Handles to
// plain objects are passed with Get() and so reach the pointer overload above.
template <class T>
void SetActive(const engine::Handle<T>& component, bool active) {
  if (component) component->gameObject()->SetActive(active);
}

}  // namespace

// Binds the page's references and timings by field name. Later code tests the references for null
// before using them, so new code here should do the same.
void UIFormRanking::Deserialize(const engine::Fields& fields) {
  weekly_unselected = fields.ComponentRef<engine::Button>("weekly_unselected");
  players_unselected = fields.ComponentRef<engine::Button>("players_unselected");
  btn_claim = fields.ComponentRef<engine::Button>("btn_claim");
  btn_world_unselected = fields.ComponentRef<engine::Button>("btn_world_unselected");
  btn_location_unselected = fields.ComponentRef<engine::Button>("btn_location_unselected");
  btn_Help = fields.ComponentRef<engine::Button>("btn_Help");
  weekly_selected = fields.ObjectRef("weekly_selected");
  players_selected = fields.ObjectRef("players_selected");
  weekly_contest = fields.ObjectRef("weekly_contest");
  players_leaderboard = fields.ObjectRef("players_leaderboard");
  tb_finished = fields.ObjectRef("tb_finished");
  tb_claim = fields.ObjectRef("tb_claim");
  tb_continue = fields.ObjectRef("tb_continue");
  world_selected = fields.ObjectRef("world_selected");
  location_selected = fields.ObjectRef("location_selected");
  loading = fields.ObjectRef("loading");
  lockBg = fields.ObjectRef("lockBg");
  baseRoot = fields.ObjectRef("baseRoot");
  board = fields.ComponentRef<UI_Base>("board");
  end_claim = fields.ComponentRef<UI_Base>("end_claim");
  tipsNoNet = fields.ComponentRef<UI_Base>("tipsNoNet");
  no1 = fields.ComponentRef<WeeklyItemCellView>("no1");
  no2 = fields.ComponentRef<WeeklyItemCellView>("no2");
  no3 = fields.ComponentRef<WeeklyItemCellView>("no3");
  weeklyScrollerController = fields.ComponentRef<WeeklyScrollerController>("weeklyScrollerController");
  scrollview_world = fields.ComponentRef<WeeklyScrollerController>("scrollview_world");
  scrollview_location = fields.ComponentRef<WeeklyScrollerController>("scrollview_location");
  tb = fields.ComponentRef<engine::Text>("tb");
  comingsoon = fields.ComponentRef<engine::Text>("comingsoon");
  rank_lock_img = fields.ComponentRef<engine::Image>("rank_lock_img");
  // The first two values pace the steps of NextRoundRobinAction; scrollToSelfTime is handed to
  // JumpToSelf there and in the tutorial event.
  fields.Read("exitToEnterDelaytime", exitToEnterDelaytime);
  fields.Read("particleShowDelay", particleShowDelay);
  fields.Read("scrollToSelfTime", scrollToSelfTime);
}

// ---- set-up

void UIFormRanking::Init(int, MainScrollerController* pager) {
  mainScrollerController = pager;
  InitUi();
  InitBtnFunc();
  RegisterRefresh();
}

// With ads already removed the claim bar is lowered at once and no listener is added, so a later
// event cannot lower it a second time. Otherwise the bar waits for the purchase event.
void UIFormRanking::InitUi() {
  UserManager* record = UserManager::GetInstance();
  if (record && record->IsRemoveAds()) {
    LowerClaimBar();
    return;
  }
  if (UI_Manager* manager = UI_Manager::GetInstance(); manager && end_claim)
    manager->RegisterRefreshEvent(end_claim->gameObject(), [this](const std::string&) { LowerClaimBar(); },
                                  UI_Base_EventName::RefreshPayRemoveAd);
}

// The move is relative to where the bar stands, so every call adds another kNoAdsDrop. If the drop
// were 100, a bar at y = -200 would go to -300, and a second call would take it to -400.
void UIFormRanking::LowerClaimBar() {
  auto* rect = end_claim ? end_claim->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
  if (!rect) return;
  engine::Vec3 at = rect->anchoredPosition3D();
  rect->SetAnchoredPosition3D({at.x, at.y - kNoAdsDrop, 0});
}

void UIFormRanking::InitBtnFunc() {
  if (btn_Help)
    btn_Help->onClick().Add([] {
      if (UI_Manager* manager = UI_Manager::GetInstance()) UI_ManagerEx::PopUpForm<UIFormRankingHelp>(manager);
    });
  if (weekly_unselected) weekly_unselected->onClick().Add([this] { WeeklyTab(); });
  if (players_unselected) players_unselected->onClick().Add([this] { PlayersTab(); });
  if (btn_world_unselected) btn_world_unselected->onClick().Add([this] { WorldTab(); });
  if (btn_location_unselected) btn_location_unselected->onClick().Add([this] { LocalTab(); });
  if (btn_claim) btn_claim->onClick().Add([this] { Claim(); });
}

// Ties each handler to the object it serves. Replies to the pulls come back through these events,
// not through return values, so without a UI manager the page would not hear of new data.
void UIFormRanking::RegisterRefresh() {
  UI_Manager* manager = UI_Manager::GetInstance();
  if (!manager) return;
  using E = UI_Base_EventName;
  if (weekly_contest)
    manager->RegisterRefreshEvent(weekly_contest.Get(), [this](const std::string& a) { OnWeeklyRefresh(a); },
                                  E::RefreshUIRoundRobin);
  if (btn_world_unselected)
    manager->RegisterRefreshEvent(btn_world_unselected->gameObject(), [this](const std::string&) { OnBoardRefresh(false); },
                                  E::UIFormLeaderBoardGlobalInitList);
  if (btn_location_unselected)
    manager->RegisterRefreshEvent(btn_location_unselected->gameObject(), [this](const std::string&) { OnBoardRefresh(true); },
                                  E::UIFormLeaderBoardLocalInitList);
  if (loading) manager->RegisterRefreshEvent(loading.Get(), [this](const std::string&) { OnHideLoading(); }, E::HideLoading);
  if (weeklyScrollerController)
    manager->RegisterRefreshEvent(weeklyScrollerController->gameObject(), [this](const std::string&) {
      if (weeklyScrollerController) weeklyScrollerController->JumpToSelf(scrollToSelfTime);
    }, E::WeekScrollViewTeach);
}

// ---- entry and the weekly group

void UIFormRanking::EnterForm() {
  // The order of the checks matters: a closed leaderboard ends here with only the lock shown, and
  // a due tutorial takes over the loading. The normal path comes last.
  isFirstEnter = true;
  LeaderboardSystem* system = LeaderboardSystem::GetInstance();
  if (!system || !system->LeaderboardOpen()) {
    SetActive(lockBg.Get(), true);
    SetActive(baseRoot.Get(), false);
    return;
  }
  // Must come before the activity checks below: while the root is hidden, the tabs under it do not
  // count as active in the hierarchy.
  SetActive(baseRoot.Get(), true);
  if (system->GetIsShowTeach(TopLevel())) {
    StartUnlock();
    return;
  }
  SetActive(lockBg.Get(), false);
  // Limits this load to the first normal entry. Later entries only report the visible tab; new
  // data then comes from refresh events, tab clicks or a claim.
  if (!isRunAction) {
    isRunAction = true;
    LoadRoundRobinData();
  }
  if (ActiveInHierarchy(weekly_contest.Get()))
    Track("weekly");
  else if (scrollview_world && ActiveInHierarchy(scrollview_world->gameObject()))
    Track("world");
  else if (scrollview_location && ActiveInHierarchy(scrollview_location->gameObject()))
    Track("local");
}

// Plays the one-time opening of the page, then loads the weekly group in tutorial mode. Paging is
// blocked from here until the second delayed call lets it go.
void UIFormRanking::StartUnlock() {
  SetActive(board, false);
  SetActive(lockBg.Get(), true);
  // The flag is saved before the animation starts, so it is kept even if the game is closed while
  // the animation runs.
  if (UserManager* record = UserManager::GetInstance()) {
    record->IsRankTeach(true);
    record->Save();
  }
  if (mainScrollerController) mainScrollerController->SetTouchEnable(false);
  // The page size is measured now and copied into the delayed call. For a page of 1080 by 1920 the
  // text slides to local x = 1080 while fading, and the lock drops to local y = -1920. Without a
  // rect both targets are 0.
  engine::Vec2 page{};
  if (auto* rect = gameObject()->GetComponent<engine::RectTransform>()) page = rect->rect().size();
  engine::Tweens::DelayedCall(kUnlockDelay, [this, page] {
    if (comingsoon) {
      engine::Tweens::Move(comingsoon->transform(), engine::Axis::X, page.x, 0.3f, engine::Space::Local)
          ->SetEase(engine::Ease::InOutSine);
      engine::Tweens::Fade(comingsoon.Get(), 0, 0.2f)->SetEase(engine::Ease::InOutSine);
    }
    if (rank_lock_img)
      engine::Tweens::Move(rank_lock_img->transform(), engine::Axis::Y, -page.y, 0.5f, engine::Space::Local)
          ->SetEase(engine::Ease::InOutSine);
  })->SetTarget(this);
  engine::Tweens::DelayedCall(kUnlockDelay + kUnlockLoadDelay, [this] {
    if (mainScrollerController) mainScrollerController->SetTouchEnable(true);
    SetActive(lockBg.Get(), false);
    // RunAction and IsInTeach are set before the load, so they already hold when the group is
    // shown, whether it is at hand or arrives later. SetRoundRobinData clears RunAction again
    // after it has filled the list.
    if (weeklyScrollerController) weeklyScrollerController->RunAction = true;
    if (LeaderboardSystem* system = LeaderboardSystem::GetInstance()) system->IsInTeach = true;
    LoadRoundRobinData();
  })->SetTarget(this);
}

// Shows the group if the page or the system already has rows; otherwise hides the board and the
// countdown and sends a pull. In that case OnWeeklyRefresh finishes the work when the group
// arrives.
void UIFormRanking::LoadRoundRobinData() {
  LeaderboardSystem* system = LeaderboardSystem::GetInstance();
  if ((!roundRobinData || roundRobinData->data.empty()) && system) roundRobinData = system->GetRoundRobinData();
  if (roundRobinData && !roundRobinData->data.empty()) {
    SetRoundRobinData();
    // isShowClaim is read after SetRoundRobinData, which clears it and starts the countdown; a
    // countdown at 0 sets it again through WeekOver. _scrollState is true while the list has no
    // room reserved for the claim bar.
    if (weeklyScrollerController) weeklyScrollerController->RefreshPadding(isShowClaim, ClaimBarHeight(), false);
    _scrollState = !isShowClaim;
    return;
  }
  SetActive(board, false);
  SetActive(tb, false);
  SetLoading(true);
  if (system) system->PullRoundRobinData();
}

// Draws the page's copy of the group and puts the tab back into its running-week state. The claim
// parts are hidden and isShowClaim is cleared before the countdown starts, because WeekOver may
// turn them on again when the week has already ended.
void UIFormRanking::SetRoundRobinData() {
  if (!roundRobinData) return;
  SetActive(board, true);
  if (weeklyScrollerController) weeklyScrollerController->SetData(*roundRobinData);
  const engine::Handle<WeeklyItemCellView>* podium[] = {&no1, &no2, &no3};
  for (size_t place = 0; place < 3; ++place) {
    const engine::Handle<WeeklyItemCellView>& cell = *podium[place];
    if (!cell) continue;
    // A group under three rows fills only the places it has.
    bool present = place < roundRobinData->data.size();
    cell->gameObject()->SetActive(present);
    // The row index counts from 0 but the cell is given a place from 1. With two rows, no1 gets
    // place 1, no2 gets place 2 and no3 stays hidden.
    if (present) cell->SetData(roundRobinData->data[place], static_cast<int>(place) + 1);
  }
  if (weeklyScrollerController) weeklyScrollerController->RunAction = false;
  _roundRobinListInit = true;
  SetActive(tb, true);
  SetActive(tb_finished.Get(), false);
  SetActive(end_claim, false);
  isShowClaim = false;
  // The old countdown is stopped first, otherwise two would write the same text and each would
  // call WeekOver.
  if (updatTimeRoutine) StopRoutine(updatTimeRoutine);
  updatTimeRoutine = StartRoutine(UpdatTimeRoutine());
  SetLoading(false);
}

// Height the list must leave free at its end, with the fraction cut off: 180.6 gives 180. It is 0
// without a bar or a rect.
int UIFormRanking::ClaimBarHeight() const {
  auto* rect = end_claim ? end_claim->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
  return rect ? static_cast<int>(rect->rect().height) : 0;
}

void UIFormRanking::SetLoading(bool isShow) { SetActive(loading.Get(), isShow); }

void UIFormRanking::OnWeeklyRefresh(const std::string& argument) {
  LeaderboardSystem* system = LeaderboardSystem::GetInstance();
  if (!system) return;
  // The copy is taken even when the weekly tab is hidden. If the list was never filled, WeeklyTab
  // then finds the rows in LoadRoundRobinData and needs no new request.
  roundRobinData = system->GetRoundRobinData();
  if (!ActiveInHierarchy(weekly_contest.Get()) || !roundRobinData || roundRobinData->data.empty()) return;
  SetRoundRobinData();
  // With the claim showing, WeekOver has charge of the padding. A "pushCallBack" refresh redraws
  // the rows but leaves the padding and _scrollState as they were.
  if (isShowClaim || argument == "pushCallBack") return;
  if (weeklyScrollerController) weeklyScrollerController->RefreshPadding(false, ClaimBarHeight(), false);
  _scrollState = true;
}

bool UIFormRanking::IsCountdownRunning() const { return updatTimeRoutine.IsRunning(); }

// Writes the time left once a second until it is exactly 0, then ends the week. The system is
// looked up again after every wait, since the pointer from before it may no longer hold; a missing
// system also leads to WeekOver.
engine::Routine UIFormRanking::UpdatTimeRoutine() {
  LeaderboardSystem* system = LeaderboardSystem::GetInstance();
  while (system) {
    remainingTime = system->GetRemainingTime();
    if (remainingTime == 0) break;
    if (tb) tb->SetText(Tools::FormatTime(remainingTime));
    co_await engine::Wait::Seconds(1);
    system = LeaderboardSystem::GetInstance();
  }
  WeekOver();
}

void UIFormRanking::WeekOver() {
  // On the players tab nothing is shown now; isShowClaim remembers the end of the week and
  // WeeklyTab brings up the bar on return.
  if (ActiveInHierarchy(weekly_selected.Get())) ShowWeekOver();
  isShowClaim = true;
  // Makes room for the bar only if the list does not have it yet, so repeated calls do not refresh
  // the padding again.
  if (_scrollState) {
    if (weeklyScrollerController) weeklyScrollerController->RefreshPadding(true, ClaimBarHeight(), false);
    _scrollState = false;
  }
  // The same ended week can reach the page twice (the home page fetches the group too): it is
  // announced and reported once, until a claim brings the next group.
  if (weekOverReported_) return;
  weekOverReported_ = true;
  UI_Base_EventName::Broadcast(UI_Base_EventName::RefreshRankRedPoint);
  LeaderboardSystem* system = LeaderboardSystem::GetInstance();
  // Each report is a name and a value joined by a comma, such as "ranking,3" and "level,57".
  CollectData::TrackRank(fmt::format("ranking,{}", system ? system->GetSelfRank() : 0));
  CollectData::TrackRank(fmt::format("level,{}", TopLevel()));
}

void UIFormRanking::ShowWeekOver() {
  SetActive(end_claim, true);
  SetActive(tb, false);
  SetActive(tb_finished.Get(), true);
  LeaderboardSystem* system = LeaderboardSystem::GetInstance();
  // An empty award covers a missing row as well as a place that earns nothing usable; the bar then
  // shows tb_continue in place of tb_claim, and the player still moves on to the next group.
  bool reward = system && !system->GetAward().empty();
  SetActive(tb_claim.Get(), reward);
  SetActive(tb_continue.Get(), !reward);
}

void UIFormRanking::OnHideLoading() {
  SetLoading(false);
  if (!tipsNoNet) return;
  tipsNoNet->gameObject()->SetActive(true);
  tipsNoNet->RunOutAction(false);
}

void UIFormRanking::ShowTip() {
  if (!tipsNoNet) return;
  tipsNoNet->gameObject()->SetActive(true);
  tipsNoNet->RunEnterAction(false);
}

// ---- tabs

void UIFormRanking::Track(std::string_view tab) const { CollectData::TrackRank(fmt::format("{},1", tab)); }

void UIFormRanking::WeeklyTab() {
  Track("weekly");
  SetActive(tipsNoNet, false);
  SetActive(weekly_contest.Get(), true);
  SetActive(players_leaderboard.Get(), false);
  // A list filled earlier is kept as it is. Only a tab that was never filled goes through the
  // load, which may itself show the spinner.
  if (_roundRobinListInit)
    SetLoading(false);
  else
    LoadRoundRobinData();
  // Checked after the load because weekly_selected is still off at that point: a week found to be
  // over during the load sets isShowClaim but does not show the bar itself.
  if (isShowClaim) {
    SetActive(end_claim, true);
    SetActive(tb, false);
    SetActive(tb_finished.Get(), true);
  }
  SetActive(players_selected.Get(), false);
  SetActive(players_unselected, true);
  SetActive(scrollview_world, false);
  SetActive(scrollview_location, false);
  SetActive(weekly_selected.Get(), true);
  SetActive(weekly_unselected, false);
}

// Sets both boards' lists and tab marks from one flag, so exactly one of world and local is
// selected. It loads nothing; the callers do that.
void UIFormRanking::ShowMonthly(bool world) {
  SetActive(tipsNoNet, false);
  SetActive(scrollview_world, world);
  SetActive(scrollview_location, !world);
  SetActive(world_selected.Get(), world);
  SetActive(btn_world_unselected, !world);
  SetActive(location_selected.Get(), !world);
  SetActive(btn_location_unselected, world);
}

void UIFormRanking::PlayersTab() {
  Track("world");
  SetActive(tipsNoNet, false);
  // The bar is switched apart from weekly_contest, so it is hidden here by hand. isShowClaim stays
  // true for the way back.
  if (isShowClaim) SetActive(end_claim, false);
  SetActive(weekly_unselected, true);
  SetActive(weekly_selected.Get(), false);
  SetActive(weekly_contest.Get(), false);
  SetActive(players_leaderboard.Get(), true);
  SetActive(players_selected.Get(), true);
  SetActive(players_unselected, false);
  ShowMonthly(true);
  // The first click goes through UpdateUserInfo instead of a plain pull. Later clicks pull the
  // world board only while its list is still unfilled, for instance after a failed request.
  if (!firstClickPlayers) {
    if (scrollview_world) scrollview_world->ReloadData();
    firstClickPlayers = true;
    SetLoading(true);
    if (LeaderboardSystem* system = LeaderboardSystem::GetInstance()) system->UpdateUserInfo();
  } else if (!_globalListInit) {
    LoadWorldData();
  }
}

void UIFormRanking::WorldTab() {
  Track("world");
  ShowMonthly(true);
  if (_globalListInit)
    SetLoading(false);
  else
    LoadWorldData();
}

void UIFormRanking::LocalTab() {
  Track("local");
  ShowMonthly(false);
  if (_localListInit) {
    SetLoading(false);
    return;
  }
  if (scrollview_location) scrollview_location->ReloadData();
  LoadLocalData();
}

// Rows that arrived while the list was hidden are drawn from the page's copy without a request.
// _globalListInit is set only once rows are in the list, so an empty or missing board is asked for
// again on the next visit.
void UIFormRanking::LoadWorldData() {
  if (leaderBoardWorldData && !leaderBoardWorldData->data.empty()) {
    if (scrollview_world) scrollview_world->SetData(*leaderBoardWorldData);
    _globalListInit = true;
    SetLoading(false);
    return;
  }
  SetLoading(true);
  if (LeaderboardSystem* system = LeaderboardSystem::GetInstance()) system->PullGlobalInfo();
}

// Works as LoadWorldData does, with its own copy and flag, so one board can be filled while the
// other is still to be fetched.
void UIFormRanking::LoadLocalData() {
  if (leaderBoardLocationData && !leaderBoardLocationData->data.empty()) {
    if (scrollview_location) scrollview_location->SetData(*leaderBoardLocationData);
    _localListInit = true;
    SetLoading(false);
    return;
  }
  SetLoading(true);
  if (LeaderboardSystem* system = LeaderboardSystem::GetInstance()) system->PullLocalInfo();
}

void UIFormRanking::OnBoardRefresh(bool country) {
  LeaderboardSystem* system = LeaderboardSystem::GetInstance();
  if (!system) return;
  // The reference picks which copy to replace, so the assignment below updates the page's member
  // itself.
  std::optional<LeaderBoardData>& kept = country ? leaderBoardLocationData : leaderBoardWorldData;
  kept = country ? system->GetCountryUserInfo() : system->GetAllInfo();
  const engine::Handle<WeeklyScrollerController>& list = country ? scrollview_location : scrollview_world;
  // A reply for a hidden board is stored but not drawn, and its flag stays false so that its tab
  // draws it later. The spinner is left alone too, as it may belong to the board now on screen.
  if (!list || !ActiveInHierarchy(list->gameObject()) || !kept || kept->data.empty()) return;
  list->SetData(*kept);
  (country ? _localListInit : _globalListInit) = true;
  SetLoading(false);
}

// ---- the claim and the next group

void UIFormRanking::SetListInteractable(bool interactable) {
  if (!weeklyScrollerController) return;
  if (auto* group = weeklyScrollerController->gameObject()->GetComponent<engine::CanvasGroup>())
    group->SetInteractable(interactable);
}

// Can be called with no spinner open. The handle is cleared, so the time-out and the reply do not
// both close the same one.
void UIFormRanking::CloseSpinner() {
  if (claimSpinner_) claimSpinner_->RunOutAction();
  claimSpinner_.Reset();
}

void UIFormRanking::Claim() {
  LeaderboardSystem* system = LeaderboardSystem::GetInstance();
  if (!system) return;
  // What the ended week paid and where the player stood, before the next group replaces them.
  ItemPairs award = system->GetAward();
  int place = system->GetSelfRank();
  SetActive(end_claim, false);
  SetListInteractable(false);
  if (UI_Manager* manager = UI_Manager::GetInstance()) claimSpinner_ = UI_ManagerEx::PopUpForm<UIFormLoading>(manager);
  // The number marks this claim for both the reply and the spinner's timer. If it stood at 4, this
  // claim is 5, its reply raises it to 6 and a retry becomes 7, so the first claim's timer, still
  // holding 5, cannot close the retry's spinner.
  int serial = ++claimSerial_;
  // The reply may come after the page is gone; the handle then tests false and the callback does
  // nothing.
  engine::Handle<UIFormRanking> self(this);
  system->NextRoundRobinData([self, serial, award, place](bool ok) {
    if (self && serial == self->claimSerial_) self->OnClaimReply(ok, award, place);
  });
  // The time-out only takes the spinner away. It does not change the serial, so a reply that comes
  // later is still handled.
  engine::Tweens::DelayedCall(kClaimSpinnerSeconds, [this, serial] {
    if (serial == claimSerial_) CloseSpinner();
  })->SetTarget(this);
}

void UIFormRanking::OnClaimReply(bool ok, const ItemPairs& award, int place) {
  // Retires the claim first, so its pending timer finds another number and does nothing.
  ++claimSerial_;
  CloseSpinner();
  if (!ok) {
    SetLoading(false);
    ShowTip();
    SetActive(end_claim, true);
    // The player may retry, so the list takes touches again.
    SetListInteractable(true);
    return;
  }
  // The next group is in place, so its own end may be announced and reported again.
  weekOverReported_ = false;
  if (award.empty()) {
    NextRoundRobinAction();
    return;
  }
  bool cardsOpen = CardSystem::IsCardOpen(TopLevel());
  // Holds the kind of card to show after the items. With several bags in the award the last one
  // decides: silver followed by gold leaves eGold.
  std::optional<CardType> card;
  UIFormItemGet::Items pairs;
  for (const auto& [type, count] : award) {
    bool bag = type == ItemType::SilverCardBag || type == ItemType::GoldCardBag;
    // Bags are dropped while cards are closed to the player, so they are neither listed nor
    // followed by a card.
    if (bag && !cardsOpen) continue;
    if (bag) card = type == ItemType::SilverCardBag ? CardType::eSilver : CardType::eGold;
    pairs.emplace_back(type, count);
  }
  // The one way on from here, used whether the items were claimed in the popup, granted directly
  // or absent. It can run long after this method returns, so it holds the page by handle and the
  // card by value.
  auto next = [self = engine::Handle<UIFormRanking>(this), card] {
    if (!self) return;
    CardSystem* cards = CardSystem::GetInstance();
    if (card && cards)
      self->ShowCard(cards->GetRangeCardId(*card));
    else
      self->NextRoundRobinAction();
  };
  // Reached when the award held nothing but bags that were left out.
  if (pairs.empty()) {
    next();
    return;
  }
  UI_Manager* manager = UI_Manager::GetInstance();
  UIFormItemGet* reward = manager ? UI_ManagerEx::PopUpForm<UIFormItemGet>(manager) : nullptr;
  // Without the popup the items are granted here directly, so the player does not lose them.
  if (!reward) {
    IUIFormItemGet::GrantItems(pairs, IUIFormItemGet::CoinsSource::eRoundRobin);
    next();
    return;
  }
  reward->RegisterClaimCallback(next);
  reward->InitWithItem(pairs, IUIFormItemGet::CoinsSource::eRoundRobin, false, false, place + 1);
}

// The change of groups waits until the card form calls back, so the two animations do not overlap.
void UIFormRanking::ShowCard(std::optional<NewCardData> card) {
  UIFormCardGet::Open(card, CardSourceType::eRanking, [self = engine::Handle<UIFormRanking>(this)] {
    if (self) self->NextRoundRobinAction();
  });
}

// Swaps the old group for the new one in timed steps: the old rows leave, the new ones enter, the
// list jumps to the player, then touches return. With exitToEnterDelaytime at 1 s and
// particleShowDelay at 0.5 s, input comes back after 2 s.
void UIFormRanking::NextRoundRobinAction() {
  LeaderboardSystem* system = LeaderboardSystem::GetInstance();
  if (!system) return;
  roundRobinData = system->GetRoundRobinData();
  // Leaves before the canvas is locked, since the sequence that unlocks it would not be started.
  if (!roundRobinData || roundRobinData->data.empty()) return;
  engine::GameObject* root = engine::GameObject::Find("Canvas");
  engine::Handle<engine::CanvasGroup> canvas(root ? root->GetComponent<engine::CanvasGroup>() : nullptr);
  if (canvas) {
    canvas->SetInteractable(false);
    canvas->SetBlocksRaycasts(false);
  }
  if (board) board->RunOutAction(false);
  if (weeklyScrollerController) weeklyScrollerController->CellViewRunOut();
  auto sequence = engine::Tweens::NewSequence();
  sequence->AppendInterval(exitToEnterDelaytime).AppendCallback([this] {
    if (weeklyScrollerController) {
      // The list is emptied and reloaded before the new group is set, so the rows that ran out are
      // not carried into the entry of the new ones.
      weeklyScrollerController->cellNum = 0;
      weeklyScrollerController->ReloadData();
    }
    if (board) board->RunEnterAction(false);
    SetRoundRobinData();
    // The new week starts without the claim bar, so its room is given back; _scrollState = true
    // lets the next WeekOver reserve it again.
    if (weeklyScrollerController) weeklyScrollerController->RefreshPadding(false, ClaimBarHeight(), true);
    _scrollState = true;
    // Ends the block that Claim put on the list. The canvas as a whole stays locked until the last
    // step.
    SetListInteractable(true);
  });
  sequence->AppendInterval(particleShowDelay).AppendCallback([this] {
    if (!weeklyScrollerController) return;
    weeklyScrollerController->JumpToSelf(scrollToSelfTime);
    EventSound::Play(kNewRankSound);
    if (CCParticle* particle = CCParticle::Create(kNewRankParticle)) {
      particle->transform()->SetParent(weeklyScrollerController->transform(), false);
      // Set after the parent, so the scale of 1 is relative to the list.
      particle->transform()->SetLocalScale({1, 1, 1});
    }
  });
  // The canvas is captured by handle because it is not part of this page and may be gone by now.
  sequence->AppendInterval(kCanvasBackDelay).AppendCallback([canvas] {
    if (!canvas) return;
    canvas->SetInteractable(true);
    canvas->SetBlocksRaycasts(true);
  });
  sequence->SetTarget(this);
}

}  // namespace qb
