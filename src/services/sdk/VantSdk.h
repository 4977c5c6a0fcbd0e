#pragma once
#include <string>
#include <string_view>

#include "engine/sdk/SdkCall.h"
#include "foundation/SingletonHideInHierarchy.h"

namespace qb {

// The bridge to the platform SDK (ads, payments, sign-in, cloud documents, remote
// configuration, analytics, rating): each operation calls one SDK method by name; answers
// come later as messages to VantSdkListener. Until Init binds the SDK (and for good when the
// device has none) every operation does nothing and answers its unbound default. One instance,
// made on first use; main thread only.
class VantSdk : public SingletonHideInHierarchy<VantSdk> {
 public:
  // Analytics platforms, as flags.
  enum class EventPlatform : int { Clickhouse = 1, Firebase = 2, Facebook = 4, Appsflyer = 8, Conversion = 16 };
  enum class PaymentResult { Success = 1, Failed = 2, Cancel = 3, PaymentSystemError = 4, PaymentSystemValid = 5 };
  enum class SnsEventType {
    LoginSuccess = 1, LoginFailed = 2, InviteSuccess = 3, InviteFailed = 4, ChallengeSuccess = 5, ChallengeFailed = 6,
    LikeSuccess = 7, LikeFailed = 8, ShareSuccess = 9, ShareFailed = 10, ShareCancel = 11,
  };
  enum class GoogleEventType {
    SilentLoginSuccess = 0, SilentLoginFailed = 1, LoginSuccess = 2, LoginFailed = 3, LogoutSuccess = 4, LogoutFailed = 5,
    UpdateLeaderBoardSuccess = 6, UpdateLeaderBoardFailed = 7, UpdateAchievementSuccess = 8, UpdateAchievementFailed = 9,
  };
  enum class AdEventType {
    FullAdLoadCompleted = 1, FullAdLoadFailed = 2, RewardAdLoadFailed = 3, RewardAdLoadCompleted = 4, RewardAdShown = 5,
    RewardAdShowFinished = 6, RewardAdShowFailed = 7, RewardAdClosed = 8, RewardAdClicked = 9, FullAdClosed = 10,
    FullAdShown = 11, FullAdClicked = 12, BannerAdClicked = 13, CrossAdClicked = 14, AdLoadCompleted = 15,
    AdLoadFailed = 16, AdShown = 17, AdClosed = 18, AdClicked = 19, IconAdClicked = 20, NativeAdClicked = 21,
  };
  enum class NetworkStatus {
    StatusUnknown = -1, StatusNotReachable = 0, StatusReachableViaWWAN = 1, StatusReachableViaWiFi = 2, StatusReachable = 3,
  };

  // Configuration ids of GetConfig; the game uses the app id, the version name and the uuid.
  static constexpr int CONFIG_KEY_APP_ID = 1, CONFIG_KEY_LEADER_BOARD_URL = 2, CONFIG_KEY_API_VERSION = 3,
                       CONFIG_KEY_SCREEN_WIDTH = 4, CONFIG_KEY_SCREEN_HEIGHT = 5, CONFIG_KEY_LANGUAGE = 6,
                       CONFIG_KEY_COUNTRY = 7, CONFIG_KEY_VERSION_CODE = 8, CONFIG_KEY_VERSION_NAME = 9,
                       CONFIG_KEY_PACKAGE_NAME = 10, CONFIG_KEY_UUID = 11;
  // Banner positions; the game shows its banner at the bottom middle.
  static constexpr int POS_BANNER_LEFT_TOP = 1, POS_BANNER_LEFT_BOTTOM = 2, POS_BANNER_MIDDLE_TOP = 3,
                       POS_BANNER_MIDDLE_BOTTOM = 4, POS_BANNER_MIDDLE_MIDDLE = 5, POS_BANNER_RIGHT_TOP = 6,
                       POS_BANNER_RIGHT_BOTTOM = 7, POS_BANNER_LEFT_MIDDLE = 8, POS_BANNER_RIGHT_MIDDLE = 9;
  // Ad kinds of the ad events.
  static constexpr int ADTYPE_OTHER = -1, ADTYPE_INTERTITIAL = 1, ADTYPE_VIDEO = 2, ADTYPE_BANNER = 3, ADTYPE_ICON = 4,
                       ADTYPE_NATIVE = 5;

