/*
 * Sets up the main menu's home page and runs its queue of start-up pop-ups. Init loads the data,
 * collects facts, turns them into a list of keys and starts the runner after a delay. The runner
 * takes keys from the end of the list, one at a time, and RunKey opens the window or plays the
 * animation for each. isRunning holds the queue during a step that finishes through a callback,
 * and an open pop-up holds it too. Touch stays off until the list is empty. The rest handles
 * coins, the shift after ads are removed, and sliding the side panels away and back.
 */
#include "screens/mainmenu/UIFormMainMenu.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "board/pack/LevelManager.h"
#include "corelib/sound/SoundManager.h"
#include "corelib/window/UI_Manager.h"
#include "corelib/window/UI_ManagerEx.h"
#include "corelib/window/UI_WindowBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scene/AssetManager.h"
#include "screens/common/CoinCountUp.h"
#include "screens/mainmenu/IDailyTaskBoard.h"
#include "screens/mainmenu/MainMenuEvents.h"
#include "screens/mainmenu/MainScrollerController.h"
#include "screens/map/Btn_play_lv.h"
#include "screens/map/LevelEntry.h"
#include "screens/map/LevelButton.h"
#include "screens/map/ScrollerController.h"
#include "screens/prompts/UIFormRateus.h"
#include "screens/seams/IScreensDailyTaskSystem.h"
#include "screens/seams/IScreensDrillSystem.h"
#include "screens/seams/IScreensLeaderboardSystem.h"
#include "screens/seams/IScreensUnicornSystem.h"
#include "services/ads/ADsLogic.h"
#include "services/analytics/CollectData.h"
#include "services/cloud/GoogleArhiveSystem.h"
#include "services/data/GameData.h"
#include "services/record/UserManager.h"
#include "services/refresh/UI_Base_EventName.h"
#include "services/remote/RemoteConfig.h"
#include "services/remote/RemoteRecords.h"
#include "services/sdk/VantSdk.h"
#include "services/seams/IServiceWindows.h"
#include "services/seams/IUIFormItemGet.h"
#include "services/tables/RunDataManager.h"

