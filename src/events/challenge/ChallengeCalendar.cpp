/*
 * Shows one month of daily challenges, starts the chosen day's level and plays back a win. Open
 * copies the page, day and win flag from ChallengeSystem, and later changes to the page or day are
 * written back to it. A win runs as a chain: the big coin flies to its day, a small coin flies to
 * the bar, Update fills the bar step by step, and a trophy may change. Open has to come before
 * BeginCompletion, which reads the host and win flag it sets. Input is off during the chain, so
 * each way out of it must turn input on again.
 */
#include "events/challenge/ChallengeCalendar.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "corelib/sound/SoundManager.h"
#include "corelib/sound/SoundManagerEx.h"
#include "corelib/window/UI_Base.h"
#include "corelib/window/UI_Manager.h"
#include "corelib/window/UI_ManagerEx.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/io/Localization.h"
#include "engine/render/Screen.h"
#include "engine/render/TrailRenderer.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "events/challenge/ChallengeSystem.h"
#include "events/challenge/Data_list.h"
#include "events/challenge/Data_part.h"
#include "scene/CCParticle.h"
#include "scene/MarrowGraphic_Extend.h"
#include "screens/cover/ShellScenes.h"
#include "screens/hud/ScreenObjects.h"
#include "screens/shell/CustomSceneManager.h"
#include "screens/shell/UIFormTips.h"
#include "screens/trophy/UIFormTrophyAll.h"
#include "services/ads/ADsLogic.h"
#include "services/analytics/CollectData.h"
#include "services/data/GameData.h"
#include "services/net/NetworkLogic.h"
#include "services/refresh/UI_Base_EventName.h"
#include "services/tables/RDChallengeData.h"

