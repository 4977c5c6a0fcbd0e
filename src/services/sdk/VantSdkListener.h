#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/sdk/MessageReceiver.h"
#include "services/sdk/SdkEvent.h"
#include "services/sdk/VantSdk.h"

namespace qb {

// The receiver of the platform SDK's callbacks, on the persistent object "VantSdkListener"
// (the name the SDK addresses). Each message is parsed into its typed static event; the game's
// services subscribe to the events they need. A message whose event has no subscriber does
// nothing, except payment successes, which wait in a queue for CompletedLoadPayData. A payload
// that does not parse where a number is needed raises nothing (logged). The receiver also
// forwards the application's lifecycle to the SDK.
class VantSdkListener : public engine::Component, public engine::MessageReceiver {
 public:
  using PaymentResult = VantSdk::PaymentResult;
  using SnsEventType = VantSdk::SnsEventType;
  using GoogleEventType = VantSdk::GoogleEventType;
  using AdEventType = VantSdk::AdEventType;
  using NetworkStatus = VantSdk::NetworkStatus;

  static constexpr const char* kObjectName = "VantSdkListener";

  // The receiver: the recorded one, else one found in the loaded scenes, else a new persistent
  // object "VantSdkListener" with it; none without a running engine.
  static VantSdkListener* Instance();
  // Replays the queued payment successes to the subscribers; with none subscribed to
  // OnPaymentEvent it does nothing.
  static void CompletedLoadPayData();
  static void ClearOnAdEvent() { OnAdEvent.Clear(); }
  // Handles one message as delivered to the receiver.
  static void Handle(std::string_view message, std::string_view payload);
  // For tests: no subscribers, empty queues and no recorded receiver.
  static void ResetForTests();

  void OnMessage(std::string_view message, std::string_view payload) override { Handle(message, payload); }

  // Payment successes that came while nothing was subscribed (raw payloads); none until needed.
  static inline std::optional<std::vector<std::string>> LastPaySuccessData;
  static inline std::optional<std::vector<std::string>> LastPayWithLoadSuccessData;

  static inline SdkEvent<PaymentResult, int> OnPaymentEvent;
  static inline SdkEvent<PaymentResult, int, std::string> OnPaymentWithPayloadEvent;
  static inline SdkEvent<std::string> OnStoreLoaded, OnReceivePaymentsPrice, OnReceiveServerExtra,
      OnReceiveNotificationData, OnChatMessage, OnSavedGameRead, OnSaveGameSuccess, OnPaymentData, OnShareSuccess,
      OnInAppMessageDisplayed, OnInAppMessageEvent, OnCloudFunctionResult, OnCloudFunctionFailed, OnFirestoreReadData,
      OnFirestoreReadFail, OnFirestoreUpdateSuccess, OnFirestoreUpdateFail, OnFirestoreConnected,
      OnFirestoreConnectError, OnFirestoreLinkError, OnFirestoreMergeSuccess, OnFirestoreMergeFail,
      OnFirestoreSetSuccess, OnFirestoreSetFail, OnFirestoreSnapshot;
  static inline SdkEvent<NetworkStatus> OnNetworkChangedEvent;
  static inline SdkEvent<SnsEventType, int> OnSNSEvent;
  // (success, tag, path)
  static inline SdkEvent<bool, int, std::string> OnCacheUrlResult;
  // (isSubmit, success, tag, data)
  static inline SdkEvent<bool, bool, std::string, std::string> OnLeaderBoardEvent;
  // (code, success, data)
  static inline SdkEvent<int, bool, std::string> OnReceiveServerResult;
  // (type, rewardId, tag, adKind): adKind 1 interstitial, 2 rewarded video, 3 banner, -1 other
  static inline SdkEvent<AdEventType, int, std::string, int> OnAdEvent;
  static inline SdkEvent<> OnResumeAdEvent;
  static inline SdkEvent<GoogleEventType> OnSilentLoginGoogleEvent, OnLogoutGoogleEvent;
  static inline SdkEvent<GoogleEventType, std::string> OnLoginGoogleEvent, OnUpdateLeaderBoardEvent,
      OnUpdateAchievementEvent;

 protected:
  // The receiver is made before the SDK is bound; in its first frame the SDK hears onStart,
  // after onCreate.
  void Start() override { VantSdk::Instance().OnStart(); }
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;
};

}  // namespace qb