namespace qb {

namespace {
using Keys = PopupFormNames;
// These must follow the order of the pager's templates, like the home and challenge constants in
// MainScrollerController.
constexpr int kShopPage = 0, kRankPage = 1, kCardPage = 3;
constexpr float kTutorDelay = 1;  // the queue starts this long after the set-up
constexpr float kRefreshedTaskDelay = 0.8f;

UserManager* Record() { return UserManager::GetInstance(); }

// A pop-up of the start-up queue by its window name; none when the game has no such window.
UI_WindowBase* OpenPopup(const std::string& name) {
  UI_Manager* manager = UI_Manager::Existing();
  if (!manager) return nullptr;
  return manager->CreateAndAddWindowByName<UI_WindowBase>(name, UI_ManagerEx::kPopupLayer,
                                                           UI_Manager::UIAddType::eSuperposition);
}

void MoveTo(engine::RectTransform* rect, engine::Axis axis, float value, float delay = 0) {
  if (!rect) return;
  engine::Tweens::MoveAnchored(rect, axis, value, 0.2f)->SetEase(engine::Ease::InOutSine).SetDelay(delay);
}
}  // namespace

void UIFormMainMenu::Deserialize(const engine::Fields& fields) {
  // A field without an object gives null, so its users check the handle before they move anything.
  auto rect = [&](const char* name) -> engine::RectTransform* {
    engine::GameObject* object = fields.ObjectRef(name);
    return object ? engine::RectTransform::Ensure(object) : nullptr;
  };
  top = rect("top");
  left = rect("left");
  right = rect("right");
  mask_down = rect("mask_down");
  mask_festival = rect("mask_festival");
  btn_option = fields.ComponentRef<engine::Button>("btn_option");
  btn_coin_board = fields.ComponentRef<engine::Button>("btn_coin_board");
  player_star = fields.ComponentRef<engine::Text>("player_star");
  player_coin = fields.ComponentRef<engine::Text>("player_coin");
  btn_play_lv = fields.ComponentRef<Btn_play_lv>("btn_play_lv");
  scrollerController = fields.ComponentRef<ScrollerController>("scrollerController");
  uIFormDailyTask = fields.ObjectRef("uIFormDailyTask");
}

IDailyTaskBoard* UIFormMainMenu::DailyTaskBoard() const {
  if (!uIFormDailyTask) return nullptr;
  // The board is known only by its interface, so each component is tried with a cast and the first
  // match wins.
  for (engine::Component* c : uIFormDailyTask->GetComponents<engine::Component>())
    if (auto* board = dynamic_cast<IDailyTaskBoard*>(c)) return board;
  return nullptr;
}

// Touch goes off first, so that the player can't turn the page or tap while the queue is pending.
// UpdatePopupForm turns it on again when the list runs empty; after a challenge level there is no
// queue, so Init does it itself.
void UIFormMainMenu::Init(int, MainScrollerController* owner) {
  mainScrollerController = owner;
  if (owner) owner->SetTouchEnable(false);
  // Counted before ReadFacts, so entryCount already includes this entry.
  ++GameData::enterMapTimes;
  AssetManager::GetInstance().Load();
  RunDataManager::GetInstance()->Load();
  LevelManager::GetInstance().Load(LevelType::eNormal);
  AskEvents();
  GameData::isChallengeStage = false;
  if (ADsLogic* ads = ADsLogic::GetInstance()) ads->ShowBanner(4);
  RefreshDailyTasksAndWeeklyRace();
  // The resting positions are taken before anything slides. The enter and exit animations compute
  // their targets from them.
  if (top) oldPositionY = top->anchoredPosition().y;
  if (right) rightPositionX = right->anchoredPosition().x;
  if (left) leftPositionX = left->anchoredPosition().x;
  InitRemovedAdUI();
  InitUITopPart();
  if (MainMenuEvents::BackFromChallengeLevel()) {
    if (scrollerController) scrollerController->SetScrollerScrolled(true);
    if (owner) owner->SetTouchEnable(true);
  } else {
    MainMenuPopupFacts facts = ReadFacts();
    isCardOpen = facts.topLevel >= 40;
    mainMenuPopupFormList = CheckPopupForm(facts);
    // Cleared only after ReadFacts has copied it, so a newly unlocked level leads to its pop-ups
    // once and not on the next entry as well.
    GameData::isUnlockNewLevel = false;
    StartPopupForm(CheckFlyIconDelay(facts, mainMenuPopupFormList.size()));
  }
  // The ticking routine is started only if there is a board to update.
  if (DailyTaskBoard()) StartRoutine(UpdateDailyTaskTime());
  if (SoundManager* sound = SoundManager::GetInstance()) sound->PlayMusicFromResources("music/map_bgm1", true);
  if (UI_Manager* manager = UI_Manager::Existing())
    manager->RegisterRefreshEvent(gameObject(), [this](const std::string&) { ShowStandbyFromEvent(); },
                                  UI_Base_EventName::SwtichMainMenuShowStandby);
}

void UIFormMainMenu::AskEvents() {
  // The seasons may have started or ended since the last request; a reply refreshes the icons.
  if (IScreensDrillSystem* drill = IScreensDrillSystem::Get()) drill->InitConfigData(true);
  if (IScreensUnicornSystem* race = IScreensUnicornSystem::Get()) race->InitConfigData(true);
}

void UIFormMainMenu::RefreshDailyTasksAndWeeklyRace() {
  UserManager* record = Record();
  int level = record ? record->GetTopLevelId() : 1;
  IScreensDailyTaskSystem* tasks = IScreensDailyTaskSystem::Get();
  // Without a record the level counts as 1, so the tasks are refreshed only if they are open at
  // that level.
  if (tasks && tasks->IsOpen(level)) tasks->CheckDailyTaskRefresh(level, false);
  if (IScreensLeaderboardSystem* ranking = IScreensLeaderboardSystem::Get()) {
    // The weekly group is fetched once the ranking tutorial has introduced it; the points won
    // since the last exchange are sent in every case.
    if (record && record->IsRankTeach()) ranking->PullRoundRobinData();
    ranking->PushRoundRobinData();
  }
}

// Gathers everything CheckPopupForm decides on, so that the choice of keys depends on one struct
// plus the level limit. A missing record gives level 1 and leaves the record's flags false.
MainMenuPopupFacts UIFormMainMenu::ReadFacts() {
  MainMenuPopupFacts facts;
  UserManager* record = Record();
  facts.topLevel = record ? record->GetTopLevelId() : 1;
  facts.newLevel = GameData::isUnlockNewLevel;
  facts.entryCount = GameData::enterMapTimes;
  facts.firstLaunchToday = record && record->IsFirstEnterGameToday();
  facts.updateDue = PopupFormUpDate(facts.topLevel);
  facts.lastMaxLv = record ? record->LastMaxLv() : 0;
  facts.rated = record && record->IsRateUs();
  auto pack = RemoteConfig::GetInstance()->GetRemoteConfig<PackShow>("pack_show");
  facts.specialGiftDue = pack && pack->pack == 1 && GameData::isFirstFail;
  // GetInstance is reached only if the cloud system already exists.
  facts.cloudCopyPending = GoogleArhiveSystem::IsInstantiated() && GoogleArhiveSystem::GetInstance()->GetFBUserData().has_value();
  MainMenuEvents::ReadPopupFacts(facts);
  return facts;
}

// Keys run from the back, so the one pushed last is shown first and standby comes last. For
// example, at level 25 with a new level, a third entry and nothing else due, the list is standby,
// moveScrollView, newLevel, roadMove, getRoad. The gift is therefore handed out first, then the
// map scrolls, then the new-level window opens.
std::vector<std::string> UIFormMainMenu::CheckPopupForm(const MainMenuPopupFacts& f) {
  std::vector<std::string> keys;
  int level = f.topLevel;
  // The card tutorial replaces the whole ordinary group. Its key sits at the bottom because it
  // ends the queue, and the keys pushed after this block still get their turn before it.
  if (f.cardTeachDue) {
    keys.push_back(Keys::cardSet);
  } else {
    keys.push_back(Keys::standby);
    keys.push_back(Keys::moveScrollView);
    if (f.challengeOpen && !f.challengeOpenShownToday) keys.push_back(Keys::challengeOpen);
    if (f.updateDue) keys.push_back(Keys::upDate);
    // True on the first counted entry if the record says this isn't the day's first launch; the
    // daily-task key is then left out.
    bool firstOfADay = f.entryCount == 1 && !f.firstLaunchToday;
    // At level 8 the key also waits until dailyTaskUnlockPro has reached 8.
    bool justUnlocking = level == 8 && f.dailyTaskUnlockPro < 8;
    if (f.dailyTaskOpen && !firstOfADay && !f.dailyTaskGuideShownToday && !justUnlocking) keys.push_back(Keys::dailyTask);
    if (f.entryCount != 1 && f.lastMaxLv < LevelManager::MAX_LEVEL_COUNT) keys.push_back(Keys::newLevel);
    // Holds at levels 16, 36, 56 and so on, and only on the entry right after the level was
    // unlocked.
    if (level >= 16 && (level - 16) % 20 == 0 && !f.rated && f.newLevel) keys.push_back(Keys::rateus);
    if (f.specialGiftDue) keys.push_back(Keys::specialGift);
    if (f.drillOpen && (!f.drillFirstOpenShown || (f.drillFuel == 30 && !f.drillFullFuelShown)))
      keys.push_back(Keys::drillOpen);
  }
  if (f.challengeTeachDue) keys.push_back(Keys::dailyChallenge);
  if (f.rankTeachDue) keys.push_back(Keys::rank);
  if (f.raceOpenTimes == 0 && f.racePlayTimes == 0 && f.raceOpen) keys.push_back(Keys::fastRaceOpen);
  // The race's opening window takes the place of its progress window; the two are never queued
  // together.
  if (f.raceProgressDue && std::find(keys.begin(), keys.end(), Keys::fastRaceOpen) == keys.end())
    keys.push_back(Keys::fastRace);
  // Holds at levels 25, 33, 41 and so on. roadMove is pushed before getRoad so that the gift is
  // given first and the map then shows the next one.
  if (f.newLevel && level >= 18 && (level - 1) % 8 == 0) {
    keys.push_back(Keys::roadMove);
    keys.push_back(Keys::getRoad);
  }
  // Level 17 also fits the step of eight but lies below 18, so the map moves without a gift.
  if (level == 17 && f.newLevel) keys.push_back(Keys::roadMove);
  if (f.cloudCopyPending) keys.push_back(Keys::conflict);
  return keys;
}

// The update window is due when the player has reached the configured level, the configuration
// allows it and names a higher version, it has been shown fewer than the configured number of
// times, and it hasn't been shown yet in this run.
bool UIFormMainMenu::PopupFormUpDate(int topLevel) {
  auto update = RemoteConfig::GetInstance()->GetRemoteConfig<NewVersion>("new_version");
  UserManager* record = Record();
  if (!update || !record) return false;
  // Versions compare as strings, byte by byte, not as numbers.
  std::string appVersion = VantSdk::Instance().GetConfig(9);
  return topLevel >= update->level && update->show && update->version > appVersion &&
         record->UpdateFormShowTimes() < update->times && !GameData::hasShowUpdateThisTime;
}

// Tells how long the daily-task animation waits after points were won. The drill is checked last
// and overrides the race: with two keys queued and both increased the result is 0.7, with three or
// more it is 1.6. Without an increase it is 0.
float UIFormMainMenu::CheckFlyIconDelay(const MainMenuPopupFacts& f, size_t stackSize) {
  float delay = 0;
  if (f.raceScoreIncrease >= 1 && f.raceOpen && f.topLevel > f.raceUnlockLevel) delay = stackSize >= 3 ? 1.6f : 0.5f;
  if (f.drillFuelIncrease >= 1) delay = stackSize >= 3 ? 1.6f : 0.7f;
  return delay;
}

void UIFormMainMenu::StartPopupForm(float dMissionDt) {
  // The daily-task board plays the progress of the last won level first; without the board
  // nothing has refreshed, so the runner starts after its wait.
  engine::Handle<UIFormMainMenu> self(this);
  auto startRunner = [self] {
    if (self) self->updatePopupFormIEnumerator = self->StartRoutine(self->UpdatePopupForm());
  };
  engine::Tweens::DelayedCall(kTutorDelay, [self, startRunner, dMissionDt] {
    if (!self) return;
    IDailyTaskBoard* board = self->DailyTaskBoard();
    if (!board) {
      engine::Tweens::DelayedCall(dMissionDt, startRunner)->SetTarget(self.Get());
      return;
    }
    board->ShowIncreAni([self, startRunner](bool isRefresh) {
      if (!self) return;
      // A refreshed task holds the race's pop-up a little longer.
      if (!isRefresh || !self->MapFormVecExitByName(Keys::fastRace))
        startRunner();
      else
        engine::Tweens::DelayedCall(kRefreshedTaskDelay, startRunner)->SetTarget(self.Get());
    }, dMissionDt);
  })->SetTarget(this);
}

engine::Routine UIFormMainMenu::UpdateDailyTaskTime() {
  co_await engine::Wait::Seconds(1);
  while (true) {
    // The board is looked up again on each tick, so it may disappear or be replaced in between.
    if (IDailyTaskBoard* board = DailyTaskBoard()) board->UpDateTime();
    co_await engine::Wait::Seconds(1);
  }
}

// Handles at most one key per frame. It idles while a step is running or a pop-up is open, and
// ends either on an empty list, where touch is turned on, or when RunKey returns false, where the
// remaining keys stay unplayed.
engine::Routine UIFormMainMenu::UpdatePopupForm() {
  while (true) {
    co_await engine::Wait::NextFrame();
    if (isRunning) continue;
    if (mainMenuPopupFormList.empty()) {
      isUpDatePopUp = false;
      if (pager()) pager()->SetTouchEnable(true);
      co_return;
    }
    UI_Manager* manager = UI_Manager::Existing();
    // Steps that merely open a window don't set isRunning; this check is what makes the queue wait
    // until they are closed.
    if (manager && UI_ManagerEx::isPopUpFormExit(manager)) continue;
    // A copy, not a reference, because the step may change the list and the key is needed again
    // afterwards.
    std::string key = mainMenuPopupFormList.back();
    bool goOn = RunKey(key);
    // The key's own step may have removed keys below it; take this one off the end.
    auto at = std::find(mainMenuPopupFormList.rbegin(), mainMenuPopupFormList.rend(), key);
    // The search runs from the back, so the latest entry with this text is removed. base() of a
    // reverse iterator points one past its element, hence the std::next before the conversion.
    if (at != mainMenuPopupFormList.rend()) mainMenuPopupFormList.erase(std::next(at).base());
    if (!goOn) co_return;
  }
}

bool UIFormMainMenu::RunKey(const std::string& key) {
  // One-time flags and counts are used up only by a window that really opened.
  if (key == Keys::moveScrollView) {
    // Raised before the call, so a callback that comes at once still leaves it false.
    isRunning = true;
    if (btn_play_lv)
      btn_play_lv->SwitchMarrow([this] { isRunning = false; }, true);
    else
      isRunning = false;
  } else if (key == Keys::standby) {
    UserManager* record = Record();
    // Past the last level there is nothing to stand by for, so the key is used up without a
    // window.
    if (record && record->GetTopLevelId() <= LevelManager::MAX_LEVEL_COUNT) LevelEntry::OpenStandby(record->GetTopLevelId());
  } else if (key == Keys::upDate) {
    // Returning true drops the key and goes on, while the stored count stays unchanged for a later
    // entry.
    if (!OpenPopup(key)) return true;
    if (UserManager* record = Record()) record->UpdateFormShowTimes(record->UpdateFormShowTimes() + 1);
    GameData::hasShowUpdateThisTime = true;
  } else if (key == Keys::specialGift) {
    if (OpenPopup(key)) GameData::isFirstFail = false;
  } else if (key == Keys::fastRace) {
    CollectData::TrackFastrace("active_shown,1");
    OpenPopup(key);
  } else if (key == Keys::dailyTask && DailyTaskBoard()) {
    // The board shows the details itself, so no window may be there for the runner to see; the
    // callback releases the queue instead.
    isRunning = true;
    MainMenuEvents::KeyShown(key);
    DailyTaskBoard()->PopDailyTaskDetail([self = engine::Handle<UIFormMainMenu>(this)] {
      if (self) self->isRunning = false;
    }, false);
  } else if (key == Keys::drillOpen || key == Keys::dailyTask) {
    // Their windows release the queue when they close.
    isRunning = OpenPopup(key) != nullptr;
    // If the window didn't open, isRunning is false, the queue goes on and the key isn't marked as
    // shown.
    if (isRunning) MainMenuEvents::KeyShown(key);
  } else if (key == Keys::roadMove) {
    isRunning = true;
    ScorllGiftMove();
  } else if (key == Keys::getRoad) {
    isRunning = true;
    GetRoadGift();
  } else if (key == Keys::conflict) {
    OpenConflict();
  } else if (key == Keys::cardSet || key == Keys::dailyChallenge || key == Keys::rank) {
    isRunning = true;
    MainMenuEvents::KeyShown(key);
    if (scrollerController) scrollerController->SetScrollerScrolled(true);
    // cardSet leads to page 3, dailyChallenge to page 4 and rank to page 1.
    int page = key == Keys::cardSet ? kCardPage : key == Keys::dailyChallenge ? MainScrollerController::kChallengePage : kRankPage;
    if (pager()) pager()->TopUIClick(page, nullptr);
    isUpDatePopUp = false;
    // Ends the runner: the tutorial goes on at another page, and pop-ups from the home page would
    // get in its way.
    return false;
  } else if (key == Keys::rateus) {
    // Asked by the game, not from the settings, at the level just passed.
    UserManager* record = Record();
    // The top level is the one now open, so the level just passed is one below it.
    if (auto* rate = dynamic_cast<UIFormRateus*>(OpenPopup(key))) rate->SetIsSeting(false, (record ? record->GetTopLevelId() : 1) - 1);
  } else if (key == Keys::challengeOpen || key == Keys::newLevel || key == Keys::fastRaceOpen) {
    OpenPopup(key);
  }
  return true;
}

// Shows the next road gift on the map: 1.8 seconds of scrolling to it, a pause of 1.4 seconds and
// 1.8 seconds back, about 5 in all. The queue is held until the play button's animation has ended.
// The gift lies seven levels ahead: level 25 scrolls to 32.
void UIFormMainMenu::ScorllGiftMove() {
  UserManager* record = Record();
  int level = record ? record->GetTopLevelId() : 1;
  int giftLevel = level + 7;
  // No gift lies beyond the last level, so the queue is released at once.
  if (giftLevel > LevelManager::MAX_LEVEL_COUNT || !scrollerController) {
    isRunning = false;
    return;
  }
  ScrollerController* map = scrollerController.Get();
  // The map's own road gifts are switched off for the ride and on again at its end; only the
  // target gift is shown by hand.
  map->SetShowRoadGift(false);
  if (LevelButton* button = map->ShowRoadGift(giftLevel)) button->HideRoadMarrow();
  engine::Handle<UIFormMainMenu> self(this);
  map->ScrollToLevelId(giftLevel, 1.8f, [self, giftLevel, level] {
    if (!self || !self->scrollerController) return;
    if (LevelButton* button = self->scrollerController->ShowRoadGift(giftLevel)) button->RoadMarrow("road_gift_show", false, true);
    engine::Tweens::DelayedCall(1.4f, [self, level] {
      if (!self || !self->scrollerController) return;
      self->scrollerController->ScrollToLevelId(level, 1.8f, [self] {
        if (!self || !self->scrollerController) return;
        self->scrollerController->SetScrollerScrolled(true);
        // The way back ends at the player's level and plays the button's animation here, so the
        // separate step for it is dropped from the queue.
        self->MapFormVecRemoveByName(Keys::moveScrollView);
        auto done = [self] {
          if (self) self->isRunning = false;
        };
        if (self->btn_play_lv)
          self->btn_play_lv->SwitchMarrow(done, false);
        else
          done();
        self->scrollerController->SetShowRoadGift(true);
      }, true);
    })->SetTarget(self.Get());
  }, false);
}

// Gives 80 coins and a vortex ball, plus a silver card bag once cards are open. Normally the
// reward window takes the items and its closing leads to GetCard, which releases the queue.
// Without a usable window the items are granted here and the coin display is told to refresh.
void UIFormMainMenu::GetRoadGift() {
  IUIFormItemGet::Items items{{ItemType::Golds, 80}, {ItemType::VortexBall, 1}};
  if (isCardOpen) items.emplace_back(ItemType::SilverCardBag, 1);
  IServiceWindows* windows = IServiceWindows::Get();
  IUIFormItemGet* reward = windows ? windows->PopUpItemGet() : nullptr;
  auto* window = dynamic_cast<UI_WindowBase*>(reward);
  if (!reward || !window) {
    // Without the reward window the gift is still the player's.
    IUIFormItemGet::GrantItems(items, IUIFormItemGet::CoinsSource::eLevelGift);
    UI_Base_EventName::Broadcast(UI_Base_EventName::RefreshGolds);
    GetCard(CardSourceType::eRoad);
    return;
  }
  reward->InitWithItem(items, IUIFormItemGet::CoinsSource::eLevelGift, false, false, -1);
  window->OnDestroyCallBack = [self = engine::Handle<UIFormMainMenu>(this)] {
    if (self) self->GetCard(CardSourceType::eRoad);
  };
}

// The road gift's silver card once the collection is open; the queue waits for its reveal.
void UIFormMainMenu::GetCard(CardSourceType source) {
  auto release = [self = engine::Handle<UIFormMainMenu>(this)] {
    if (self) self->isRunning = false;
  };
  // The reveal gets the release as its callback, so the queue goes on after the card; with the
  // collection closed it goes on at once.
  if (isCardOpen)
    MainMenuEvents::RevealCard(CardType::eSilver, source, release);
  else
    release();
}

// Does nothing unless a cloud copy is waiting. The copy is handed to the window before RestData
// runs, and if no window opens RestData isn't called at all.
void UIFormMainMenu::OpenConflict() {
  if (!GoogleArhiveSystem::IsInstantiated()) return;
  GoogleArhiveSystem* cloud = GoogleArhiveSystem::GetInstance();
  if (!cloud->GetFBUserData()) return;
  IServiceWindows* windows = IServiceWindows::Get();
  if (IUIFormConflict* conflict = windows ? windows->PopUpConflict() : nullptr) {
    conflict->InitCloud(*cloud->GetFBUserData());
    cloud->RestData();
  }
}

// False means the queue has taken over the conflict window: the key goes to the end of the list,
// which makes it the next to run, and is not added twice. True means the queue isn't active and
// nothing was added.
bool UIFormMainMenu::IsPopUpConFlict() {
  if (!isUpDatePopUp) return true;
  if (!MapFormVecExitByName(Keys::conflict)) mainMenuPopupFormList.push_back(Keys::conflict);
  return false;
}

bool UIFormMainMenu::MapFormVecExitByName(const std::string& key) const {
  return std::find(mainMenuPopupFormList.begin(), mainMenuPopupFormList.end(), key) != mainMenuPopupFormList.end();
}

// Removes the first match from the front; a key that isn't queued changes nothing.
void UIFormMainMenu::MapFormVecRemoveByName(const std::string& key) {
  auto at = std::find(mainMenuPopupFormList.begin(), mainMenuPopupFormList.end(), key);
  if (at != mainMenuPopupFormList.end()) mainMenuPopupFormList.erase(at);
}

// Turns to the home page, opens the top level there and gives touch back. It works for a player on
// another page as well as for one already at home, because arrive runs either as the completion of
// the turn or directly.
void UIFormMainMenu::ShowStandbyFromEvent() {
  MainScrollerController* owner = pager();
  if (!owner) return;
  owner->SetTouchEnable(false);
  engine::Handle<UIFormMainMenu> self(this);
  auto arrive = [self] {
    if (!self) return;
    UserManager* record = Record();
    LevelEntry::Open(record ? record->GetTopLevelId() : 1);
    if (self->pager()) self->pager()->SetTouchEnable(true);
  };
  // Already on the home page (or turning): the pager refuses and never calls back.
  if (!owner->TopUIClick(MainScrollerController::kHomePage, arrive)) arrive();
}

void UIFormMainMenu::InitUITopPart() {
  InitShop();
  InitSetting();
}

void UIFormMainMenu::InitShop() {
  if (!btn_coin_board) return;
  // The shop is a page of the pager, not a window, so the coin board turns to it.
  btn_coin_board->onClick().Set([this] {
    CollectData::TrackShowSHopData(CollectData::ShowShopType::eAddCoins);
    if (pager()) pager()->TopUIClick(kShopPage, nullptr);
  });
}

void UIFormMainMenu::InitSetting() {
  if (btn_option) btn_option->onClick().Set([] { OpenPopup("UIFormOption"); });
  UserManager* record = Record();
  // The first amount is set without an animation and becomes the starting point of the next count.
  ShowCoins(record ? record->GetItemCount(ItemType::Golds) : 0);
  if (player_star) player_star->SetText(std::to_string(record ? record->GetAllStarCount() : 0));
  if (UI_Manager* manager = UI_Manager::Existing())
    manager->RegisterRefreshEvent(gameObject(), [this](const std::string&) { RefreshGolds(); },
                                  UI_Base_EventName::RefreshGolds);
}

void UIFormMainMenu::ShowCoins(int coins) {
  shownCoins = coins;
  if (player_coin) player_coin->SetText(std::to_string(coins));
}

// Counts from the amount last shown to the one in the record, for instance from 500 to 580 after a
// road gift. shownCoins moves to the target only when the count has finished.
void UIFormMainMenu::RefreshGolds() {
  UserManager* record = Record();
  if (!record || !player_coin) return;
  int target = record->GetItemCount(ItemType::Golds);
  engine::Handle<UIFormMainMenu> self(this);
  CoinCountUp::Run(player_coin.Get(), shownCoins, target, [self, target] {
    if (self) self->ShowCoins(target);
  });
}

// Moves the play button, the tab bar and the lower masks down by kRemovedAdDrop once ads are
// removed. The shift is relative, so it must happen only once per set-up: either now, if ads are
// already removed, or on the purchase event.
void UIFormMainMenu::InitRemovedAdUI() {
  engine::Handle<UIFormMainMenu> self(this);
  auto drop = [self] {
    if (!self) return;
    // The tab bar isn't one of this form's fields, so it is looked up by name when the shift
    // happens.
    engine::GameObject* bar = engine::GameObject::Find("top_ui");
    engine::Transform* moved[] = {self->btn_play_lv ? self->btn_play_lv->transform() : nullptr,
                                  bar ? bar->transform() : nullptr,
                                  self->mask_down ? self->mask_down->transform() : nullptr,
                                  self->mask_festival ? self->mask_festival->transform() : nullptr};
    for (engine::Transform* t : moved) {
      if (!t) continue;
      engine::Vec3 at = t->localPosition();
      t->SetLocalPosition({at.x, at.y - kRemovedAdDrop, 0});
    }
  };
  UserManager* record = Record();
  if (record && record->IsRemoveAds()) {
    drop();
  } else if (UI_Manager* manager = UI_Manager::Existing(); manager && btn_play_lv) {
    manager->RegisterRefreshEvent(btn_play_lv->gameObject(), [drop](const std::string&) { drop(); },
                                  UI_Base_EventName::RefreshPayRemoveAd);
  }
}

// Slides the top up and the side panels outwards. Targets are computed from the resting positions
// and not from the current ones, so repeated calls don't push anything further out.
void UIFormMainMenu::ShowUIExceptLBExit() {
  if (btn_play_lv) btn_play_lv->IsShow(false);
  if (top) {
    engine::Tweens::Kill(top.Get());
    MoveTo(top.Get(), engine::Axis::Y, oldPositionY + 380);
  }
  MoveTo(right.Get(), engine::Axis::X, rightPositionX + 200);
  MoveTo(left.Get(), engine::Axis::X, leftPositionX - 200);
  engine::Handle<UIFormMainMenu> self(this);
  // The panels are switched off after 0.15 seconds, shortly before their 0.2 second slide would
  // end.
  engine::Tweens::DelayedCall(0.15f, [self] {
    if (!self) return;
    if (self->right) self->right->gameObject()->SetActive(false);
    if (self->left) self->left->gameObject()->SetActive(false);
  })->SetTarget(this);
}

// The reverse of the exit: everything returns to the positions recorded in Init.
void UIFormMainMenu::ShowUIExceptLBEnter() {
  if (btn_play_lv) btn_play_lv->IsShow(true);
  if (top) {
    engine::Tweens::Kill(top.Get());
    MoveTo(top.Get(), engine::Axis::Y, oldPositionY);
  }
  engine::Handle<UIFormMainMenu> self(this);
  // The side panels are switched on after 0.1 seconds, halfway through the slide that starts
  // below.
  engine::Tweens::DelayedCall(0.1f, [self] {
    if (!self) return;
    if (self->right) self->right->gameObject()->SetActive(true);
    if (self->left) self->left->gameObject()->SetActive(true);
  })->SetTarget(this);
  MoveTo(right.Get(), engine::Axis::X, rightPositionX);
  MoveTo(left.Get(), engine::Axis::X, leftPositionX);
}

}  // namespace qb
