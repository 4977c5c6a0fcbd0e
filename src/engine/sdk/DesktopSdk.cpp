#include "engine/sdk/DesktopSdk.h"

#include <fmt/format.h>

#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "engine/sdk/AdStandIn.h"
#include "engine/sdk/BannerStandIn.h"
#include "engine/sdk/PurchaseStandIn.h"
#include "engine/sdk/SdkBridge.h"

namespace engine {

namespace {
// The simulator's settings and their defaults (README, "Simulated platform SDK").
bool NetworkConnected() { return Settings::Get("sdk.networkConnected", true); }
bool RewardAdReady() { return Settings::Get("sdk.rewardAdReady", true); }
// Just the exact text "fail" makes videos fail; any other value counts as a reward.
bool RewardAdFails() { return Settings::Get("sdk.rewardAdResult", "reward") == "fail"; }
float AdSeconds() { return Settings::Get("sdk.adSeconds", 3.0f); }
std::string PayResult() { return Settings::Get("sdk.payResult", "success"); }
bool GoogleLoginFails() { return Settings::Get("sdk.googleLoginResult", "success") == "fail"; }
std::string GoogleAccountId() { return Settings::Get("sdk.googleAccountId", "desktop-account"); }
nlohmann::json SocialProfile() {
  return Settings::Get("sdk.socialProfile", nlohmann::json{{"id", "desktop-player"},
                                                           {"name", "Player"},
                                                           {"picture", "https://example.invalid/avatar.png"}});
}
std::string AppId() { return Settings::Get("sdk.appId", "quorbel"); }
std::string VersionName() { return Settings::Get("sdk.versionName", "1.0.0"); }
std::string RemoteConfigFile() { return Settings::Get("sdk.remoteConfigFile", ""); }

// The configuration ids of "getConfig" the desktop answers.
constexpr int kConfigAppId = 1;
constexpr int kConfigVersionName = 9;
constexpr int kConfigUuid = 11;

// Strings are quoted and numbers are not, so the log tells 5 from "5": the arguments 5 and "a"
// read as 5, "a".
std::string Describe(const SdkArgs& args) {
  std::string text;
  for (const SdkArg& arg : args) {
    if (!text.empty()) text += ", ";
    text += std::holds_alternative<int>(arg) ? std::to_string(std::get<int>(arg)) : '"' + std::get<std::string>(arg) + '"';
  }
  return text;
}
}  // namespace

// The sign-in flags are read from the settings once, here. After that calls change them: logout
// clears the social flag, and the Google flag follows its login and logout.
DesktopSdk::DesktopSdk(Options options)
    : options_(options),
      socialSignedIn_(Settings::Get("sdk.socialSignedIn", false)),
      googleSignedIn_(Settings::Get("sdk.googleSignedIn", false)) {}

// DestroyImmediate is used because Close takes effect at the end of the frame, after this object
// is gone.
DesktopSdk::~DesktopSdk() {
  // Stand-ins still on screen go with the SDK that owns them (when the engine still runs).
  if (AdStandIn* view = adStandIn()) DestroyImmediate(view->gameObject());
  if (PurchaseStandIn* view = purchaseStandIn()) DestroyImmediate(view->gameObject());
  if (BannerStandIn* view = bannerStandIn()) DestroyImmediate(view->gameObject());
}

void DesktopSdk::Post(std::string message, std::string payload) {
  SdkBridge::Post(kListenerObject, std::move(message), std::move(payload));
}

void DesktopSdk::Inject(std::string message, std::string payload) { Post(std::move(message), std::move(payload)); }

void DesktopSdk::Record(std::string_view method, const SdkArgs& args) {
  // Dropping the oldest entry at the limit bounds the memory of a long run; calls() and CallsTo
  // then see the latest 10000.
  if (calls_.size() == kMaxRecordedCalls) calls_.pop_front();
  calls_.push_back({std::string(method), args});
}

// Returns copies, oldest first, so the result stays valid when later calls push entries out of the
// deque.
std::vector<SdkCall> DesktopSdk::CallsTo(std::string_view method) const {
  std::vector<SdkCall> found;
  for (const SdkCall& call : calls_)
    if (call.method == method) found.push_back(call);
  return found;
}

SdkReply DesktopSdk::Call(std::string_view method, const SdkArgs& args) {
  // Built at the first call. The keys are views of string literals, which live as long as the
  // program. Names that share a handler differ in the record, and the tracking calls also in the
  // method_ they log.
  static const std::unordered_map<std::string_view, Method> kMethods{
      {"onCreate", &DesktopSdk::Lifecycle},
      {"onStart", &DesktopSdk::Lifecycle},
      {"onPause", &DesktopSdk::Lifecycle},
      {"onResume", &DesktopSdk::Lifecycle},
      {"onStop", &DesktopSdk::Lifecycle},
      {"onDestroy", &DesktopSdk::Lifecycle},
      {"rate", &DesktopSdk::Lifecycle},
      {"openFacebook", &DesktopSdk::Lifecycle},
      {"isNetworkConnected", &DesktopSdk::IsNetworkConnected},
      {"pay", &DesktopSdk::Pay},
      {"me", &DesktopSdk::Me},
      {"getConfig", &DesktopSdk::GetConfig},
      {"trackEventToZel", &DesktopSdk::TrackEvent},
      {"trackEventToFirebase", &DesktopSdk::TrackEvent},
      {"trackEventToAppsflyer", &DesktopSdk::TrackEvent},
      {"trackEventToFacebook", &DesktopSdk::TrackEvent},
      {"trackEventToConversion", &DesktopSdk::TrackEvent},
      {"showFullAd", &DesktopSdk::ShowFullAd},
      {"showRewardAd", &DesktopSdk::ShowRewardAd},
      {"hasRewardAd", &DesktopSdk::HasRewardAd},
      {"showBanner", &DesktopSdk::ShowBanner},
      {"closeBanner", &DesktopSdk::CloseBanner},
      {"isLogin", &DesktopSdk::IsLogin},
      {"logout", &DesktopSdk::Logout},
      {"isGoogleLogin", &DesktopSdk::IsGoogleLogin},
      {"loginGoogle", &DesktopSdk::LoginGoogle},
      {"logoutGoogle", &DesktopSdk::LogoutGoogle},
      {"initFirestoreAfterSignIn", &DesktopSdk::InitFirestore},
      {"readFirestore", &DesktopSdk::ReadFirestore},
      {"setFirestore", &DesktopSdk::SetFirestore},
      {"getRemoteConfigString", &DesktopSdk::GetRemoteConfigString},
  };
  // Recording comes before the lookup, so a test also finds calls to unknown methods.
  Record(method, args);
  // The level is checked first to avoid building the argument text when debug logging is off.
  if (Log::Enabled(LogLevel::Debug)) Log::Debug("Desktop SDK: {}({})", method, Describe(args));
  auto it = kMethods.find(method);
  if (it == kMethods.end()) {
    Log::Warning("Desktop SDK: no method {}", method);
    return {};
  }
  // Handlers get the arguments alone, so the name reaches them through this member. It is a view
  // of the caller's text: use it during the call, not from Tick.
  method_ = method;
  return (this->*(it->second))(args);
}

// Arguments of the wrong kind or missing read as 0 or "", with a log line naming the call.
namespace {
int IntArg(std::string_view method, const SdkArgs& args, size_t index) {
  if (index < args.size() && std::holds_alternative<int>(args[index])) return std::get<int>(args[index]);
  // The log counts arguments from 1, so index 0 is reported as argument 1.
  Log::Warning("Desktop SDK: {} needs a number as argument {}", method, index + 1);
  return 0;
}
std::string StringArg(std::string_view method, const SdkArgs& args, size_t index) {
  if (index < args.size() && std::holds_alternative<std::string>(args[index])) return std::get<std::string>(args[index]);
  Log::Warning("Desktop SDK: {} needs a string as argument {}", method, index + 1);
  return "";
}
}  // namespace

SdkReply DesktopSdk::IsNetworkConnected(const SdkArgs&) { return NetworkConnected(); }

// The profile goes out as JSON text; signed out, the reply is an empty string, not an empty
// object.
SdkReply DesktopSdk::Me(const SdkArgs&) { return socialSignedIn_ ? SocialProfile().dump() : std::string(); }

SdkReply DesktopSdk::Logout(const SdkArgs&) {
  socialSignedIn_ = false;
  return {};
}

SdkReply DesktopSdk::GetConfig(const SdkArgs& args) {
  // A missing or non-numeric id reads as 0, which matches no case and so gives an empty string
  // after the warning.
  switch (IntArg(method_, args, 0)) {
    case kConfigAppId: return AppId();
    case kConfigVersionName: return VersionName();
    case kConfigUuid: return store_.DeviceUuid();
    default: return std::string();
  }
}

SdkReply DesktopSdk::TrackEvent(const SdkArgs& args) {
  // method_ goes into the log line, which keeps the tracking calls that share this handler apart.
  store_.AppendAnalytics(method_, StringArg(method_, args, 0), StringArg(method_, args, 1));
  return {};
}

// ---- Purchases: exactly one answer per purchase.

DesktopSdk::PayOutcome DesktopSdk::NextPayOutcome() {
  // Queued outcomes go first and are used up one by one. The setting applies once the queue is
  // empty, and an unknown value there counts as success after a warning.
  if (!payOutcomes_.empty()) {
    PayOutcome outcome = payOutcomes_.front();
    payOutcomes_.pop_front();
    return outcome;
  }
  std::string result = PayResult();
  if (result == "cancel") return PayOutcome::Cancel;
  if (result == "fail") return PayOutcome::Fail;
  if (result != "success") Log::Warning("Desktop SDK: sdk.payResult \"{}\" is not success, cancel or fail", result);
  return PayOutcome::Success;
}

void DesktopSdk::AnswerPurchase(int billingId, PayOutcome outcome) {
  // Indexed by the value of PayOutcome, so the order must match the enum: Success 0, Cancel 1,
  // Fail 2.
  static constexpr const char* kMessages[] = {"onPaymentSuccess", "onPaymentCanceled", "onPaymentFail"};
  Post(kMessages[static_cast<int>(outcome)], std::to_string(billingId));
}

SdkReply DesktopSdk::Pay(const SdkArgs& args) {
  int billingId = IntArg(method_, args, 0);
  // This test comes before the busy check: a queued outcome answers at once even while the dialog
  // for another purchase is open, and leaves that purchase alone.
  if (!payOutcomes_.empty() || !options_.interactive) {
    AnswerPurchase(billingId, NextPayOutcome());
  } else if (purchase_) {
    // The refused purchase gets its own failure, so it too has an answer, while the open one goes
    // on undisturbed.
    Log::Warning("Desktop SDK: the store is busy with billing id {}; billing id {} fails", purchase_->billingId, billingId);
    AnswerPurchase(billingId, PayOutcome::Fail);
  } else {
    purchase_ = Purchase{billingId, PurchaseStandIn::Show(billingId)};
  }
  return {};
}

void DesktopSdk::AdvancePurchase() {
  if (!purchase_) return;
  PurchaseStandIn* view = purchase_->view.Get();
  // A dialog destroyed from elsewhere leaves an empty handle. Taking that as a cancel ends the
  // purchase; otherwise it would block the store for good.
  PurchaseStandIn::Choice choice = view ? view->choice() : PurchaseStandIn::Choice::Cancel;
  if (choice == PurchaseStandIn::Choice::None) return;
  // The player decides in the window; a store set to fail fails the confirmed purchase.
  PayOutcome outcome = choice == PurchaseStandIn::Choice::Cancel ? PayOutcome::Cancel
                       : PayResult() == "fail"                   ? PayOutcome::Fail
                                                                 : PayOutcome::Success;
  AnswerPurchase(purchase_->billingId, outcome);
  if (view) view->Close();
  // From here on the next pay call can open a dialog; until now it would have failed as busy.
  purchase_.reset();
}

// ---- Advertisements.

void DesktopSdk::StartAd(bool rewarded, std::vector<AdStep> steps, bool fails) {
  // The steps must not be empty, since AdvanceAd reads the next step before it compares with their
  // number.
  ad_ = AdSession{std::move(steps), 0, nullptr};
  if (options_.interactive)
    ad_->view = AdStandIn::Show(rewarded ? AdStandIn::Kind::RewardedVideo : AdStandIn::Kind::Interstitial, AdSeconds(), fails);
  // Sends the opening message within the call itself, as a Now step is due with or without a view.
  // Tick brings the rest.
  AdvanceAd();
}

void DesktopSdk::AdvanceAd() {
  if (!ad_) return;
  AdStandIn* view = ad_->view.Get();
  auto due = [&](Gate gate) {
    // Without a view (headless, or the stand-in was taken away) every gate is open.
    if (!view) return true;
    // A Close gate implies the end of the countdown, because closeClicked stays false until then.
    return gate == Gate::Now || (gate == Gate::CountdownEnd && view->countdownDone()) || (gate == Gate::Close && view->closeClicked());
  };
  // Headless one message a frame; in a window every message whose moment has come.
  do {
    const AdStep& step = ad_->steps[ad_->next];
    if (!due(step.gate)) return;
    Post(step.message, step.payload);
    ++ad_->next;
  } while (options_.interactive && ad_->next < ad_->steps.size());
  // Reached with steps left just in headless runs. A rewarded video there posts its opening in
  // StartAd, the reward at the next Tick and the closing at the one after.
  if (ad_->next < ad_->steps.size()) return;
  if (view) view->Close();
  // Ending the session lets the next ad start and hasRewardAd answer true again.
  ad_.reset();
}

SdkReply DesktopSdk::ShowRewardAd(const SdkArgs& args) {
  int rewardId = IntArg(method_, args, 0);
  std::string failed = fmt::format("1|{}", rewardId);
  // A refusal still posts the failed reward, so the game gets an answer, but no show or close
  // message. It returns before the queue is read, so a queued outcome is kept for the next video.
  if (ad_ || !RewardAdReady()) {
    Log::Warning("Desktop SDK: no rewarded video can be shown now (reward id {})", rewardId);
    Post("onReceiveReward", failed);
    return {};
  }
  bool rewarded = !RewardAdFails();
  // A queued outcome replaces the setting for this video. For id 7 the text becomes "0|7|reward"
  // or, on failure, "1|7".
  if (!rewardOutcomes_.empty()) {
    rewarded = rewardOutcomes_.front();
    rewardOutcomes_.pop_front();
  }
  std::string reward = rewarded ? fmt::format("0|{}|{}", rewardId, kRewardTag) : failed;
  StartAd(true,
          {{Gate::Now, "onVideoAdShow", kRewardTag},
           {Gate::CountdownEnd, "onReceiveReward", reward},
           {Gate::Close, "onVideoAdClosed", kRewardTag}},
          !rewarded);
  return {};
}

SdkReply DesktopSdk::HasRewardAd(const SdkArgs&) { return RewardAdReady() && !ad_; }

SdkReply DesktopSdk::ShowFullAd(const SdkArgs& args) {
  std::string tag = StringArg(method_, args, 0);
  // Unlike a refused rewarded video, a refused interstitial posts nothing; the log line is its one
  // trace.
  if (ad_) {
    Log::Warning("Desktop SDK: an ad is on screen; the interstitial \"{}\" is not shown", tag);
    return {};
  }
  // Needs no countdown step, as the Close gate already includes it. The tag "level" gives
  // "1|level" at the start and "level" at the end.
  StartAd(false, {{Gate::Now, "onAdShow", "1|" + tag}, {Gate::Close, "onFullAdClosed", tag}}, false);
  return {};
}

SdkReply DesktopSdk::ShowBanner(const SdkArgs& args) {
  int position = IntArg(method_, args, 0);
  // Set before the headless return, so bannerShown() is right in runs without a window too.
  bannerShown_ = true;
  if (!options_.interactive) return {};
  // Closing the old strip first keeps banners from piling up when the game asks for a new
  // position.
  if (BannerStandIn* old = banner_.Get()) old->Close();
  banner_ = BannerStandIn::Show(position);
  return {};
}

SdkReply DesktopSdk::CloseBanner(const SdkArgs&) {
  bannerShown_ = false;
  if (BannerStandIn* view = banner_.Get()) view->Close();
  // Close destroys the object later in the frame; resetting the handle makes bannerStandIn()
  // return null right away.
  banner_.Reset();
  return {};
}

// ---- Games-account sign-in and the cloud document store.

SdkReply DesktopSdk::LoginGoogle(const SdkArgs&) {
  // A failed login leaves the flag as it was, so an account already signed in stays so.
  if (GoogleLoginFails()) {
    Post("onLoginGoogleFailure", "");
  } else {
    googleSignedIn_ = true;
    Post("onLoginGoogleSuccess", GoogleAccountId());
  }
  return {};
}

SdkReply DesktopSdk::LogoutGoogle(const SdkArgs&) {
  googleSignedIn_ = false;
  Post("onLogoutGoogle", "0");
  return {};
}

SdkReply DesktopSdk::InitFirestore(const SdkArgs& args) {
  Post("onFirestoreConnected", StringArg(method_, args, 0));
  return {};
}

SdkReply DesktopSdk::ReadFirestore(const SdkArgs& args) {
  std::string collection = StringArg(method_, args, 0);
  // A valid name without a document reads as "{}", so the failure callback means a bad name. On
  // success the listener can split at the first '|': collection names can't hold one, though the
  // JSON may.
  if (std::optional<std::string> document = store_.ReadDocument(collection))
    Post("onFirestoreReadData", collection + "|" + *document);
  else
    Post("onFirestoreReadFail", collection);
  return {};
}

SdkReply DesktopSdk::SetFirestore(const SdkArgs& args) {
  std::string collection = StringArg(method_, args, 0);
  bool stored = store_.WriteDocument(collection, StringArg(method_, args, 1));
  // A bad name, text that is not a JSON object and a failed write end in the same failure
  // callback; the log tells them apart.
  Post(stored ? "onFirestoreSetSuccess" : "onFirestoreSetFail", collection);
  return {};
}

SdkReply DesktopSdk::GetRemoteConfigString(const SdkArgs& args) {
  // The path is passed at every call so the store notices when the setting changes.
  return store_.RemoteConfigValue(RemoteConfigFile(), StringArg(method_, args, 0));
}

// Meant to run once a frame: without a window each call sends at most one ad message, so the calls
// set the pace of the answers.
void DesktopSdk::Tick() {
  AdvanceAd();
  AdvancePurchase();
}

}  // namespace engine
