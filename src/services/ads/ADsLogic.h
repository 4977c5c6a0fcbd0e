#pragma once
#include <string>

#include "foundation/Singleton.h"
#include "services/analytics/CollectData.h"
#include "services/sdk/SdkEvent.h"
#include "services/sdk/VantSdk.h"

namespace qb {

// Decides whether an interstitial, the banner or a rewarded video may be shown (by remote
// configuration and the player record), asks the SDK to show it, and turns the SDK's ad events
// into analytics, rewards and screen refreshes. One instance for the run.
class ADsLogic : public Singleton<ADsLogic> {
 public:
  enum class RewardVideoId { eRetry = 0, eDailyChangePlay = 1, eDailyChangeRetry = 2, eDailyTaskRefresh = 3 };
  using InterVideoType = CollectData::InterVideoType;

  // Subscribes the ad-event handler (once).
  void Init();
  // An interstitial with a placement tag, when the rules let one through.
  void ShowFullAd(InterVideoType type, const std::string& tag);
  // The banner, at most once per run.
  void ShowBanner(int pos);
  // Closes the banner; it is not requested again in this run.
  void CloseBanner();
  void ShowRewardAd(int rewardId);
  // A revival video counts against its limit when requested; with loading it is shown after
  // the loading pop-up's delay (not at all when the pop-up cannot open).
  void ShowRewardADWithLoading(int rewardId, bool hasLoading);
  bool IsCanRevivalNormal();
  bool IsCanRevivalChallenge();
  // A level starts: both revival counters to 0.
  void ResetTimes();

  int32_t NormalRevivalTimes() const { return normalRevivalTimes; }
  int32_t ChallengeRevivalTimes() const { return challengeRevivalTimes; }

 protected:
  void OnDestroy() override;

 private:
  using AdEventType = VantSdk::AdEventType;
  static void HandleAdEvent(AdEventType type, int rewardId, const std::string& tag, int adKind);
  void OnAdEvent(AdEventType type, int rewardId, int adKind);
  void OnRewardFinished(int rewardId);
  void OnRewardShown();
  // Ad removal or the first-purchase mark keeps every interstitial and the banner away.
  static bool IsAdFree();
  bool PassesInterstitialRule();
  static bool PassesBannerRule();

  int32_t normalRevivalTimes = 0;
  int32_t challengeRevivalTimes = 0;
  float fullAdShowTime = 0;
  bool hasShowBanner = false;
  InterVideoType CurInterVideoType = InterVideoType::eLevelWin;
  int32_t oldRewardId = -1;
  SdkEvent<AdEventType, int, std::string, int>::Token subscription_ = 0;
};

}  // namespace qb