namespace qb {

namespace {
constexpr int kVideoReward = static_cast<int>(ADsLogic::RewardVideoId::eDailyChangePlay);
constexpr const char* kVideoKind = "challenge";
constexpr float kCoinLightFade = 0.5f;
constexpr float kBigCoinScaleTime = 1;
constexpr float kBigCoinEndScale = 0.2f;
constexpr float kSmallCoinFlight = 1;
// The big coin's control points sit this share of its own and the cell's place from the centre.
constexpr float kControlShare = 0.1f;

ChallengeSystem& Model() { return *ChallengeSystem::GetInstance(); }

void PlaySound(const char* name) { SoundManagerEx::PlaySound(SoundManager::GetInstance(), name, 0); }

// Numbers months in one unbroken row, so years need no special case: December 2023 is 24287 and
// January 2024 is 24288.
int MonthIndex(const DateTime& date) { return date.Year() * 12 + date.Month() - 1; }

int DaysOf(const DateTime& month) { return DateTime::DaysInMonth(month.Year(), month.Month()); }

// A one-shot burst under parent, at its local point.
void Burst(const char* name, engine::Transform* parent, engine::Vec3 at) {
  // With no parent the particle is not even created, so none is left without an owner.
  CCParticle* burst = parent ? CCParticle::Create(name) : nullptr;
  if (!burst) return;
  burst->transform()->SetParent(parent, false);
  burst->transform()->SetLocalPosition(at);
  burst->transform()->SetLocalScale({1, 1, 1});
}
}  // namespace

// These names are the first half of the animation names. An unknown state gives an empty string,
// which ImgStateChange reads as no follow-up when it is the end state.
std::string ChallengeCalendar::StateToString(AniState state) {
  switch (state) {
    case AniState::eChange: return "change";
    case AniState::eGet: return "get";
    case AniState::eLockShow: return "lock_show";
    case AniState::eLockStand: return "lock_stand";
    case AniState::eUnlockShow: return "unlock_show";
    case AniState::eUnlockStand: return "unlock_stand";
    default: return "";
  }
}

// The part lock_stand and trophy 2 give lock_stand_02.
std::string ChallengeCalendar::TrophyAnimation(const std::string& part, int trophy) {
  return fmt::format("{}_0{}", part, trophy);
}

// Splits the month's wins over three bars: 7 days, 7 more, and the rest of the month. Ten wins
// give 1, 3/7 and 0 with the first trophy open. Twenty wins in a 30-day month give 1, 1 and 6/16 =
// 0.375 with two open. At exactly 7 or 14 the finished bar is full, its trophy is open and the
// next bar stands at 0.
ChallengeCalendar::Progress ChallengeCalendar::ProgressOf(int completed, int daysInMonth) {
  Progress p;
  // InitProgressBar takes one off after a win, so the count can arrive as -1.
  int a = std::max(completed, 0);
  if (a < 7) {
    p.bars = {a / 7.0f, 0, 0};
  } else if (a < 14) {
    p.bars = {1, (a - 7) / 7.0f, 0};
    p.unlocked = {true, false, false};
  } else {
    float third = daysInMonth > 14 ? static_cast<float>(a - 14) / static_cast<float>(daysInMonth - 14) : 1;
    p.bars = {1, 1, std::min(third, 1.0f)};
    // Comparing with 1 is exact here: a full month divides a number by itself, and larger counts
    // are capped at 1.
    p.unlocked = {true, true, p.bars[2] == 1};
  }
  return p;
}

// Gives the bar that the latest win belongs to and how much one win adds. The seventh win still
// fills the first bar, hence <= here where ProgressOf uses <. In a 31-day month each win after the
// fourteenth adds 1/17.
std::pair<int, float> ChallengeCalendar::FillOf(int completed, int daysInMonth) {
  if (completed <= 7) return {0, 1 / 7.0f};
  if (completed <= 14) return {1, 1 / 7.0f};
  return {2, 1.0f / static_cast<float>(std::max(daysInMonth - 14, 1))};
}

// Tests for equality, so a trophy comes only with the win that reaches its goal: the eighth win
// returns 0, not 1.
int ChallengeCalendar::TrophyWon(int completed, int daysInMonth) {
  if (completed == 7) return 1;
  if (completed == 14) return 2;
  return completed == daysInMonth ? 3 : 0;
}

// Day 0 means no day is chosen and hides all three buttons. Today, or a day whose video is already
// done, plays directly. Other days need a video, and the loading button stands in until one is
// ready.
ChallengeCalendar::PlayButton ChallengeCalendar::PlayButtonFor(int curIndex, bool isToday, bool isVideoOver,
                                                               bool videoReady) {
  if (curIndex == 0) return PlayButton::None;
  if (isToday || isVideoOver) return PlayButton::Play;
  return videoReady ? PlayButton::Video : PlayButton::Loading;
}

// Both ends count: the opening month and the current month can be shown.
bool ChallengeCalendar::IsShownMonth(const DateTime& month, const DateTime& open, const DateTime& today) {
  return MonthIndex(open) <= MonthIndex(month) && MonthIndex(month) <= MonthIndex(today);
}

void ChallengeCalendar::Deserialize(const engine::Fields& fields) {
  text_title_data = fields.ComponentRef<engine::Text>("text_title_data");
  btn_last = fields.ComponentRef<engine::Button>("btn_last");
  btn_next = fields.ComponentRef<engine::Button>("btn_next");
  btn_play = fields.ComponentRef<engine::Button>("btn_play");
  btn_play_video = fields.ComponentRef<engine::Button>("btn_play_video");
  btn_ad_loading = fields.ObjectRef("btn_ad_loading");
  btn_trophy = fields.ComponentRef<engine::Button>("btn_trophy");
  data_part = fields.ComponentRef<Data_part>("data_part");
  std::string cell;
  if (fields.Read("data_list", cell)) data_list = engine::Prefab::Load(cell);
  for (int n = 1; n <= 3; ++n) {
    // The field names count from 1 and the arrays from 0.
    auto at = static_cast<size_t>(n - 1);
    img_collect[at] = fields.ComponentRef<MarrowGraphic_Extend>(fmt::format("img_collect_0{}", n));
    sliders[at] = fields.ComponentRef<engine::Slider>(fmt::format("Slider_0{}", n));
    text_progress[at] = fields.ComponentRef<engine::Text>(fmt::format("text_progress_0{}", n));
  }
  img_progressbar_icon = fields.ComponentRef<engine::RectTransform>("img_progressbar_icon");
  coin_big = fields.ComponentRef<UI_Base>("coin_big");
  coin_light = fields.ComponentRef<UI_Base>("coin_light");
  challenge_coin_fly = fields.ComponentRef<engine::ParticleSystem>("challenge_coin_fly");
}

void ChallengeCalendar::Open(Host& host) {
  host_ = &host;
  // Comes first because the title, bars and day cells are built from the page, day and win flag
  // read here.
  InitData();
  InitUI();
  InitCalendar();
  SetActive(challenge_coin_fly.Get(), false);
  ScaleTrail();
}

void ChallengeCalendar::ScaleTrail() {
  int w = engine::Screen::width(), h = engine::Screen::height();
  if (w == engine::Screen::kDesignWidth && h == engine::Screen::kDesignHeight) return;
  auto* trail = challenge_coin_fly ? challenge_coin_fly->gameObject()->GetComponentInChildren<engine::TrailRenderer>(true) : nullptr;
  if (!trail) return;
  // Averages the two screen ratios: 1.5 times the design width and 1.25 times its height widen the
  // trail by 1.375.
  float scale = (static_cast<float>(w) / engine::Screen::kDesignWidth + static_cast<float>(h) / engine::Screen::kDesignHeight) / 2;
  trail->SetWidthMultiplier(trail->widthMultiplier() * scale);
}

void ChallengeCalendar::BeginCompletion() {
  if (!isProChange) {
    SetActive(coin_big.Get(), false);
    SetActive(coin_light.Get(), false);
    return;
  }
  // Input goes off before the delay, so no tap can change the day or month while the win is
  // waiting to be shown.
  if (host_) host_->SetInputEnabled(false);
  engine::Tweens::DelayedCall(host_ ? host_->CompletionDelay() : 0, [this] { ShowLevelCompleted(); })->SetTarget(this);
}

void ChallengeCalendar::InitData() {
  ChallengeSystem& model = Model();
  curPage = model.CurPage;
  curIndex = model.CurIndex;
  rdData = model.CData;
  isProChange = model.IsWinLevel;
  // Nothing left to play on this month: open on the month before, once.
  if (curIndex == 0 && DateTime::DaysBetween(model.OpenDate, curPage) >= 31) {
    curPage = curPage.AddMonths(-1);
    // UpdateIndex takes no page, so the model is given the new one first.
    model.CurPage = curPage;
    curIndex = model.UpdateIndex();
  }
}

void ChallengeCalendar::InitUI() {
  if (text_title_data) text_title_data->SetText(fmt::format("{} {:04}", MonthName(rdData.get(), curPage.Month()), curPage.Year()));
  // The third goal is the month's length, which changes with the page. The other two goals are
  // fixed at 7 and 14.
  if (text_progress[2]) text_progress[2]->SetText(std::to_string(DaysOf(curPage)));
  InitProgressBar();
  InitBtn();
}

// Builds local midnight of the day, so the result can be compared directly with DateTime::Today().
// The day must be 1 or more, and callers check curIndex before asking.
DateTime ChallengeCalendar::DayOf(int day) const {
  return DateTime(curPage.Year(), curPage.Month(), day, 0, 0, 0, 0, DateTimeKind::Local);
}

void ChallengeCalendar::ClearCalendar() {
  for (auto& cell : itemList)
    if (cell) engine::Destroy(cell->gameObject());
  itemList.clear();
}

void ChallengeCalendar::InitCalendar() {
  ClearCalendar();
  if (!data_list || !data_part) {
    engine::Log::Error("ChallengeCalendar: the day template or the grid is missing");
    return;
  }
  ChallengeSystem& model = Model();
  const DateTime today = DateTime::Today();
  // The weekday of the first is passed along with each day, so the grid can place the month's
  // start in the right column.
  const int firstWeekday = DayOf(1).DayOfWeek();
  for (int d = 1; d <= DaysOf(curPage); ++d) {
    engine::GameObject* object = data_list->Instantiate();
    auto* cell = object->GetComponent<Data_list>();
    // A day that cannot be placed is destroyed and not listed. Other methods look up day d at
    // index d - 1, which holds as long as no day is left out.
    if (!cell || !data_part->InitWith(object->transform(), firstWeekday, d)) {
      engine::Destroy(object);
      continue;
    }
    cell->InitWith(d, d == curIndex, model.IsLevelCompleted(curPage, d), ChallengeSystem::IsUnlock(DayOf(d)),
                   [this] { OnDaySelected(); });
    cell->ShowToday(DayOf(d) == today);
    itemList.emplace_back(cell);
  }
}

// The callback does not say which cell was tapped, so the cells are searched for the selected one.
// The old day is deselected first because the search stops at the first hit: moving from 5 to 12
// would otherwise find 5 again.
void ChallengeCalendar::OnDaySelected() {
  if (curIndex >= 1 && curIndex <= static_cast<int>(itemList.size()))
    if (Data_list* previous = itemList[static_cast<size_t>(curIndex - 1)].Get()) previous->Select(false);
  for (auto& cell : itemList)
    if (cell && cell->IsSelected) {
      curIndex = cell->day();
      break;
    }
  // The model is told too, so the choice is there when a calendar is next opened.
  Model().CurIndex = curIndex;
  SwitchPlayBtn();
}

void ChallengeCalendar::InitProgressBar() {
  // After a win the new day is left out at first. With 8 wins the bars show 7, and
  // UpdateProgressBar adds the eighth on screen. With 7 wins the first trophy also still shows as
  // locked until ShowItemGet changes it.
  int completed = Model().GetCurMonthPro(curPage) - (isProChange ? 1 : 0);
  Progress progress = ProgressOf(completed, DaysOf(curPage));
  for (int n = 1; n <= 3; ++n) {
    auto at = static_cast<size_t>(n - 1);
    if (sliders[at]) sliders[at]->SetValue(progress.bars[at]);
    bool won = progress.unlocked[at];
    ImgStateChange(StateToString(won ? AniState::eUnlockShow : AniState::eLockShow),
                   StateToString(won ? AniState::eUnlockStand : AniState::eLockStand), n);
  }
}

// Plays begin now and end once begin has finished. Trophy numbers outside 1 to 3 are ignored.
void ChallengeCalendar::ImgStateChange(const std::string& begin, const std::string& end, int trophy) {
  if (trophy < 1 || trophy > 3) return;
  MarrowGraphic_Extend* graphic = img_collect[static_cast<size_t>(trophy - 1)].Get();
  if (!graphic) return;
  if (end.empty()) {
    // Removes the follow-up of an earlier call, which would otherwise run after this animation as
    // well.
    graphic->SetComplete(nullptr);
  } else {
    std::string stand = TrophyAnimation(end, trophy);
    engine::Handle<MarrowGraphic_Extend> self(graphic);
    graphic->SetComplete([self, stand](engine::TrackEntry&) {
      if (self) self->SetAnimation(0, stand, false);
    });
  }
  graphic->SetAnimation(0, TrophyAnimation(begin, trophy), false);
  if (begin == StateToString(AniState::eChange)) PlaySound("sounds/challenge_trophy_change");
}

void ChallengeCalendar::InitBtn() {
  SwitchPlayBtn();
  const DateTime today = DateTime::Today();
  // The arrows disappear at the current and the opening month, the same limits that StepMonth
  // checks.
  SetActive(btn_next.Get(), MonthIndex(curPage) != MonthIndex(today));
  SetActive(btn_last.Get(), MonthIndex(curPage) != MonthIndex(Model().OpenDate));
  if (btn_trophy && host_) host_->ShowTrophyButton(*btn_trophy);
  if (btn_next) btn_next->onClick().Set([this] { StepMonth(1); });
  if (btn_last) btn_last->onClick().Set([this] { StepMonth(-1); });
  if (btn_play) btn_play->onClick().Set([this] { Play(); });
  if (btn_play_video) btn_play_video->onClick().Set([this] { PlayVideo(); });
  if (btn_trophy)
    btn_trophy->onClick().Set([] {
      UI_Manager* manager = UI_Manager::Existing();
      auto* wall = manager ? UI_ManagerEx::PopUpForm<UIFormTrophyAll>(manager) : nullptr;
      if (wall)
        wall->SetMonthProgress([](const DateTime& month) { return Model().GetCurMonthPro(month); }, DateTime::Today());
    });
  // One handler for the calendar's whole life, however often the buttons are bound again.
  if (!refreshBound_ && btn_play_video)
    if (UI_Manager* manager = UI_Manager::Existing()) {
      refreshBound_ = true;
      // PlayVideo starts no level itself. The level is entered when this event arrives.
      manager->RegisterRefreshEvent(btn_play_video->gameObject(), [this](const std::string&) { ToGameScene(); },
                                    UI_Base_EventName::RefreshChallengePlay);
    }
}

void ChallengeCalendar::SwitchPlayBtn() {
  ChallengeSystem& model = Model();
  bool isToday = curIndex > 0 && DayOf(curIndex) == DateTime::Today();
  // The day test comes first in both lines, because day 0 is no valid date for DayOf.
  bool isVideoOver = curIndex > 0 && model.IsVideoOver(model.GetLevelId(DayOf(curIndex)));
  bool videoReady = false;
  // The ad service is asked only when a video is needed to play the day.
  if (curIndex > 0 && !isToday && !isVideoOver) videoReady = VantSdk::Instance().HasRewardAd();
  PlayButton shown = PlayButtonFor(curIndex, isToday, isVideoOver, videoReady);
  SetActive(btn_play.Get(), shown == PlayButton::Play);
  SetActive(btn_play_video.Get(), shown == PlayButton::Video);
  SetActive(btn_ad_loading, shown == PlayButton::Loading);
  if ((shown == PlayButton::Video || shown == PlayButton::Loading) && host_ && host_->ReportsVideoOffer())
    ReportVideoOffer(videoReady);
}

void ChallengeCalendar::ReportVideoOffer(bool videoReady) const {
  using State = CollectData::VideoState;
  // This event is sent whether or not a video is ready. The events after it tell the two cases
  // apart.
  CollectData::TrackRewardVideo(State::eVideoShow, kVideoReward);
  if (videoReady) {
    CollectData::TrackRewardAd(kVideoKind, "show");
    CollectData::TrackRewardVideo(State::eBtnShow, kVideoReward);
  } else {
    CollectData::TrackRewardVideo(State::eUpLoading, kVideoReward);
  }
}

void ChallengeCalendar::StepMonth(int direction) {
  DateTime page = curPage.AddMonths(direction);
  ChallengeSystem& model = Model();
  // A step past either end leaves the page and the model untouched.
  if (!IsShownMonth(page, model.OpenDate, DateTime::Today())) return;
  curPage = page;
  model.CurPage = page;
  // The model gets the page and its last day before UpdateIndex, whose answer becomes the selected
  // day. InitCalendar and InitUI follow because both read curIndex.
  model.CurIndex = DaysOf(page);
  curIndex = model.UpdateIndex();
  InitCalendar();
  InitUI();
}

// The table maps a month number to a translation key. A missing table or month gives an empty
// name.
std::string ChallengeCalendar::MonthName(const RDChallengeData* table, int month) {
  if (!table) return "";
  auto term = table->data.find(month);
  return term == table->data.end() ? "" : engine::Localization::GetTranslation(term->second);
}

// Runs play at once when there is a network, before this call returns. Otherwise play is dropped
// and a tip is shown, so the player has to tap again.
void ChallengeCalendar::ThroughNetworkGate(const std::function<void()>& play) {
  if (NetworkLogic::IsNetwork()) {
    play();
    return;
  }
  if (UI_Manager* manager = UI_Manager::Existing())
    if (auto* tips = UI_ManagerEx::PopUpForm<UIFormTips>(manager)) tips->SetTipsType(UIFormTips::TipsType::PlayNowifi);
}

void ChallengeCalendar::StartLevel(int32_t levelId) {
  // Both values are set before the load, so they are in place when the game scene starts.
  GameData::isChallengeStage = true;
  GameData::currentLevelId = levelId;
  if (CustomSceneManager* scenes = CustomSceneManager::GetInstance())
    scenes->LoadScene(std::string(ShellScenes::kGameScene), true);
}

void ChallengeCalendar::Play() {
  ThroughNetworkGate([this] { ToGameScene(); });
}

void ChallengeCalendar::PlayVideo() {
  CollectData::TrackRewardAd(kVideoKind, "click");
  CollectData::TrackRewardVideo(CollectData::VideoState::eClick, kVideoReward);
  ADsLogic::GetInstance()->ShowRewardADWithLoading(kVideoReward, false);
}

void ChallengeCalendar::ToGameScene() {
  // The refresh event leads here as well as the button, so the chosen day is checked again.
  if (curIndex < 1) return;
  StartLevel(Model().GetLevelId(DayOf(curIndex)));
  if (host_) host_->OnLevelStarted();
}

void ChallengeCalendar::ShowLevelCompleted() {
  Data_list* cell = curIndex >= 1 && curIndex <= static_cast<int>(itemList.size())
                        ? itemList[static_cast<size_t>(curIndex - 1)].Get()
                        : nullptr;
  // Without a day cell or coin the chain cannot run. This exit drops the win in both places and
  // turns input back on, or the page would stay blocked.
  if (!cell || !coin_big) {
    engine::Log::Error("ChallengeCalendar: no won day {} to complete", curIndex);
    isProChange = false;
    Model().IsWinLevel = false;
    if (host_) host_->SetInputEnabled(true);
    return;
  }
  FlyBigCoin(*cell);
}

// The coin shrinks to 0.2 of its size on a curve from its own place to the won day. The control
// points are worked out near the centre of the coin's parent and then turned into world positions.
// A coin at (100, 200) gives a first control point of (15, 20), and a slot x of 200 with a cell y
// of -300 gives (20, -45) for the second.
void ChallengeCalendar::FlyBigCoin(Data_list& cell) {
  SetActive(coin_big.Get(), true);
  SetActive(coin_light.Get(), true);
  engine::Transform* coin = coin_big->transform();
  engine::Transform* slot = cell.transform()->parent();
  engine::Vec3 p0 = cell.transform()->position();
  engine::Vec3 coinAt = coin->localPosition();
  engine::Vec3 slotAt = slot ? slot->localPosition() : engine::Vec3{};
  engine::Transform* space = coin->parent();
  auto world = [space](engine::Vec3 local) { return space ? space->TransformPoint(local) : local; };
  engine::Vec3 p1 = world({coinAt.x * 1.5f * kControlShare, coinAt.y * kControlShare, 0});
  engine::Vec3 p2 = world({slotAt.x * kControlShare, cell.transform()->localPosition().y * 1.5f * kControlShare, 0});
  auto sequence = engine::Tweens::NewSequence();
  // Appended before the path, so the light fades for half a second first and the coin leaves
  // afterwards.
  if (auto* glow = coin_light->GetComponent<engine::Graphic>()) sequence->Append(engine::Tweens::Fade(glow, 0, kCoinLightFade));
  sequence->Append(engine::Tweens::Path(coin, {p0, p1, p2}, host_ ? host_->BigCoinFlightTime() : 1, engine::PathType::CubicBezier))
      .Join(engine::Tweens::Scale(coin, kBigCoinEndScale, kBigCoinScaleTime));
  sequence->SetEase(engine::Ease::InOutSine);
  // The cell goes along as a handle because a rebuilt calendar destroys its cells. Its position is
  // copied, so the small coin still has a starting point.
  sequence->OnComplete([this, target = engine::Handle<Data_list>(&cell), p0] { OnBigCoinLanded(target, p0); });
  sequence->SetTarget(this);
}

void ChallengeCalendar::OnBigCoinLanded(engine::Handle<Data_list> cell, engine::Vec3 from) {
  // Both objects are destroyed, so one calendar can play this flight once.
  if (coin_light) engine::Destroy(coin_light->gameObject());
  if (coin_big) engine::Destroy(coin_big->gameObject());
  if (cell) {
    Burst("coin_get", cell->transform(), {0, 0, 0});
    cell->Complete();
  }
  // Moves on to the day the model picks next, or to none at 0. SwitchPlayBtn follows because it
  // reads curIndex.
  curIndex = Model().UpdateIndex();
  if (curIndex > 0 && curIndex <= static_cast<int>(itemList.size()))
    if (Data_list* next = itemList[static_cast<size_t>(curIndex - 1)].Get()) next->Select(true);
  PlaySound("sounds/challenge_data_change");
  SwitchPlayBtn();
  // With no small coin or no target, the flight is skipped and the bar fills at once. Without this
  // the chain would stop here with input off.
  if (!challenge_coin_fly || !img_progressbar_icon) {
    showChange = true;
    return;
  }
  engine::Transform* small = challenge_coin_fly->transform();
  small->SetPosition(from);
  SetActive(challenge_coin_fly.Get(), true);
  challenge_coin_fly->Play();
  engine::Tweens::Move(small, img_progressbar_icon->transform()->position(), kSmallCoinFlight)
      ->SetTarget(small->gameObject())
      .OnComplete([this] {
        Burst("challenge_getcoin", img_progressbar_icon ? img_progressbar_icon->transform() : nullptr, {0, 0, 0});
        SetActive(challenge_coin_fly.Get(), false);
        showChange = true;
      });
}

void ChallengeCalendar::Update() {
  // The flag keeps the bar still until the small coin has arrived.
  if (showChange) UpdateProgressBar();
}

// Adds one win to the bar over proChangeTime frames, so that value counts calls and not seconds.
// The eighth win takes the second bar from 0 to 1/7. If proChangeTime were 20, each frame would
// add 1/140.
void ChallengeCalendar::UpdateProgressBar() {
  const int a = Model().GetCurMonthPro(curPage);
  const int length = DaysOf(curPage);
  auto [bar, step] = FillOf(a, length);
  engine::Slider* slider = sliders[static_cast<size_t>(bar)].Get();
  if (slider) slider->SetValue(slider->value() + step / proChangeTime);
  if (++updateTimes < static_cast<int>(proChangeTime)) return;
  // The last frame lands on the bar's exact value, whatever the sum of the steps rounded to.
  if (slider) slider->SetValue(ProgressOf(a, length).bars[static_cast<size_t>(bar)]);
  isProChange = false;
  showChange = false;
  // The model's win flag is cleared only when the fill is complete, so a calendar opened before
  // that still sees the win.
  Model().IsWinLevel = false;
  // Input comes back on either branch: ShowItemGet turns it on when there is a trophy, the other
  // branch does so directly.
  if (TrophyWon(a, length) > 0)
    ShowItemGet();
  else if (host_)
    host_->SetInputEnabled(true);
}

// Called only when TrophyWon gives a trophy, with the same count. Input returns as soon as the
// change animation has started, without waiting for its end.
void ChallengeCalendar::ShowItemGet() {
  const int a = Model().GetCurMonthPro(curPage);
  ImgStateChange(StateToString(AniState::eChange), StateToString(AniState::eUnlockStand), TrophyWon(a, DaysOf(curPage)));
  if (host_) host_->SetInputEnabled(true);
}

}  // namespace qb
