#pragma once
#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/sdk/DesktopSdkStore.h"
#include "engine/sdk/SdkBackend.h"

namespace engine {

class AdStandIn;
class BannerStandIn;
class PurchaseStandIn;

// The platform SDK simulated on the desktop, deterministic and configurable, so every path of
// the game runs here. It answers the game's calls with the SDK's own callback texts, posted to
// the object "VantSdkListener":
// - rewarded video: "onVideoAdShow" tag, "onReceiveReward" "0|id|tag" (or "1|id" when it
//   fails), "onVideoAdClosed" tag; interstitial: "onAdShow" "1|tag", "onFullAdClosed" tag;
// - purchases: exactly one of "onPaymentSuccess", "onPaymentCanceled", "onPaymentFail" with the
//   billing id per purchase;
// - games-account sign-in and the cloud document store, a social profile, remote-configuration
//   strings, the device's configuration strings, and analytics written to a log.
// Interactive (a window), ads, the store and the banner show stand-ins and wait for the player;
// otherwise every answer comes on the next frames, one message a frame. Outcomes come from the
// settings ("sdk.*", read at each call) unless a test has queued the next ones. Every call is
// recorded with its arguments (the latest kMaxRecordedCalls).
class DesktopSdk final : public SdkBackend {
 public:
  struct Options {
    bool interactive = false;
  };
  enum class PayOutcome { Success, Cancel, Fail };

  static constexpr const char* kListenerObject = "VantSdkListener";
  static constexpr const char* kRewardTag = "reward";
  static constexpr size_t kMaxRecordedCalls = 10000;

  explicit DesktopSdk(Options options);
  DesktopSdk() : DesktopSdk(Options{}) {}
  ~DesktopSdk() override;

  SdkReply Call(std::string_view method, const SdkArgs& args) override;
  void Tick() override;

  // Scripting: the outcomes of the next purchases and rewarded videos, before the settings. A
  // queued purchase outcome answers at once, without the dialog.
  void QueuePayOutcome(PayOutcome outcome) { payOutcomes_.push_back(outcome); }
  void QueueRewardOutcome(bool rewarded) { rewardOutcomes_.push_back(rewarded); }
  // Posts a callback to the listener as the SDK would.
  static void Inject(std::string message, std::string payload);

  const std::deque<SdkCall>& calls() const { return calls_; }
  std::vector<SdkCall> CallsTo(std::string_view method) const;

  // What is on screen now (interactive).
  AdStandIn* adStandIn() const { return ad_ ? ad_->view.Get() : nullptr; }
  PurchaseStandIn* purchaseStandIn() const { return purchase_ ? purchase_->view.Get() : nullptr; }
  BannerStandIn* bannerStandIn() const { return banner_.Get(); }
  bool bannerShown() const { return bannerShown_; }

 private:
  // When a message of an ad waits for the player (interactive).
  enum class Gate { Now, CountdownEnd, Close };
  struct AdStep {
    Gate gate;
    std::string message, payload;
  };
  struct AdSession {
    std::vector<AdStep> steps;
    size_t next = 0;
    Handle<AdStandIn> view;
  };
  struct Purchase {
    int billingId = 0;
    Handle<PurchaseStandIn> view;
  };
  using Method = SdkReply (DesktopSdk::*)(const SdkArgs&);

  static void Post(std::string message, std::string payload);
  void Record(std::string_view method, const SdkArgs& args);

  SdkReply Lifecycle(const SdkArgs&) { return {}; }
  SdkReply IsNetworkConnected(const SdkArgs&);
  SdkReply Pay(const SdkArgs& args);
  SdkReply Me(const SdkArgs&);
  SdkReply GetConfig(const SdkArgs& args);
  SdkReply TrackEvent(const SdkArgs& args);
  SdkReply ShowFullAd(const SdkArgs& args);
  SdkReply ShowRewardAd(const SdkArgs& args);
  SdkReply HasRewardAd(const SdkArgs&);
  SdkReply ShowBanner(const SdkArgs& args);
  SdkReply CloseBanner(const SdkArgs&);
  SdkReply IsLogin(const SdkArgs&) { return socialSignedIn_; }
  SdkReply Logout(const SdkArgs&);
  SdkReply IsGoogleLogin(const SdkArgs&) { return googleSignedIn_; }
  SdkReply LoginGoogle(const SdkArgs&);
  SdkReply LogoutGoogle(const SdkArgs&);
  SdkReply InitFirestore(const SdkArgs& args);
  SdkReply ReadFirestore(const SdkArgs& args);
  SdkReply SetFirestore(const SdkArgs& args);
  SdkReply GetRemoteConfigString(const SdkArgs& args);

  void StartAd(bool rewarded, std::vector<AdStep> steps, bool fails);
  void AdvanceAd();
  void AdvancePurchase();
  void AnswerPurchase(int billingId, PayOutcome outcome);
  PayOutcome NextPayOutcome();

  Options options_;
  std::string_view method_;  // the call being answered, for argument errors
  DesktopSdkStore store_;
  std::deque<SdkCall> calls_;
  std::deque<PayOutcome> payOutcomes_;
  std::deque<bool> rewardOutcomes_;
  std::optional<AdSession> ad_;
  std::optional<Purchase> purchase_;
  Handle<BannerStandIn> banner_;
  bool bannerShown_ = false;
  bool socialSignedIn_ = false;
  bool googleSignedIn_ = false;
};

}  // namespace engine
