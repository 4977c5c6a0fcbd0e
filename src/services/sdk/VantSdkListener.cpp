/*
 * Receives SDK messages as a name and a payload string and raises the matching static event.
 * Handle looks the name up first among the parsing handlers, then among the events that take the
 * text as it is. Payment successes without a subscriber are queued as raw text, and
 * CompletedLoadPayData later sends them through Handle again, so live and replayed messages take
 * the same path. The events and queues are static and shared by the whole program, while the
 * component itself only passes on messages and the application's lifecycle.
 */
#include "services/sdk/VantSdkListener.h"

#include <unordered_map>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "services/sdk/SdkPayload.h"

namespace qb {

namespace {
using L = VantSdkListener;
using PaymentResult = VantSdk::PaymentResult;
using AdEventType = VantSdk::AdEventType;
using GoogleEventType = VantSdk::GoogleEventType;
using SnsEventType = VantSdk::SnsEventType;
using Fields = std::vector<std::string_view>;

constexpr const char* kDefaultTag = "Default";
constexpr int kRewardedVideo = VantSdk::ADTYPE_VIDEO;
constexpr int kInterstitial = VantSdk::ADTYPE_INTERTITIAL;

// The receiver that Instance found or made last. Instance searches again whenever this handle
// yields null.
engine::Handle<VantSdkListener>& Recorded() {
  static engine::Handle<VantSdkListener> listener;
  return listener;
}

std::string Text(std::string_view text) { return std::string(text); }
std::string FirstOrDefault(std::string_view payload) {
  // Fields returns at least one field even for "", so front() is valid here.
  std::string_view first = SdkPayload::Fields(payload).front();
  return first.empty() ? kDefaultTag : Text(first);
}
// Sign-in results read "1" or nothing as a failure.
bool IsFailure(std::string_view result) { return result.empty() || result == "1"; }

// A number the message needs; none (and a log line) when the text is not one.
std::optional<int> Number(std::string_view message, std::string_view text) {
  // White space and a sign are accepted, as in " +7 ". An empty text counts as no number and is
  // logged too.
  std::optional<int> value = SdkPayload::Int(text);
  if (!value) engine::Log::Warning("VantSdkListener: {} needs a number, not \"{}\"", message, text);
  return value;
}
// A number that reads as 0 when it does not parse.
int NumberOrZero(std::string_view text) { return SdkPayload::Int(text).value_or(0); }

// Makes the vector on first use, so a queue that was never needed, or was just taken by Replay,
// holds no value.
std::vector<std::string>& Queue(std::optional<std::vector<std::string>>& queue) {
  if (!queue) queue.emplace();
  return *queue;
}

// ---- Payments.

void PaymentSuccess(std::string_view payload) {
  // The check comes before parsing, so a queued payload is still raw and is read as a number only
  // on replay. An empty payload is not queued. Once there is a subscriber nothing is queued, and
  // text that is no number is logged and dropped.
  if (!L::OnPaymentEvent.HasSubscribers()) {
    if (!payload.empty()) Queue(L::LastPaySuccessData).push_back(Text(payload));
    return;
  }
  if (auto id = Number("onPaymentSuccess", payload)) L::OnPaymentEvent.Invoke(PaymentResult::Success, *id);
}

// The same waiting rule as PaymentSuccess, with its own event and queue. "7|a|b" raises id 7 with
// payload "a|b", since only the first separator splits. With a subscriber present, a payload
// without a separator is dropped without a log line.
void PaymentSuccessWithPayload(std::string_view payload) {
  if (!L::OnPaymentWithPayloadEvent.HasSubscribers()) {
    if (!payload.empty()) Queue(L::LastPayWithLoadSuccessData).push_back(Text(payload));
    return;
  }
  Fields fields = SdkPayload::Fields(payload);
  if (fields.size() < 2) return;
  if (auto id = Number("onPaymentSuccessWithPayload", fields[0]))
    L::OnPaymentWithPayloadEvent.Invoke(PaymentResult::Success, *id, Text(SdkPayload::After(payload, 1)));
}

// A failed or cancelled purchase: both payment events, the second without a payload.
void PaymentEnded(PaymentResult result, std::string_view payload) {
  // Failures and cancellations are not queued: with no subscriber they are lost. One unreadable id
  // stops both events.
  auto id = Number("payment result", payload);
  if (!id) return;
  L::OnPaymentEvent.Invoke(result, *id);
  L::OnPaymentWithPayloadEvent.Invoke(result, *id, "");
}

// ---- Social network.

void SnsResult(std::string_view message, std::string_view payload, SnsEventType success, SnsEventType failure) {
  // Code 0 is success and any other number failure. The code itself is not passed on; the event's
  // second argument is 0 either way.
  if (auto code = Number(message, payload)) L::OnSNSEvent.Invoke(*code == 0 ? success : failure, 0);
}

// Unlike the other social results this number is a count, so 0 means failure here: "3" raises
// ChallengeSuccess with 3, "0" raises ChallengeFailed with 0.
void ChallengeResult(std::string_view payload) {
  if (auto count = Number("onReceiveChallengeResult", payload))
    L::OnSNSEvent.Invoke(*count > 0 ? SnsEventType::ChallengeSuccess : SnsEventType::ChallengeFailed, *count);
}

// ---- Server results.

// The two numbers that lead a "number|number|text" payload; none (logged) otherwise.
std::optional<std::pair<int, int>> LeadingNumbers(std::string_view message, std::string_view payload) {
  Fields fields = SdkPayload::Fields(payload);
  // More than three fields are fine: the text may hold separators itself, and the callers fetch it
  // whole with After(payload, 2).
  if (fields.size() < 3) {
    engine::Log::Warning("VantSdkListener: {} needs three fields, not \"{}\"", message, payload);
    return std::nullopt;
  }
  auto first = Number(message, fields[0]);
  auto second = Number(message, fields[1]);
  // Both numbers are read before this test, so two bad fields give two log lines.
  if (!first || !second) return std::nullopt;
  return std::pair{*first, *second};
}

// The second number is a flag where 0 means success: "200|0|a|b" raises code 200, true and "a|b".
// The text is passed on for failures as well.
void ServerResult(std::string_view payload) {
  if (auto codeAndFlag = LeadingNumbers("onServerResult", payload))
    L::OnReceiveServerResult.Invoke(codeAndFlag->first, codeAndFlag->second == 0, Text(SdkPayload::After(payload, 2)));
}

// The first number is the tag and the second the flag, but the event takes success first. "5|0|x"
// raises (true, 5, "x"), while "5|1|x" raises (false, 5, "") because a failure drops its text.
void CacheUrlResult(std::string_view payload) {
  auto tagAndFlag = LeadingNumbers("onCacheUrlResult", payload);
  if (!tagAndFlag) return;
  bool success = tagAndFlag->second == 0;
  L::OnCacheUrlResult.Invoke(success, tagAndFlag->first, success ? Text(SdkPayload::After(payload, 2)) : "");
}

// Only two states are told apart: "2" raises StatusReachable, not StatusReachableViaWiFi, and "-1"
// raises StatusNotReachable, not StatusUnknown.
void NetworkChanged(std::string_view payload) {
  if (auto number = Number("onNetworkChanged", payload))
    L::OnNetworkChangedEvent.Invoke(*number <= 0 ? VantSdk::NetworkStatus::StatusNotReachable
                                                 : VantSdk::NetworkStatus::StatusReachable);
}

// ---- Advertisements.

void ReceiveReward(std::string_view payload) {
  // The payload is "flag|rewardId|tag", with later parts optional and flag 0 meaning success.
  // "0|5|home" raises RewardAdShowFinished with id 5 and tag "home"; "1" raises RewardAdShowFailed
  // with id -1 and tag "Default".
  Fields fields = SdkPayload::Fields(payload);
  // An empty payload is a failed video.
  bool success = false;
  if (!fields[0].empty()) {
    auto flag = Number("onReceiveReward", fields[0]);
    if (!flag) return;
    success = *flag == 0;
  }
  int rewardId = -1;
  // A missing id becomes -1, but an id that is present and unreadable drops the whole message, so
  // "0|" raises nothing.
  if (fields.size() >= 2) {
    auto id = Number("onReceiveReward", fields[1]);
    if (!id) return;
    rewardId = *id;
  }
  // The default stands in only for a missing field: "0|5|" gives an empty tag.
  std::string tag = fields.size() >= 3 ? Text(fields[2]) : kDefaultTag;
  engine::Log::Info("**** onReceiveReward {}", payload);
  engine::Log::Info("**** onReceiveReward {}", success);
  L::OnAdEvent.Invoke(success ? AdEventType::RewardAdShowFinished : AdEventType::RewardAdShowFailed, rewardId, tag,
                      kRewardedVideo);
}

// These messages carry no reward id, so the event gets -1. The caller fixes the kind, and the
// payload's first field is the tag.
void AdClosedOrClicked(AdEventType type, int adKind, std::string_view payload) {
  L::OnAdEvent.Invoke(type, -1, FirstOrDefault(payload), adKind);
}

// "kind|tag" messages: the kind picks the event type.
void AdOfKind(std::string_view payload, AdEventType (*typeOf)(int kind), AdEventType fewerFields) {
  // With ShownType, "2|home" raises RewardAdShown with tag "home" and kind 2. Without a separator
  // the payload is ignored, even if it holds a kind, and the event gets the default tag and the
  // interstitial kind. Fields after the second are not used.
  Fields fields = SdkPayload::Fields(payload);
  if (fields.size() < 2) {
    L::OnAdEvent.Invoke(fewerFields, -1, kDefaultTag, kInterstitial);
    return;
  }
  // An unreadable kind becomes 0, which both ShownType and ClickedType map to FullAdClicked; the
  // event is still raised, with kind 0.
  int kind = NumberOrZero(fields[0]);
  L::OnAdEvent.Invoke(typeOf(kind), -1, Text(fields[1]), kind);
}

AdEventType ShownType(int kind) {
  if (kind == VantSdk::ADTYPE_INTERTITIAL) return AdEventType::FullAdShown;
  if (kind == VantSdk::ADTYPE_VIDEO) return AdEventType::RewardAdShown;
  // The range test relies on banner, icon and native being the consecutive values 3, 4 and 5. A
  // new kind numbered between or next to them needs a look here.
  if (kind >= VantSdk::ADTYPE_BANNER && kind <= VantSdk::ADTYPE_NATIVE) return AdEventType::AdShown;
  // Any other kind reads as a click, as the SDK's protocol has it.
  return AdEventType::FullAdClicked;
}

AdEventType ClickedType(int kind) {
  switch (kind) {
    case VantSdk::ADTYPE_VIDEO: return AdEventType::RewardAdClicked;
    case VantSdk::ADTYPE_BANNER: return AdEventType::BannerAdClicked;
    case VantSdk::ADTYPE_ICON: return AdEventType::IconAdClicked;
    case VantSdk::ADTYPE_NATIVE: return AdEventType::NativeAdClicked;
    // Interstitials arrive here together with unknown kinds, so the event's kind argument is what
    // tells them apart.
    default: return AdEventType::FullAdClicked;
  }
}

// The order is "tag|kind", the reverse of AdOfKind. "home|3" gives tag "home" and kind 3, "home"
// gives kind -1, and "home|x" gives kind 0. An empty payload gets the default tag, but "|3" keeps
// an empty one.
void AdLoaded(std::string_view payload) {
  Fields fields = SdkPayload::Fields(payload);
  std::string tag = payload.empty() ? kDefaultTag : Text(fields[0]);
  int kind = fields.size() < 2 ? -1 : NumberOrZero(fields[1]);
  L::OnAdEvent.Invoke(AdEventType::AdLoadCompleted, -1, tag, kind);
}

// ---- Games account.

void GoogleUpdate(SdkEvent<GoogleEventType, std::string>& event, GoogleEventType success, GoogleEventType failure,
                  std::string_view payload) {
  // The payload is "id|result", judged by IsFailure: "abc|0" raises the success type with "abc",
  // while "abc|1" and "abc|" raise the failure type, also with "abc". With no result field the id
  // is not passed on and "-1" takes its place.
  Fields fields = SdkPayload::Fields(payload);
  if (fields.size() < 2) {
    event.Invoke(failure, "-1");
    return;
  }
  event.Invoke(IsFailure(fields[1]) ? failure : success, Text(fields[0]));
}

void LoginGoogleSuccess(std::string_view payload) {
  engine::Log::Info("onLoginGoogleSuccess:::{}", payload);
  // The payload goes out whole, without splitting, so the subscribers get any separators in it.
  L::OnLoginGoogleEvent.Invoke(GoogleEventType::LoginSuccess, Text(payload));
}

void LoginGoogleFailure(std::string_view) {
  engine::Log::Info("onLoginGoogleFailure");
  L::OnLoginGoogleEvent.Invoke(GoogleEventType::LoginFailed, "");
}

using Handler = void (*)(std::string_view payload);

// Built on the first message and kept. The keys are views of string literals, which live as long
// as the program; a key made from a temporary string would dangle. The lambdas capture nothing, as
// they must to convert to the plain function pointer.
const std::unordered_map<std::string_view, Handler>& Handlers() {
  static const std::unordered_map<std::string_view, Handler> handlers{
      {"onPaymentSuccess", PaymentSuccess},
      {"onPaymentSuccessWithPayload", PaymentSuccessWithPayload},
      {"onPaymentFail", [](std::string_view p) { PaymentEnded(PaymentResult::Failed, p); }},
      {"onPaymentCanceled", [](std::string_view p) { PaymentEnded(PaymentResult::Cancel, p); }},
      {"onPaymentSystemError", [](std::string_view) { L::OnPaymentEvent.Invoke(PaymentResult::PaymentSystemError, -1); }},
      {"onPaymentSystemValid", [](std::string_view) { L::OnPaymentEvent.Invoke(PaymentResult::PaymentSystemValid, -1); }},
      {"onReceiveLoginResult",
       [](std::string_view p) { SnsResult("onReceiveLoginResult", p, SnsEventType::LoginSuccess, SnsEventType::LoginFailed); }},
      {"onReceiveInviteResult",
       [](std::string_view p) { SnsResult("onReceiveInviteResult", p, SnsEventType::InviteSuccess, SnsEventType::InviteFailed); }},
      {"onReceiveLikeResult",
       [](std::string_view p) { SnsResult("onReceiveLikeResult", p, SnsEventType::LikeSuccess, SnsEventType::LikeFailed); }},
      {"onReceiveChallengeResult", ChallengeResult},
      {"onSubmitSuccess", [](std::string_view p) { L::OnLeaderBoardEvent.Invoke(true, true, Text(p), ""); }},
      {"onSubmitFailure", [](std::string_view p) { L::OnLeaderBoardEvent.Invoke(true, false, Text(p), ""); }},
      {"onLoadSuccess",
       [](std::string_view p) {
         // "top|a|b" raises tag "top" with data "a|b". Without a separator the whole payload is
         // the tag and the data is empty.
         L::OnLeaderBoardEvent.Invoke(false, true, Text(SdkPayload::Fields(p).front()), Text(SdkPayload::After(p, 1)));
       }},
      {"onLoadFailure", [](std::string_view p) { L::OnLeaderBoardEvent.Invoke(false, false, Text(p), ""); }},
      {"onServerResult", ServerResult},
      {"onCacheUrlResult", CacheUrlResult},
      {"onNetworkChanged", NetworkChanged},
      {"onReceiveReward", ReceiveReward},
      {"onVideoAdShow", [](std::string_view p) { L::OnAdEvent.Invoke(AdEventType::RewardAdShown, -1, Text(p), kRewardedVideo); }},
      {"onVideoAdClosed", [](std::string_view p) { AdClosedOrClicked(AdEventType::RewardAdClosed, kRewardedVideo, p); }},
      {"onFullAdClosed", [](std::string_view p) { AdClosedOrClicked(AdEventType::FullAdClosed, kInterstitial, p); }},
      {"onFullAdClicked", [](std::string_view p) { AdClosedOrClicked(AdEventType::FullAdClicked, kInterstitial, p); }},
      {"onBannerAdClicked",
       [](std::string_view p) { AdClosedOrClicked(AdEventType::BannerAdClicked, VantSdk::ADTYPE_BANNER, p); }},
      {"onCrossAdClicked", [](std::string_view p) { AdClosedOrClicked(AdEventType::CrossAdClicked, VantSdk::ADTYPE_OTHER, p); }},
      {"onAdShow", [](std::string_view p) { AdOfKind(p, ShownType, AdEventType::FullAdShown); }},
      {"onAdClicked", [](std::string_view p) { AdOfKind(p, ClickedType, AdEventType::FullAdClicked); }},
      {"adLoaded", AdLoaded},
      {"onSilentLoginGoogle",
       [](std::string_view p) {
         // The text is compared and not parsed, so anything but "" and "1" counts as success, "0"
         // included.
         L::OnSilentLoginGoogleEvent.Invoke(IsFailure(p) ? GoogleEventType::SilentLoginFailed : GoogleEventType::SilentLoginSuccess);
       }},
      {"onLoginGoogleSuccess", LoginGoogleSuccess},
      {"onLoginGoogleFailure", LoginGoogleFailure},
      {"onLogoutGoogle",
       [](std::string_view p) {
         L::OnLogoutGoogleEvent.Invoke(IsFailure(p) ? GoogleEventType::LogoutFailed : GoogleEventType::LogoutSuccess);
       }},
      {"onUpdateLeaderBoard",
       [](std::string_view p) {
         GoogleUpdate(L::OnUpdateLeaderBoardEvent, GoogleEventType::UpdateLeaderBoardSuccess,
                      GoogleEventType::UpdateLeaderBoardFailed, p);
       }},
      {"onUpdateAchievement",
       [](std::string_view p) {
         GoogleUpdate(L::OnUpdateAchievementEvent, GoogleEventType::UpdateAchievementSuccess,
                      GoogleEventType::UpdateAchievementFailed, p);
       }},
      {"onSaveGameFailed", [](std::string_view p) { L::OnSavedGameRead.Invoke(Text(p)); }},
      {"OnResumeAd", [](std::string_view) { L::OnResumeAdEvent.Invoke(); }},
  };
  return handlers;
}

// The messages that pass their text to the event of the same name.
const std::unordered_map<std::string_view, SdkEvent<std::string>*>& TextEvents() {
  // The message and its event can differ in name: onReceiveBillPrices raises
  // OnReceivePaymentsPrice. ResetForTests walks this map too, so an event listed here needs no
  // Clear of its own there.
  static const std::unordered_map<std::string_view, SdkEvent<std::string>*> events{
      {"onStoreLoaded", &L::OnStoreLoaded},
      {"onReceiveBillPrices", &L::OnReceivePaymentsPrice},
      {"onReceiveServerExtra", &L::OnReceiveServerExtra},
      {"onReceiveNotificationData", &L::OnReceiveNotificationData},
      {"onChatMessage", &L::OnChatMessage},
      {"onFirestoreReadData", &L::OnFirestoreReadData},
      {"onFirestoreReadFail", &L::OnFirestoreReadFail},
      {"onFirestoreUpdateSuccess", &L::OnFirestoreUpdateSuccess},
      {"onFirestoreUpdateFail", &L::OnFirestoreUpdateFail},
      {"onFirestoreConnected", &L::OnFirestoreConnected},
      {"onFirestoreConnectError", &L::OnFirestoreConnectError},
      {"onFirestoreLinkError", &L::OnFirestoreLinkError},
      {"onFirestoreMergeSuccess", &L::OnFirestoreMergeSuccess},
      {"onFirestoreMergeFail", &L::OnFirestoreMergeFail},
      {"onFirestoreSetSuccess", &L::OnFirestoreSetSuccess},
      {"onFirestoreSetFail", &L::OnFirestoreSetFail},
      {"onFirestoreSnapshot", &L::OnFirestoreSnapshot},
      {"onShareSuccess", &L::OnShareSuccess},
      {"onInAppMessageDisplayed", &L::OnInAppMessageDisplayed},
      {"onInAppMessageEvent", &L::OnInAppMessageEvent},
      {"onCloudFunctionResult", &L::OnCloudFunctionResult},
      {"onCloudFunctionFailed", &L::OnCloudFunctionFailed},
      {"onPaymentData", &L::OnPaymentData},
      {"onSavedGameRead", &L::OnSavedGameRead},
      {"onSaveGameSuccess", &L::OnSaveGameSuccess},
  };
  return events;
}

// Handles the queued payloads in order, each as its message. The queue is taken first, so a
// success that a handler's unsubscribing sends back into it waits for the next replay.
void Replay(std::optional<std::vector<std::string>>& queue, std::string_view message) {
  std::optional<std::vector<std::string>> taken;
  taken.swap(queue);
  if (!taken) return;
  // The loop runs over the local list, so a push into the static queue cannot invalidate it. An
  // entry whose number does not parse is logged by its handler and does not return to the queue.
  for (const std::string& payload : *taken) VantSdkListener::Handle(message, payload);
}
}  // namespace

// Finding and making both record the result, so later calls return at the first line. The search
// comes before the creation so that a receiver already in a loaded scene is reused, not doubled.
VantSdkListener* VantSdkListener::Instance() {
  if (VantSdkListener* recorded = Recorded().Get()) return recorded;
  engine::Engine* engine = engine::Engine::Instance();
  // Nothing is recorded here, so a later call with an engine running still succeeds. Callers have
  // to allow for null, as VantSdk::Init does.
  if (!engine) {
    engine::Log::Error("VantSdkListener: no engine is running");
    return nullptr;
  }
  for (engine::Scene* scene : engine->loadedScenes())
    for (engine::GameObject* root : scene->roots())
      if (auto* found = root->GetComponentInChildren<VantSdkListener>(true)) return (Recorded() = found).Get();
  engine::GameObject* host = engine::GameObject::Create(kObjectName);
  engine::GameObject::DontDestroyOnLoad(host);
  return (Recorded() = host->AddComponent<VantSdkListener>()).Get();
}

// Handlers is searched first, so a name entered in both maps would never reach its text event. The
// handlers run inside this call, on the caller's thread, and get strings copied from the payload.
// An unknown name only logs a warning.
void VantSdkListener::Handle(std::string_view message, std::string_view payload) {
  engine::Log::Debug("---- VantSdkListener {} {}", message, payload);
  if (auto it = Handlers().find(message); it != Handlers().end()) {
    it->second(payload);
  } else if (auto text = TextEvents().find(message); text != TextEvents().end()) {
    text->second->Invoke(Text(payload));
  } else {
    engine::Log::Warning("VantSdkListener: no callback {}", message);
  }
}

void VantSdkListener::CompletedLoadPayData() {
  // Replaying without a subscriber would only put the payloads back in the queue. This test guards
  // both queues, so successes with a payload wait too while OnPaymentEvent has no subscriber, even
  // if their own event has one.
  if (!OnPaymentEvent.HasSubscribers()) return;
  Replay(LastPaySuccessData, "onPaymentSuccess");
  // Tested after the first replay, so a handler that subscribes to or leaves this event during
  // that replay is taken into account.
  if (OnPaymentWithPayloadEvent.HasSubscribers()) Replay(LastPayWithLoadSuccessData, "onPaymentSuccessWithPayload");
}

// Only the start of a pause is forwarded. The SDK's onResume comes from OnApplicationFocus, so the
// end of a pause sends nothing by itself.
void VantSdkListener::OnApplicationPause(bool paused) {
  if (paused) VantSdk::Instance().OnPause();
}

// Every gain of focus sends onResume, whether or not an onPause went before it. Losing focus sends
// nothing.
void VantSdkListener::OnApplicationFocus(bool focused) {
  if (focused) VantSdk::Instance().OnResume();
}

// The SDK hears onStop before onDestroy. Both need the bridge still bound, which is why
// VantSdk::RunScope must let go only after the engine has quit.
void VantSdkListener::OnApplicationQuit() {
  VantSdk::Instance().OnStop();
  VantSdk::Instance().OnDestroy();
}

void VantSdkListener::ResetForTests() {
  LastPaySuccessData.reset();
  LastPayWithLoadSuccessData.reset();
  // Covers the plain text events. The typed events are not in that map and are cleared one by one
  // below, so a new typed event needs its own line or its subscribers outlive the reset.
  for (const auto& [name, event] : TextEvents()) event->Clear();
  OnPaymentEvent.Clear();
  OnPaymentWithPayloadEvent.Clear();
  OnNetworkChangedEvent.Clear();
  OnSNSEvent.Clear();
  OnCacheUrlResult.Clear();
  OnLeaderBoardEvent.Clear();
  OnReceiveServerResult.Clear();
  OnAdEvent.Clear();
  OnResumeAdEvent.Clear();
  OnSilentLoginGoogleEvent.Clear();
  OnLogoutGoogleEvent.Clear();
  OnLoginGoogleEvent.Clear();
  OnUpdateLeaderBoardEvent.Clear();
  OnUpdateAchievementEvent.Clear();
  // Forgets the handle but does not destroy the component, so Instance may find the same receiver
  // again in a loaded scene.
  Recorded().Reset();
}

}  // namespace qb
