/*
 * Moves the race model on, then shows the change as rows sliding between places, flights and
 * finish marks. Init runs in a fixed order: advance and save the model, build the rows, fill them
 * by comparing each racer's old place with the new one, then settle the player's finish. That
 * finish splits in two: the model and the items are dealt with at once inside Init, while
 * StartSelfFinish and AfterResult play the result later from the stored selfPlace_ and
 * selfReward_. itemList, itemLocalPosList and teamData are used by index, the first and last
 * pairing a row with its racer.
 */
#include "events/race/UIFormFastRace.h"

#include <algorithm>

#include <fmt/format.h>

#include "corelib/window/UI_Manager.h"
#include "corelib/window/UI_ManagerEx.h"
#include "corelib/window/UI_Window.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingScroller.h"
#include "engine/ui/Text.h"
#include "events/EventSound.h"
#include "events/EventWindow.h"
#include "events/race/RaceChain.h"
#include "events/race/UIFormFastRaceHelp.h"
#include "events/race/UIFormFastraceEnd.h"
#include "events/race/UnicornSystem.h"
#include "events/race/UserItem.h"
#include "scene/CCParticle.h"
#include "screens/common/TextFormat.h"
#include "screens/shell/Timer.h"
#include "services/analytics/CollectData.h"
#include "services/refresh/UI_Base_EventName.h"
#include "services/seams/IUIFormItemGet.h"

