/*
 * Runs the continue offer from its first display to the extra shots. InitWith sets up the video
 * side and the main buttons, while Init works out the coin price and the stage. A video tap only
 * requests the ad; its shots are granted when the refresh event reaches OnVideoWatched, whereas
 * coins are taken and the shots granted within the tap itself. Both ways, and giving up, check and
 * set `continued`, so only one of them takes effect. Work that has to wait until the window is
 * gone is handed to Leave.
 */
#include "screens/levelend/UIFormPlayOn.h"

#include <algorithm>
#include <functional>

#include "corelib/window/UI_Base.h"
#include "corelib/window/UI_Manager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "play/GameLayer.h"
#include "play/control/GameControl.h"
#include "screens/common/WindowExit.h"
#include "screens/hud/Btn_battleui_bomb.h"
#include "screens/hud/Btn_battleui_rocket.h"
#include "screens/hud/Item_di.h"
#include "screens/hud/PropUnlockState.h"
#include "screens/hud/UIFormGame.h"
#include "screens/levelend/CoinWallet.h"
#include "screens/levelend/PopupByName.h"
#include "screens/shell/CustomSceneManager.h"
#include "services/ads/ADsLogic.h"
#include "services/analytics/CollectData.h"
#include "services/data/GameData.h"
#include "services/record/UserManager.h"
#include "services/refresh/UI_Base_EventName.h"
#include "services/sdk/VantSdk.h"
#include "screens/seams/IScreensChallengeSystem.h"
#include "services/stats/DcUtil.h"