  static VantSdk& Instance() { return *GetInstance(); }
  // Forgets the bridge when a run ends (and for tests): the next Instance is fresh and unbound.
  static void Reset() { ResetForTests(); }
  // One run's binding: when it goes (declared before the engine, after the engine has quit) the
  // platform SDK and the bridge are forgotten.
  struct RunScope {
    RunScope() = default;
    RunScope(const RunScope&) = delete;
    RunScope& operator=(const RunScope&) = delete;
    ~RunScope();
  };

  // Once, at start-up: enables the receiver (making it when missing), binds the SDK and
  // starts it ("onCreate"). An error is logged and leaves the bridge unbound.
  void Init();
  bool IsBound() const { return bound_; }

  void OnStart() { Send("onStart"); }
  void OnPause() { Send("onPause"); }
  void OnResume() { Send("onResume"); }
  void OnStop() { Send("onStop"); }
  void OnDestroy() { Send("onDestroy"); }

  // Unbound: online.
  bool IsNetworkConnected() { return CallBool("isNetworkConnected", {}, true); }
  // The result arrives as a payment callback with the same billing id.
  void Pay(int billingId) { Send("pay", {billingId}); }
  // The signed-in social profile as JSON text ({"id", "name", "picture"}); unbound "".
  std::string Me() { return CallString("me", {}); }
  std::string GetConfig(int configId) { return CallString("getConfig", {configId}); }
  void Rate() { Send("rate"); }
  // The SDK's toasts are not used: does nothing.
  void Toast(std::string_view) {}
  // One call per platform flag, in the order Clickhouse, Firebase, Appsflyer, Facebook,
  // Conversion, each with (category, data); an empty data string is sent as "default,default".
  void TrackEvent(EventPlatform platforms, const std::string& category, const std::string& data);
  void CloseBanner() { Send("closeBanner"); }
  void ShowFullAd(const std::string& tag) { Send("showFullAd", {tag}); }
  void ShowBanner(int pos);
  void ShowRewardAd(int rewardId) { Send("showRewardAd", {rewardId}); }
  // A rewarded video can be shown now; unbound false.
  bool HasRewardAd() { return CallBool("hasRewardAd", {}, false); }
  bool IsLogin() { return CallBool("isLogin", {}, false); }
  void Logout() { Send("logout"); }
  void OpenFacebook(const std::string& userId, const std::string& userName) { Send("openFacebook", {userId, userName}); }
  bool IsGoogleLogin() { return CallBool("isGoogleLogin", {}, false); }
  void LoginGoogle() { Send("loginGoogle"); }
  void LogoutGoogle() { Send("logoutGoogle"); }
  void InitFirestoreAfterSignIn(const std::string& provider) { Send("initFirestoreAfterSignIn", {provider}); }
  void ReadFirestore(const std::string& collectionName) { Send("readFirestore", {collectionName}); }
  void SetFirestore(const std::string& collectionName, const std::string& jsonData) {
    Send("setFirestore", {collectionName, jsonData});
  }
  // The SDK's JSON text for the key, "" when it has none; defaultValue is neither sent nor
  // returned.
  std::string GetRemoteConfigString(const std::string& remoteKey, const std::string& defaultValue);

 private:
  // The reply of a bound SDK; none when unbound or when the call threw (logged).
  engine::SdkReply Dispatch(std::string_view method, const engine::SdkArgs& args);
  void Send(std::string_view method, const engine::SdkArgs& args = {}) { Dispatch(method, args); }
  bool CallBool(std::string_view method, const engine::SdkArgs& args, bool unbound);
  std::string CallString(std::string_view method, const engine::SdkArgs& args);

  bool bound_ = false;
};

constexpr VantSdk::EventPlatform operator|(VantSdk::EventPlatform a, VantSdk::EventPlatform b) {
  return static_cast<VantSdk::EventPlatform>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(VantSdk::EventPlatform set, VantSdk::EventPlatform flag) {
  return (static_cast<int>(set) & static_cast<int>(flag)) != 0;
}

}  // namespace qb