namespace qb {

namespace {

constexpr const char* kSwapSound = "sounds/tc_change";
constexpr const char* kFinishParticle = "challenge_getcoin";
constexpr float kLineMedalFade = 0.5f;

UnicornSystem* Race() { return UnicornSystem::GetInstance(); }

}  // namespace

void UIFormFastRace::ShowLog(std::string_view content) { engine::Log::Info("[ UIFormFastRace:]{}", content); }

void UIFormFastRace::ClearUIComponents() {
  text_title_des.Reset();
  text_countdown.Reset();
  btn_close.Reset();
  btn_help.Reset();
  userLocation.Reset();
  userLocation_line.Reset();
  img_line.Reset();
  userItem.Reset();
  img_finish_icon_01.Reset();
  img_finish_icon_02.Reset();
  img_finish_icon_03.Reset();
  particles_local_01.Reset();
}

void UIFormFastRace::Deserialize(const engine::Fields& fields) {
  text_title_des = fields.ComponentRef<engine::Text>("text_title_des");
  text_countdown = fields.ComponentRef<Timer>("text_countdown");
  btn_close = fields.ComponentRef<engine::Button>("btn_close");
  btn_help = fields.ComponentRef<engine::Button>("btn_help");
  userLocation = fields.ComponentRef<engine::RectTransform>("userLocation");
  userLocation_line = fields.ComponentRef<engine::RectTransform>("userLocation_line");
  img_line = fields.ComponentRef<engine::RectTransform>("img_line");
  img_finish_icon_01 = fields.ObjectRef("img_finish_icon_01");
  img_finish_icon_02 = fields.ObjectRef("img_finish_icon_02");
  img_finish_icon_03 = fields.ObjectRef("img_finish_icon_03");
  particles_local_01 = fields.ObjectRef("particles_local_01");
  std::string row;
  // Without a template BuildRows makes no rows and FillRows then returns early, so the window
  // shows only its title, countdown and buttons.
  if (fields.Read("userItemTemplate", row)) userItemTemplate = engine::Prefab::Load(row);
}

void UIFormFastRace::Init() {
  CollectData::TrackFastrace("race_shown,1");
  UnicornSystem* race = Race();
  if (!race) return;
  // Must come before FillRows, which shows the scores and places that this step produces.
  AdvanceModel();
  BuildRows();
  if (btn_help)
    btn_help->onClick().Add([] {
      if (UI_Manager* manager = UI_Manager::GetInstance()) UI_ManagerEx::PopUpForm<UIFormFastRaceHelp>(manager);
    });
  if (btn_close) btn_close->onClick().Add([this] { EventWindow::Close(this); });
  TextFormat::Fill(text_title_des.Get(), race->GoalLevel());
  if (text_countdown) {
    text_countdown->SetTimeRemaining(static_cast<float>(race->GetUnicornTimeLong()));
    text_countdown->OnTimeFinish.Add([this] { EventWindow::Close(this); });
  }
  FillRows();
  // FillRows raises the flag when the player's row is at the goal. Places count from 1 and reward
  // entries from 0, so second place is paid from entry 1.
  if (_isSelfFinish) {
    // The next race starts now, and the finished one pays here, in the same step that saves it,
    // so that closing the game during the result loses nothing.
    selfReward_ = race->GetUniRankRewardCnt(selfPlace_ - 1);
    if (!selfReward_.empty()) IUIFormItemGet::GrantItems(selfReward_, IUIFormItemGet::CoinsSource::eRace);
    // Comes after the reward lookup, which still needs the finished race; from here on the model
    // belongs to the next one.
    race->SetNextUnicorn();
    _isSelfFinish = false;
  }
  // Sent after a possible move to the next race, so that listeners such as FastRaceIcon read the
  // state this opening ends with.
  UI_Base_EventName::Broadcast(UI_Literal_EventName::RefreshUnicornIcon);
  UI_Base_EventName::Broadcast(UI_Literal_EventName::RefreshUniItem);
}

// The open count works as a small state: 0 joins the race and becomes 1, and 1 becomes 2 once
// AddAIScoreTwiceOpen succeeds. The else keeps both steps from happening in one opening. The save
// comes last so that it covers the join and the new scores.
void UIFormFastRace::AdvanceModel() {
  UnicornSystem* race = Race();
  if (race->GetOpenTimes() == 0) {
    race->Join();
    race->SetUniOpenTime(1);
  } else if (race->GetOpenTimes() == 1 && race->AddAIScoreTwiceOpen()) {
    race->SetUniOpenTime(2);
  }
  race->AddAIScore();
  race->SaveData(true);
}

void UIFormFastRace::BuildRows() {
  if (!userItemTemplate || !userLocation) return;
  float height = engine::RecyclingScroller::TemplateSize(*userItemTemplate, engine::RecyclingScroller::Direction::Vertical);
  for (int i = 0; i < kRows; ++i) {
    engine::GameObject* row = userItemTemplate->Instantiate(userLocation->transform());
    auto* item = row ? row->GetComponent<UserItem>() : nullptr;
    // The template is the same for all rows, so this stops at the first one and leaves the lists
    // empty, which FillRows checks for.
    if (!item) {
      ShowLog("the row template has no UserItem");
      return;
    }
    // Rows stack downwards: with a height of 100 they sit at y 0, -100, -200, -300 and -400. These
    // positions are stored as the slots of places 1 to 5.
    row->transform()->SetLocalPosition({0, -height * static_cast<float>(i), 0});
    // Every trail starts half its width back (the template's layout); the second row's another half.
    if (i == 1) item->ShiftTrailBackByHalf();
    itemList.emplace_back(item);
    itemLocalPosList.push_back(row->transform()->localPosition());
  }
  userItem = itemList.front();
}

void UIFormFastRace::FillRows() {
  UnicornSystem* race = Race();
  // The distance between places is measured from the first two rows, so fewer cannot be laid out.
  if (itemList.size() < 2) return;
  float step = itemLocalPosList[0].y - itemLocalPosList[1].y;
  int goal = race->GoalLevel();
  teamData = race->GetUniMemberVec(false, false);
  _isSwap = false;
  ShowLog("FastRace::CheckSwap Start");
  for (size_t i = 0; i < teamData.size() && i < itemList.size(); ++i) FillRow(*itemList[i].Get(), teamData[i], goal, step);
}

void UIFormFastRace::FillRow(UserItem& row, UnicornMember& member, int goal, float step) {
  UnicornSystem* race = Race();
  // The old place comes from the copy in teamData, while the next call saves the new one in the
  // model.
  int old = member.ranking;
  int now = race->GetRankingAndSave(member.name, true);
  ShowLog(fmt::format("Old Rank : {}, New Rank {}, Score {}, {}", old, now, member.score, member.name));
  row.Fill(member, goal);
  // A racer without a place yet (never ranked) starts at its new one, without a move.
  int from = std::clamp(old > 0 ? old : now, 1, kRows);
  row.transform()->SetLocalPosition(itemLocalPosList[static_cast<size_t>(from - 1)]);
  // With a step of 100, a racer going from place 4 to 2 starts at y -300 and moves by 100 * (4 -
  // 2) = 200 to -100, the slot of place 2. An old place of 0 means no move.
  if (old != 0 && old != now) SwapRow(row, step * static_cast<float>(old - now));
  bool self = member.name == UnicornSystem::kSelfName;
  // The check on the goal keeps a goal of 0 from counting racers with a score of 0 as finished.
  bool atGoal = goal > 0 && member.score == goal;
  // Runs after SwapRow, so that MarkFinish already sees this row's own move in _isSwap.
  if (atGoal) ReachGoal(row, member, now, self);
  // SetAIFinish works on the model by name and not on this copy, so isFinish still tells whether
  // the racer had finished before this opening.
  bool finishesNow = atGoal && !member.isFinish;
  // The flight may end after the window is gone, so the callback tests a handle instead of using
  // this.
  engine::Handle<UIFormFastRace> window(this);
  row.Fly(member, goal, [window, now] {
    if (window) window->FinishLineMedalGone(now);
  });
  if (finishesNow && self) StartSelfFinish();
}

void UIFormFastRace::SwapRow(UserItem& row, float by) {
  auto swap = engine::Tweens::NewSequence();
  swap->AppendInterval(kSwapDelay).AppendCallback([] {
    EventSound::Play(kSwapSound);
  });
  // Built on the position FillRow has just set, so the row must be in its old slot before this is
  // called. The slide ends 0.5 + 1.0 = 1.5 s after opening.
  float to = row.transform()->localPosition().y + by;
  swap->Append(engine::Tweens::Move(row.transform(), engine::Axis::Y, to, kSwapSeconds, engine::Space::Local)
                   ->SetEase(engine::Ease::OutSine));
  swap->SetTarget(&row);
  _isSwap = true;
}

void UIFormFastRace::ReachGoal(UserItem& row, const UnicornMember& member, int now, bool self) {
  if (self) _isSelfFinish = true;
  // Places 1 to 4 get a mark, the fifth none. The player's own mark waits for AfterResult, so it
  // does not give the place away before the result window.
  if (now <= 4 && !self) MarkFinish(row, member, now);
  Race()->SetAIFinish(member.name);
}

void UIFormFastRace::MarkFinish(UserItem& row, const UnicornMember& member, int now) {
  // Finished before: marked at once, unless a row is moving; just now: once it has arrived.
  if (member.isFinish && !_isSwap) {
    row.ShowFinishMark(now, false);
    return;
  }
  engine::Handle<UserItem> marked(&row);
  // The wait is 1.5 s when no move has been started, else 2.5 s, which is 1 s after the slide
  // ends.
  engine::Tweens::DelayedCall(_isSwap ? kMarkDelayAfterSwap : kMarkDelay, [marked, now] {
    if (marked) marked->ShowFinishMark(now, true);
  })->SetTarget(this);
}

engine::GameObject* UIFormFastRace::FinishLineMedal(int place) const {
  switch (place) {
    case 1: return img_finish_icon_01.Get();
    case 2: return img_finish_icon_02.Get();
    case 3: return img_finish_icon_03.Get();
    default: return nullptr;
  }
}

void UIFormFastRace::FinishLineMedalGone(int place) {
  engine::GameObject* medal = FinishLineMedal(place);
  // Only places 1 to 3 have a medal on the finish line; for 4 and 5 there is nothing to fade and
  // no burst.
  if (!medal) return;
  if (auto* image = medal->GetComponent<engine::Image>()) engine::Tweens::Fade(image, 0, kLineMedalFade)->SetTarget(this);
  if (particles_local_01)
    if (CCParticle* burst = CCParticle::Create(kFinishParticle))
      burst->transform()->SetParent(particles_local_01->transform(), false);
}

void UIFormFastRace::StartSelfFinish() {
  UnicornSystem* race = Race();
  // Keeps the player from closing the window with the button during the 2.8 s before the result
  // appears.
  if (btn_close) btn_close->SetInteractable(false);
  // The place is stored now because Init moves the model to the next race right after the rows are
  // filled, long before AfterResult needs it.
  selfPlace_ = race->GetRankingAndSave(UnicornSystem::kSelfName, true);
  CollectData::TrackFastrace(fmt::format("ranking,{}", selfPlace_));
  engine::Tweens::DelayedCall(kResultDelay, [this] {
    UI_Manager* manager = UI_Manager::GetInstance();
    UIFormFastraceEnd* result = manager ? UI_ManagerEx::PopUpForm<UIFormFastraceEnd>(manager) : nullptr;
    engine::Handle<UIFormFastRace> window(this);
    auto then = [window] {
      if (window) window->AfterResult();
    };
    // The result window calls this when it is done; if it could not be opened, the chain goes on
    // at once, so the window still closes and the reward still shows.
    if (result)
      result->playSettlementAnimation = then;
    else
      then();
  })->SetTarget(this);
}

void UIFormFastRace::AfterResult() {
  RaceChain::HoldHomeQueue(true);
  for (const engine::Handle<UserItem>& row : itemList) {
    // The row's index is its distance from the start of the vector, which works because the loop
    // takes references to the elements themselves. It finds the racer of the same index in
    // teamData.
    size_t i = static_cast<size_t>(&row - itemList.data());
    if (row && i < teamData.size() && teamData[i].name == UnicornSystem::kSelfName) row->ShowFinishMark(selfPlace_, true);
  }
  // The items were granted in Init, so this copy is only for display. It is held by the callback
  // because the window is closed before the reward is shown.
  ItemPairs reward = selfReward_;
  engine::Tweens::DelayedCall(kCloseDelay, [this, reward] {
    EventWindow::Close(this);
    RaceChain::ShowPaidReward(reward);
  })->SetTarget(this);
}

}  // namespace qb