namespace qb {

namespace {
using Video = CollectData::VideoState;

// The booster bar of the HUD over the level, when there is one.
Item_di* HudBoosters() {
  // Existing() may give null, and so may the window lookup, so callers must expect no booster bar.
  UI_Manager* manager = UI_Manager::Existing();
  UIFormGame* hud = manager ? manager->GetWindow<UIFormGame>("UIFormGame") : nullptr;
  return hud ? hud->item_di.Get() : nullptr;
}

// The HUD's own answer comes first; without a HUD the state is worked out from the player's top
// level, taken as 1 when there is no user, and the current level.
bool FreeRocketUnlocked() {
  if (Item_di* boosters = HudBoosters()) return boosters->IsFreePropUnlock();
  UserManager* user = UserManager::Existing();
  return StateValue(PropUnlockFor(user ? user->GetTopLevelId() : 1, GameData::currentLevelId).state) > 7;
}

// Looks the controller up afresh because it is called from close callbacks, when the window and
// its members can no longer be used.
void RunTip(const char* name) {
  if (GameControl* control = GameControl::instance())
    if (GameLayer* layer = control->layer.Get()) layer->RunTipsEffect(name, true);
}
}  // namespace

// 0 continues cost 500, 1 costs 1000, 2 cost 1500, and 3 would give 2000 but are capped at 1500. A
// negative count is treated as 0.
int32_t UIFormPlayOn::Price(int32_t costRetries) { return std::min(500 + 500 * std::max(costRetries, 0), 1500); }

// The result also indexes `phase`, which has three entries, so it must stay within 0 to 2: with
// the rocket unlocked, 5 continues still give 2.
int32_t UIFormPlayOn::CoinStage(int32_t costRetries, bool freeRocketUnlocked) {
  return freeRocketUnlocked ? std::clamp(costRetries, 0, 2) : 0;
}

void UIFormPlayOn::Deserialize(const engine::Fields& fields) {
  look.Read(fields, "tb_title", "ui_board");
  all = fields.ComponentRef<UI_Base>("all");
  btn_close = fields.ComponentRef<engine::Button>("btn_close");
  btn_ad = fields.ComponentRef<engine::Button>("btn_ad");
  btn_coin = fields.ComponentRef<engine::Button>("btn_coin");
  btn_coin_board = fields.ComponentRef<engine::Button>("btn_coin_board");
  // The field names count from 1, so phase[0] comes from "phase1".
  for (size_t i = 0; i < phase.size(); ++i) phase[i] = fields.ObjectRef("phase" + std::to_string(i + 1));
  btn_ad_loading = fields.ObjectRef("btn_ad_loading");
  tb_loading = fields.ComponentRef<engine::Text>("tb_loading");
  tb_count = fields.ComponentRef<engine::Text>("tb_count");
  tb_coin = fields.ComponentRef<engine::Text>("tb_coin");
  player_coin = fields.ComponentRef<engine::Text>("player_coin");
}

void UIFormPlayOn::ClearUIComponents() {
  look.Clear();
  all.Reset();
  btn_close.Reset();
  btn_ad.Reset();
  btn_coin.Reset();
  btn_coin_board.Reset();
  for (auto& h : phase) h.Reset();
  btn_ad_loading.Reset();
  tb_loading.Reset();
  tb_count.Reset();
  tb_coin.Reset();
  player_coin.Reset();
}

bool UIFormPlayOn::IsChallenge() const { return controlor && controlor->levelType == LevelType::eChallenge; }
int32_t UIFormPlayOn::VideoType() const {
  return static_cast<int32_t>(IsChallenge() ? ADsLogic::RewardVideoId::eDailyChangeRetry : ADsLogic::RewardVideoId::eRetry);
}
std::string UIFormPlayOn::VideoKind() const { return IsChallenge() ? "challengeRevival" : "revival"; }
// Tells only whether a video continue is permitted for this kind of level; whether an ad is ready
// to play is the separate check in Offer.
bool UIFormPlayOn::Gate() const {
  ADsLogic* ads = ADsLogic::GetInstance();
  return IsChallenge() ? ads->IsCanRevivalChallenge() : ads->IsCanRevivalNormal();
}
bool UIFormPlayOn::Offer() const { return VantSdk::Instance().HasRewardAd() && Gate(); }

void UIFormPlayOn::InitWith(GameControl* control) {
  controlor = control;
  if (control && control->levelMeta) look.Apply(static_cast<int>(control->levelMeta->levelDiff));
  InitButtonFunc();
}

void UIFormPlayOn::InitButtonFunc() {
  // The event is registered against the coin text's object, so this happens only when that text is
  // present.
  if (player_coin)
    if (UI_Manager* manager = UI_Manager::GetInstance())
      manager->RegisterRefreshEvent(player_coin->gameObject(), [this](const std::string&) { OnVideoWatched(); },
                                    UI_Base_EventName::RefreshPlayOnAd);
  // There are three outcomes. Permitted with an ad ready shows the video button; permitted without
  // an ad shows the loading text and starts polling; not permitted shows tb_count and never polls.
  bool gate = Gate();
  // Counted as soon as a video is permitted, even with no ad ready; eBtnShow is sent only when the
  // button really appears.
  if (gate) CollectData::TrackRewardVideo(Video::eVideoShow, VideoType());
  bool offer = gate && VantSdk::Instance().HasRewardAd();
  if (btn_ad) btn_ad->gameObject()->SetActive(offer);
  if (btn_ad_loading) btn_ad_loading->SetActive(!offer);
  if (offer) {
    CollectData::TrackRewardAd(VideoKind(), "show");
    CollectData::TrackRewardVideo(Video::eBtnShow, VideoType());
  } else {
    if (tb_count) tb_count->gameObject()->SetActive(!gate);
    if (tb_loading) tb_loading->gameObject()->SetActive(gate);
    if (gate) {
      CollectData::TrackRewardVideo(Video::eUpLoading, VideoType());
      SchedulePoll();
    }
  }
  if (btn_close) btn_close->onClick().Set([this] { CloseButtonClick(); });
  if (btn_ad) btn_ad->onClick().Set([this] { VideoButtonClick(); });
  if (btn_coin) btn_coin->onClick().Set([this] { CoinButtonClick(); });
}

// Each call waits once and then either shows the button or schedules the next wait. With
// kPollSeconds at 3, an ad that becomes ready after 4 seconds is noticed at 6. The handle turns
// null once the window is destroyed, which ends the chain.
void UIFormPlayOn::SchedulePoll() {
  engine::Tweens::DelayedCall(kPollSeconds, [self = engine::Handle<UIFormPlayOn>(this)] {
    if (!self) return;
    if (self->Offer())
      self->ShowAdButton();
    else
      self->SchedulePoll();
  })->SetTarget(gameObject());
}

// Sends the same two records as InitButtonFunc does for a button that is there from the start, so
// a late button is counted too.
void UIFormPlayOn::ShowAdButton() {
  if (btn_ad) btn_ad->gameObject()->SetActive(true);
  CollectData::TrackRewardAd(VideoKind(), "show");
  CollectData::TrackRewardVideo(Video::eBtnShow, VideoType());
}

void UIFormPlayOn::Init() {
  CoinWallet::Follow(player_coin.Get());
  if (btn_coin_board)
    btn_coin_board->onClick().Set([] {
      CollectData::TrackShowSHopData(CollectData::ShowShopType::eRevival);
      PopupByName("UIFormShop");
    });
  int32_t retries = DcUtil::GetInstance()->GetCostRetry();
  // Price and stage are fixed here and reused by CoinButtonClick, so the player is charged the
  // amount on display. One earlier continue gives 1000 coins and, with the rocket unlocked, stage
  // 1, which turns on phase[1] alone.
  price = Price(retries);
  if (tb_coin) tb_coin->SetText(std::to_string(price));
  coinStage = CoinStage(retries, FreeRocketUnlocked());
  for (size_t i = 0; i < phase.size(); ++i)
    if (phase[i]) phase[i]->SetActive(static_cast<int32_t>(i) == coinStage);
}

void UIFormPlayOn::OnVideoWatched() {
  if (continued) return;
  continued = true;
  // Copied before Leave starts the close, so that granting the shots does not depend on this
  // window's members.
  GameControl* control = controlor;
  Leave([] { RunTip("add_3_balls"); });
  if (control) control->PlayOn(kVideoShots);
  DcUtil::GetInstance()->RetryLevel(DcUtil::RetryType::VideoRetry);
}

void UIFormPlayOn::VideoButtonClick() {
  // The flag is only checked here, not set: a request that never leads to the refresh event leaves
  // the coin and close buttons usable.
  if (continued) return;
  CollectData::TrackRewardAd(VideoKind(), "click");
  CollectData::TrackRewardVideo(Video::eClick, VideoType());
  ADsLogic::GetInstance()->ShowRewardADWithLoading(VideoType(), true);
}

bool UIFormPlayOn::IsBuySuccess(int32_t cost) {
  // A failed payment leaves `continued` unset and the offer open, so the player can tap again
  // after visiting the shop.
  if (CoinWallet::Spend(cost)) return true;
  CollectData::TrackShowSHopData(CollectData::ShowShopType::eRevival);
  PopupByName("UIFormShop");
  return false;
}

void UIFormPlayOn::CoinButtonClick() {
  // The flag is tested first, so a tap during the exit takes no coins, and it is set only once the
  // payment has gone through.
  if (continued || !IsBuySuccess(price)) return;
  continued = true;
  CollectData::TrackCoins(IsChallenge() ? "challenge_revival" : "level_revival", price);
  DcUtil::GetInstance()->RetryLevel(DcUtil::RetryType::CostRetry);
  // Taken by value for the callback, which runs after the window has closed and must not reach
  // back into it.
  int32_t stage = coinStage;
  GameControl* control = controlor;
  Leave([stage] {
    Item_di* boosters = HudBoosters();
    // Stage 0 fills nothing, stage 1 the bomb's bar, and stage 2 both the bomb's and the rocket's.
    if (boosters && stage >= 1 && boosters->btn_battleui_bomb) boosters->btn_battleui_bomb->SetFullBar();
    if (boosters && stage >= 2 && boosters->btn_battleui_rocket) boosters->btn_battleui_rocket->SetFullBar();
    RunTip("add_5_balls");
  });
  if (control) control->PlayOn(kCoinShots);
}

void UIFormPlayOn::CloseButtonClick() {
  if (continued) return;
  continued = true;
  // A lost challenge ends in the main scene and returns early, so ShowReplay is reached for other
  // levels only.
  if (IsChallenge()) {
    ADsLogic::GetInstance()->ShowFullAd(ADsLogic::InterVideoType::eChallengeLose, "passlevel");
    if (IScreensChallengeSystem* challenge = IScreensChallengeSystem::Get()) challenge->IsFailLevel(true);
    CustomSceneManager::GetInstance()->LoadScene(kMainScene, true);
    return;
  }
  ADsLogic::GetInstance()->ShowFullAd(ADsLogic::InterVideoType::eLevelLose, "passlevel");
  GameControl* control = controlor;
  // The offer closes; the failed window opens above the level once the board has dropped.
  Leave(nullptr);
  if (control) control->ShowReplay();
}

void UIFormPlayOn::Leave(std::function<void()> afterClose) {
  // Has to be stored before the close begins, or the close could finish without it. An empty
  // function means nothing is left to do afterwards.
  OnDestroyCallBack = std::move(afterClose);
  WindowExit::Close(this, all.Get());
}

}  // namespace qb
