/*
 * Gates ad requests by remote rules and the player record, and answers the SDK's events. A request
 * passes its checks, leaves its type or reward id in a member, and goes to the SDK; the events
 * come back through the static HandleAdEvent to OnAdEvent, which sorts them by ad kind. The stored
 * values fill in what the later handlers are not given. Init must have subscribed the handler for
 * results to be counted, and ResetTimes restarts the revival limits.
 */
#include "services/ads/ADsLogic.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "services/record/UserManager.h"
#include "services/refresh/UI_Base_EventName.h"
#include "services/remote/RemoteConfig.h"
#include "services/sdk/VantSdkListener.h"
#include "services/seams/IChallengeSystem.h"
#include "services/seams/IServiceWindows.h"

namespace qb {

namespace {
using VideoState = CollectData::VideoState;
using RewardVideoId = ADsLogic::RewardVideoId;

constexpr int kInterstitial = VantSdk::ADTYPE_INTERTITIAL;
constexpr int kRewardedVideo = VantSdk::ADTYPE_VIDEO;

UserManager* Record() { return UserManager::GetInstance(); }
// Without a player record the level counts as 0, so rules that ask for a higher level refuse.
int TopLevel() { return Record() ? Record()->GetTopLevelId() : 0; }
int Launches() { return Record() ? Record()->user.gameRecordRef.enterGameTimes : 0; }

// What a finished rewarded video reports and which screens it refreshes, by reward id.
struct RewardEffect {
  const char* videoType;
  const char* refreshEvent;
};
const RewardEffect* EffectOf(int rewardId) {
  // The order follows RewardVideoId, as the id is the index. A new reward needs an entry here and
  // a higher bound below.
  static const RewardEffect kEffects[] = {
      {"revival", UI_Base_EventName::RefreshPlayOnAd},
      {"challenge", UI_Base_EventName::RefreshChallengePlay},
      {"challengeRevival", UI_Base_EventName::RefreshPlayOnAd},
      {"daily_quest", UI_Base_EventName::RefreshDailyTaskAd},
  };
  // Ids outside the table give null, including the -1 that oldRewardId starts with, and the
  // callers then do nothing.
  return rewardId >= 0 && rewardId < 4 ? &kEffects[rewardId] : nullptr;
}

// A video that unlocks today's challenge level: the level joins the unlocked list, saved.
void UnlockChallengeLevel(bool addLevel) {
  IChallengeSystem* challenge = IChallengeSystem::Get();
  if (!challenge) return;
  // With addLevel false nothing is unlocked and the challenge data is only saved.
  if (addLevel) challenge->AddVideoOverId(challenge->GetCurLevelId());
  challenge->SaveData();
}
}  // namespace

void ADsLogic::Init() {
  // A token of 0 stands for not subscribed; the check keeps a repeated Init from handling each
  // event twice.
  if (subscription_ != 0) return;
  subscription_ = VantSdkListener::OnAdEvent.Add(&ADsLogic::HandleAdEvent);
}

void ADsLogic::OnDestroy() {
  if (subscription_ != 0) VantSdkListener::OnAdEvent.Remove(subscription_);
  subscription_ = 0;
  Singleton<ADsLogic>::OnDestroy();
}

// Consulted for interstitials and the banner only; rewarded videos stay available to players who
// have paid.
bool ADsLogic::IsAdFree() {
  UserManager* record = Record();
  return record && (record->IsRemoveAds() || record->IsFirstPurchase());
}

// Not a pure query: a pass also starts the next waiting gap, so call it only when the ad will
// really be requested. ShowFullAd therefore tests IsAdFree first.
bool ADsLogic::PassesInterstitialRule() {
  auto rule = RemoteConfig::GetInstance()->GetRemoteConfig<Intershown>("inter_shown");
  // No configuration means no ad; the other rules here treat a missing one the same way.
  if (!rule) return false;
  engine::Log::Info("----inter_shown,show:{},level:{},space:{},firstopen:{}", rule->show, rule->level, rule->space,
                    rule->firstopen);
  if (!rule->show) return false;
  float now = static_cast<float>(engine::Time::realtimeSinceStartup());
  // A time of 0 means no interstitial was requested yet, so the gap does not apply. With a space
  // of 60 and the last request at 100, a call at 160 is refused and one at 161 passes.
  if (fullAdShowTime != 0 && !(now - fullAdShowTime > static_cast<float>(rule->space))) return false;
  if (TopLevel() < rule->level) return false;
  // Unless the rule allows it, the first launch is kept free of interstitials; a missing record
  // counts as 0 launches and is refused too.
  if (!rule->firstopen && Launches() <= 1) return false;
  // The gap counts from this request, not from the close.
  fullAdShowTime = now;
  return true;
}

bool ADsLogic::PassesBannerRule() {
  auto rule = RemoteConfig::GetInstance()->GetRemoteConfig<BannerShown>("banner_shown");
  if (!rule) return false;
  engine::Log::Info("----banner_shown,show:{},level:{},firstopen:{}", rule->show, rule->level, rule->firstopen);
  return rule->show && TopLevel() >= rule->level && (rule->firstopen || Launches() > 1);
}

void ADsLogic::ShowFullAd(InterVideoType type, const std::string& tag) {
  if (IsAdFree() || !PassesInterstitialRule()) return;
  engine::Log::Info("----ShowFullAd");
  CollectData::TrackInterVideo(VideoState::eVideoShow, type);
  // Kept for the close event, which reports success under this type.
  CurInterVideoType = type;
  VantSdk::Instance().ShowFullAd(tag);
}

void ADsLogic::ShowBanner(int pos) {
  if (IsAdFree() || hasShowBanner || !PassesBannerRule()) return;
  // Set only after all checks pass, so a banner refused now can still be shown by a later call.
  hasShowBanner = true;
  engine::Log::Info("----ShowBanner");
  VantSdk::Instance().ShowBanner(pos);
}

void ADsLogic::CloseBanner() { VantSdk::Instance().CloseBanner(); }

void ADsLogic::ShowRewardAd(int rewardId) {
  engine::Log::Info("----ShowRewardAd:{}", rewardId);
  // Remembered because OnRewardShown takes no id and works from this one.
  oldRewardId = rewardId;
  VantSdk::Instance().ShowRewardAd(rewardId);
}

bool ADsLogic::IsCanRevivalNormal() {
  auto rule = RemoteConfig::GetInstance()->GetRemoteConfig<ShowRevivalVideo>("show_revival_video");
  if (!rule) return false;
  engine::Log::Info("----show_revival_video,show:{},level:{},times:{}", rule->show, rule->level, rule->times);
  // With a limit of 2, the counter values 0 and 1 pass and 2 is refused.
  return rule->show && TopLevel() >= rule->level && normalRevivalTimes < rule->times;
}

bool ADsLogic::IsCanRevivalChallenge() {
  auto rule = RemoteConfig::GetInstance()->GetRemoteConfig<ChallengeRevivalVideo>("challenge_revival_video");
  if (!rule) return false;
  engine::Log::Info("----challenge_revival_video,show:{},times:{}", rule->show, rule->times);
  // Unlike the normal revival, this rule sets no minimum level.
  return rule->show && challengeRevivalTimes < rule->times;
}

void ADsLogic::ShowRewardADWithLoading(int rewardId, bool hasLoading) {
  // Only the two revival ids are limited and counted; the others go straight on to the request. A
  // revival over its limit ends here without any message.
  if (rewardId == static_cast<int>(RewardVideoId::eRetry)) {
    if (!IsCanRevivalNormal()) return;
    ++normalRevivalTimes;
  } else if (rewardId == static_cast<int>(RewardVideoId::eDailyChangeRetry)) {
    if (!IsCanRevivalChallenge()) return;
    ++challengeRevivalTimes;
  }
  if (!hasLoading) {
    ShowRewardAd(rewardId);
    return;
  }
  IServiceWindows* windows = IServiceWindows::Get();
  IUIFormLoading* loading = windows ? windows->PopUpLoading() : nullptr;
  if (!loading) return;
  // The callback runs later, so it copies the id and looks the instance up again instead of
  // holding this.
  loading->SetEndCallBack([rewardId] {
    if (ADsLogic* ads = GetInstance()) ads->ShowRewardAd(rewardId);
  });
}

void ADsLogic::ResetTimes() {
  normalRevivalTimes = 0;
  challengeRevivalTimes = 0;
}

void ADsLogic::HandleAdEvent(AdEventType type, int rewardId, const std::string&, int adKind) {
  // Static so that it can be subscribed as a plain function; an event that arrives when there is
  // no instance is dropped.
  if (ADsLogic* ads = GetInstance()) ads->OnAdEvent(type, rewardId, adKind);
}

void ADsLogic::OnAdEvent(AdEventType type, int rewardId, int adKind) {
  if (adKind == kInterstitial) {
    // For interstitials only the close matters: it counts as a completed view in the analytics and
    // in the player record.
    if (type != AdEventType::FullAdClosed) return;
    CollectData::TrackInterVideo(VideoState::eSuccess, CurInterVideoType);
    if (UserManager* record = Record()) record->FullCount(1);
    return;
  }
  if (adKind != kRewardedVideo) return;
  switch (type) {
    case AdEventType::RewardAdShowFailed:
      // A video that cannot be shown brings up the no-network tip and grants nothing. A revival
      // attempt already counted is not given back.
      if (IServiceWindows* windows = IServiceWindows::Get())
        if (IUIFormTips* tips = windows->PopUpTips()) tips->SetTipsType(IUIFormTips::TipsType::Nowifi);
      break;
    case AdEventType::RewardAdShowFinished: OnRewardFinished(rewardId); break;
    case AdEventType::RewardAdShown: OnRewardShown(); break;
    default: break;
  }
}

// Uses the id carried by the event, not oldRewardId. Apart from the challenge unlock, a reward is
// only reported and broadcast here, so acting on it is left to the listeners of its refresh event.
void ADsLogic::OnRewardFinished(int rewardId) {
  const RewardEffect* effect = EffectOf(rewardId);
  if (!effect) return;
  CollectData::TrackRewardAd(effect->videoType, "success");
  CollectData::TrackRewardVideo(VideoState::eSuccess, rewardId);
  // Comes before the broadcast, so that listeners refreshing the challenge screen find the level
  // already unlocked.
  if (rewardId == static_cast<int>(RewardVideoId::eDailyChangePlay)) UnlockChallengeLevel(true);
  UI_Base_EventName::Broadcast(effect->refreshEvent);
}

void ADsLogic::OnRewardShown() {
  if (!EffectOf(oldRewardId)) return;
  CollectData::TrackRewardVideo(VideoState::eAdShow, oldRewardId);
  if (oldRewardId == static_cast<int>(RewardVideoId::eDailyChangePlay)) {
    // Showing the video does not earn the level yet: the data is saved without adding it, and the
    // screen is refreshed. The unlock waits for OnRewardFinished.
    UnlockChallengeLevel(false);
    UI_Base_EventName::Broadcast(UI_Base_EventName::RefreshChallengePlay);
  }
}

}  // namespace qb
