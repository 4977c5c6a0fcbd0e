#pragma once
#include <string>

#include "services/sdk/VantSdk.h"

namespace qb {

class IAnalyticsRecord;
struct LevelInfo;

// Every analytics event of the game: each operation builds a category and a flat,
// comma-separated data string and sends them through VantSdk::TrackEvent to one platform.
// The events that report the top level or purchase counters read them from the player record
// installed with SetRecord (none reads as zeros).
class CollectData {
 public:
  using EventPlatform = VantSdk::EventPlatform;

  enum class VideoState { eVideoShow = 0, eSuccess = 1, eBtnShow = 2, eUpLoading = 3, eClick = 4, eAdShow = 5 };
  enum class InterVideoType {
    eLevelWin = 0, eLevelLose = 1, eLevelRetry = 2, eLevelExit = 3,
    eChallengeRetry = 4, eChallengeExit = 5, eChallengeWin = 6, eChallengeLose = 7,
  };
  enum class ShowShopType { eAddCoins = 0, eRevival = 1, eProp1 = 2, eProp2 = 3, eProp3 = 4, eProp4 = 5 };

  static void SetRecord(const IAnalyticsRecord* record);

  static void TrackEvent(EventPlatform platform, const std::string& category, const std::string& data);
  static std::string GetOnOrOff(bool on) { return on ? "on" : "off"; }

  static void TrackAppOpen();
  static void TrackFirstOpen(const IAnalyticsRecord& record);
  static void TrackEnterGameTimes(int times);
  static void TrackSettingData(bool vibration, bool music, bool sound, bool notice);
  static void WinLv(int lv);
  static void TrackRepeatLv(int lv);
  static void TrackStartLevel(const LevelInfo& info);
  static void TrackShowSHopData(ShowShopType type);
  static void TrackPay(int payId);
  static void TrackCoins(const std::string& data, int coinsNum);
  static void TrackDailyTask(const std::string& data);
  static void TrackRateUs(bool isSetting, const std::string& button, int lv);
  static void TrackButtonFB(bool isShow);
  static void TrackGoogleLogin();
  static void TrackFastrace(const std::string& value);
  static void TrackDrill(const std::string& data);
  static void TrackNoAds(const std::string& data);
  static void TrackCardCollection(const std::string& data);
  static void TrackRank(const std::string& data);
  static void TrackRewardAd(const std::string& videoType, const std::string& videoMode);
  static void TrackInterVideo(VideoState state, InterVideoType type);
  static void TrackRewardVideo(VideoState state, int rewardId);
  static void NetworkTrack(const std::string& data);
};

}  // namespace qb
