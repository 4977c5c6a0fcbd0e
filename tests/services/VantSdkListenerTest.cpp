/*
 * Feeds raw callback names and payload strings to the SDK listener and checks which typed events
 * come out. The table test subscribes a recorder to the events, calls Handle directly and compares
 * the rendered lines. The other tests cover purchases that arrive before a handler, the receiver
 * object that bridge messages reach, and the removal of ad handlers. Events and purchase queues
 * are static members of the listener, so a subscription or a queued payload lasts beyond the call
 * that made it, and Handle needs no instance in hand.
 */
#include "services/sdk/VantSdkListener.h"

#include <gmock/gmock.h>

#include "ServicesSdkFixture.h"
#include "engine/core/GameObject.h"

using qb::VantSdk;
using qb::VantSdkListener;
using servicestest::Event;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Ad = VantSdk::AdEventType;
using Google = VantSdk::GoogleEventType;
using Pay = VantSdk::PaymentResult;
using Sns = VantSdk::SnsEventType;
using Net = VantSdk::NetworkStatus;

namespace {
class VantSdkListenerTest : public servicestest::ServicesSdkTest {
 protected:
  // Subscribes to every event, writing what each raises into raised.
  void SubscribeAll() {
    using L = VantSdkListener;
    // Each handler below copies this closure, so the handlers stay usable after SubscribeAll
    // returns. The copies still hold the fixture's pointer, so none may run once the fixture is
    // gone.
    auto note = [this](std::string line) { raised.push_back(std::move(line)); };
    L::OnPaymentEvent.Add([=](Pay r, int id) { note(Event("OnPaymentEvent", r, id)); });
    L::OnPaymentWithPayloadEvent.Add([=](Pay r, int id, std::string p) { note(Event("OnPaymentWithPayloadEvent", r, id, p)); });
    // These events share one signature, a single string, so a table of names and event addresses
    // replaces seven separate subscriptions.
    std::vector<std::pair<const char*, qb::SdkEvent<std::string>*>> texts{
        {"OnStoreLoaded", &L::OnStoreLoaded}, {"OnReceivePaymentsPrice", &L::OnReceivePaymentsPrice},
        {"OnSavedGameRead", &L::OnSavedGameRead}, {"OnFirestoreReadData", &L::OnFirestoreReadData},
        {"OnFirestoreSetSuccess", &L::OnFirestoreSetSuccess}, {"OnFirestoreConnected", &L::OnFirestoreConnected},
        {"OnCloudFunctionFailed", &L::OnCloudFunctionFailed}};
    // The init capture gives every handler its own copy of the name. It also avoids capturing the
    // structured binding itself, which the standard permits only since C++20.
    for (auto [name, event] : texts) event->Add([=, name = std::string(name)](std::string t) { note(Event(name, t)); });
    L::OnNetworkChangedEvent.Add([=](Net s) { note(Event("OnNetworkChangedEvent", s)); });
    L::OnSNSEvent.Add([=](Sns t, int v) { note(Event("OnSNSEvent", t, v)); });
    // The handler takes the outcome first although the payload starts with the tag: "3|0|/p"
    // arrives as true, 3, "/p". With a status of 1 the path is delivered empty.
    L::OnCacheUrlResult.Add([=](bool ok, int tag, std::string path) { note(Event("OnCacheUrlResult", ok, tag, path)); });
    // One event serves both submitting and loading; the first flag tells them apart and the second
    // is the outcome. Data is filled only by a successful load, as in "t|d".
    L::OnLeaderBoardEvent.Add(
        [=](bool submit, bool ok, std::string tag, std::string data) { note(Event("OnLeaderBoardEvent", submit, ok, tag, data)); });
    L::OnReceiveServerResult.Add([=](int code, bool ok, std::string data) { note(Event("OnReceiveServerResult", code, ok, data)); });
    // The id is -1 for callbacks that carry none, and the tag falls back to "Default". The last
    // number goes with the ad type, for instance 1 for full ads, 2 for reward ads and 3 for
    // banners, and is -1 where the callback gives no kind.
    L::OnAdEvent.Add([=](Ad t, int id, std::string tag, int kind) { note(Event("OnAdEvent", t, id, tag, kind)); });
    L::OnResumeAdEvent.Add([=] { note("OnResumeAdEvent()"); });
    L::OnSilentLoginGoogleEvent.Add([=](Google t) { note(Event("OnSilentLoginGoogleEvent", t)); });
    L::OnLogoutGoogleEvent.Add([=](Google t) { note(Event("OnLogoutGoogleEvent", t)); });
    L::OnLoginGoogleEvent.Add([=](Google t, std::string d) { note(Event("OnLoginGoogleEvent", t, d)); });
    L::OnUpdateLeaderBoardEvent.Add([=](Google t, std::string d) { note(Event("OnUpdateLeaderBoardEvent", t, d)); });
    L::OnUpdateAchievementEvent.Add([=](Google t, std::string d) { note(Event("OnUpdateAchievementEvent", t, d)); });
  }

  // Events of different signatures are flattened to text so that one list can show both what was
  // raised and in which order.
  std::vector<std::string> raised;
};
}  // namespace

// Pins the payload grammar of the callbacks, including short, empty and malformed input. A status
// of "0" usually means success, but onReceiveChallengeResult is the reverse: "0" fails, while "3"
// succeeds and passes 3 on as the value.
TEST_F(VantSdkListenerTest, EveryCallbackIsParsedIntoItsTypedEvent) {
  SubscribeAll();
  struct Case {
    const char* message;
    const char* payload;
    // The complete list expected for the row. An empty list means the message must raise nothing,
    // and two entries mean that one callback raises two events, as onPaymentFail does.
    std::vector<std::string> raised;
  };
  // Fields are split at "|". For onReceiveReward, "0|2|t" gives success, id 2 and tag "t"; "1|2"
  // lacks a tag and gets "Default"; an empty payload becomes a failure with id -1; a fourth field
  // is ignored. A word where its status or id belongs drops the event. Kinds are more lenient:
  // adLoaded with "t|q" still raises, with kind 0. Field order differs by callback, since adLoaded
  // puts the tag first and onAdShow the kind. The text after the first separator of a purchase
  // payload stays whole, so "7|receipt|x" keeps "receipt|x".
  const std::vector<Case> cases{
      // Rewarded videos.
      {"onReceiveReward", "0|2|t", {Event("OnAdEvent", Ad::RewardAdShowFinished, 2, "t", 2)}},
      {"onReceiveReward", "1|2", {Event("OnAdEvent", Ad::RewardAdShowFailed, 2, "Default", 2)}},
      {"onReceiveReward", "", {Event("OnAdEvent", Ad::RewardAdShowFailed, -1, "Default", 2)}},
      {"onReceiveReward", "0|3|t|extra", {Event("OnAdEvent", Ad::RewardAdShowFinished, 3, "t", 2)}},
      {"onReceiveReward", "yes|2|t", {}},
      {"onReceiveReward", "0|two|t", {}},
      {"onVideoAdShow", "t", {Event("OnAdEvent", Ad::RewardAdShown, -1, "t", 2)}},
      {"onVideoAdClosed", "t|more", {Event("OnAdEvent", Ad::RewardAdClosed, -1, "t", 2)}},
      {"onVideoAdClosed", "", {Event("OnAdEvent", Ad::RewardAdClosed, -1, "Default", 2)}},
      // Other ads.
      {"onFullAdClosed", "passlevel", {Event("OnAdEvent", Ad::FullAdClosed, -1, "passlevel", 1)}},
      {"onFullAdClicked", "", {Event("OnAdEvent", Ad::FullAdClicked, -1, "Default", 1)}},
      {"onBannerAdClicked", "b", {Event("OnAdEvent", Ad::BannerAdClicked, -1, "b", 3)}},
      {"onCrossAdClicked", "c", {Event("OnAdEvent", Ad::CrossAdClicked, -1, "c", -1)}},
      {"onAdShow", "1|t", {Event("OnAdEvent", Ad::FullAdShown, -1, "t", 1)}},
      {"onAdShow", "2|t", {Event("OnAdEvent", Ad::RewardAdShown, -1, "t", 2)}},
      {"onAdShow", "4|t", {Event("OnAdEvent", Ad::AdShown, -1, "t", 4)}},
      {"onAdShow", "9|t", {Event("OnAdEvent", Ad::FullAdClicked, -1, "t", 9)}},
      {"onAdShow", "x|t", {Event("OnAdEvent", Ad::FullAdClicked, -1, "t", 0)}},
      {"onAdShow", "t", {Event("OnAdEvent", Ad::FullAdShown, -1, "Default", 1)}},
      {"onAdClicked", "3|b", {Event("OnAdEvent", Ad::BannerAdClicked, -1, "b", 3)}},
      {"onAdClicked", "5|n", {Event("OnAdEvent", Ad::NativeAdClicked, -1, "n", 5)}},
      {"onAdClicked", "t", {Event("OnAdEvent", Ad::FullAdClicked, -1, "Default", 1)}},
      {"adLoaded", "", {Event("OnAdEvent", Ad::AdLoadCompleted, -1, "Default", -1)}},
      {"adLoaded", "t|2", {Event("OnAdEvent", Ad::AdLoadCompleted, -1, "t", 2)}},
      {"adLoaded", "t|q", {Event("OnAdEvent", Ad::AdLoadCompleted, -1, "t", 0)}},
      {"OnResumeAd", "", {"OnResumeAdEvent()"}},
      // Network.
      {"onNetworkChanged", "2", {Event("OnNetworkChangedEvent", Net::StatusReachable)}},
      {"onNetworkChanged", "0", {Event("OnNetworkChangedEvent", Net::StatusNotReachable)}},
      {"onNetworkChanged", "-1", {Event("OnNetworkChangedEvent", Net::StatusNotReachable)}},
      {"onNetworkChanged", "wifi", {}},
      // Games account.
      {"onSilentLoginGoogle", "1", {Event("OnSilentLoginGoogleEvent", Google::SilentLoginFailed)}},
      {"onSilentLoginGoogle", "", {Event("OnSilentLoginGoogleEvent", Google::SilentLoginFailed)}},
      {"onSilentLoginGoogle", "0", {Event("OnSilentLoginGoogleEvent", Google::SilentLoginSuccess)}},
      {"onLoginGoogleSuccess", "acc", {Event("OnLoginGoogleEvent", Google::LoginSuccess, "acc")}},
      {"onLoginGoogleFailure", "", {Event("OnLoginGoogleEvent", Google::LoginFailed, "")}},
      {"onLogoutGoogle", "0", {Event("OnLogoutGoogleEvent", Google::LogoutSuccess)}},
      {"onLogoutGoogle", "1", {Event("OnLogoutGoogleEvent", Google::LogoutFailed)}},
      {"onUpdateLeaderBoard", "lb|0", {Event("OnUpdateLeaderBoardEvent", Google::UpdateLeaderBoardSuccess, "lb")}},
      {"onUpdateLeaderBoard", "lb|1", {Event("OnUpdateLeaderBoardEvent", Google::UpdateLeaderBoardFailed, "lb")}},
      {"onUpdateLeaderBoard", "lb", {Event("OnUpdateLeaderBoardEvent", Google::UpdateLeaderBoardFailed, "-1")}},
      {"onUpdateAchievement", "a|", {Event("OnUpdateAchievementEvent", Google::UpdateAchievementFailed, "a")}},
      // Payments.
      {"onPaymentSuccess", "7", {Event("OnPaymentEvent", Pay::Success, 7)}},
      {"onPaymentSuccess", "seven", {}},
      {"onPaymentSuccessWithPayload", "7|receipt|x", {Event("OnPaymentWithPayloadEvent", Pay::Success, 7, "receipt|x")}},
      {"onPaymentSuccessWithPayload", "7", {}},
      {"onPaymentFail", "7", {Event("OnPaymentEvent", Pay::Failed, 7), Event("OnPaymentWithPayloadEvent", Pay::Failed, 7, "")}},
      {"onPaymentCanceled", " 8 ", {Event("OnPaymentEvent", Pay::Cancel, 8), Event("OnPaymentWithPayloadEvent", Pay::Cancel, 8, "")}},
      {"onPaymentFail", "", {}},
      {"onPaymentSystemError", "x", {Event("OnPaymentEvent", Pay::PaymentSystemError, -1)}},
      {"onPaymentSystemValid", "", {Event("OnPaymentEvent", Pay::PaymentSystemValid, -1)}},
      {"onStoreLoaded", "s", {Event("OnStoreLoaded", "s")}},
      {"onReceiveBillPrices", "p", {Event("OnReceivePaymentsPrice", "p")}},
      // Social network.
      {"onReceiveLoginResult", "0", {Event("OnSNSEvent", Sns::LoginSuccess, 0)}},
      {"onReceiveLoginResult", "3", {Event("OnSNSEvent", Sns::LoginFailed, 0)}},
      {"onReceiveInviteResult", "0", {Event("OnSNSEvent", Sns::InviteSuccess, 0)}},
      {"onReceiveLikeResult", "1", {Event("OnSNSEvent", Sns::LikeFailed, 0)}},
      {"onReceiveChallengeResult", "3", {Event("OnSNSEvent", Sns::ChallengeSuccess, 3)}},
      {"onReceiveChallengeResult", "0", {Event("OnSNSEvent", Sns::ChallengeFailed, 0)}},
      // Leaderboards and servers.
      {"onSubmitSuccess", "t", {Event("OnLeaderBoardEvent", true, true, "t", "")}},
      {"onSubmitFailure", "t", {Event("OnLeaderBoardEvent", true, false, "t", "")}},
      {"onLoadSuccess", "t|d", {Event("OnLeaderBoardEvent", false, true, "t", "d")}},
      {"onLoadFailure", "t", {Event("OnLeaderBoardEvent", false, false, "t", "")}},
      {"onServerResult", "5|0|data", {Event("OnReceiveServerResult", 5, true, "data")}},
      {"onServerResult", "5|1", {}},
      {"onCacheUrlResult", "3|0|/p", {Event("OnCacheUrlResult", true, 3, "/p")}},
      {"onCacheUrlResult", "3|1|/p", {Event("OnCacheUrlResult", false, 3, "")}},
      // Documents and the rest.
      {"onFirestoreReadData", "userdata|{}", {Event("OnFirestoreReadData", "userdata|{}")}},
      {"onFirestoreSetSuccess", "userdata", {Event("OnFirestoreSetSuccess", "userdata")}},
      {"onFirestoreConnected", "", {Event("OnFirestoreConnected", "")}},
      {"onCloudFunctionFailed", "f", {Event("OnCloudFunctionFailed", "f")}},
      {"onSaveGameFailed", "x", {Event("OnSavedGameRead", "x")}},
      {"onNoSuchCallback", "x", {}},
  };
  for (const Case& c : cases) {
    // The subscriptions last for the whole loop and append to the same list, so without this a row
    // would also see the lines of the rows before it.
    raised.clear();
    // Calling Handle directly bypasses the bridge, and the check that follows relies on the events
    // being raised before it returns.
    VantSdkListener::Handle(c.message, c.payload);
    // The match covers count and order, so an unexpected extra event fails the row too. The
    // streamed text names the row, which the loop would otherwise hide.
    EXPECT_THAT(raised, ElementsAreArray(c.raised)) << c.message << " \"" << c.payload << "\"";
  }
  // Comes from the "yes|2|t" row: a payload dropped for a bad number still leaves a log line with
  // the callback's name and the offending text.
  EXPECT_TRUE(Logged("onReceiveReward needs a number, not \"yes\""));
}

// Purchases with and without a payload wait in separate queues that hold the raw strings, not
// parsed ids. The empty payload sent second is not queued, so only "7" is left in the first queue.
TEST_F(VantSdkListenerTest, ASuccessBeforeAnyPurchaseHandlerWaitsAndIsRaisedOnceByTheReplay) {
  VantSdkListener::Handle("onPaymentSuccess", "7");
  VantSdkListener::Handle("onPaymentSuccess", "");
  VantSdkListener::Handle("onPaymentSuccessWithPayload", "8|receipt");
  // Has to be an ASSERT, because the next line dereferences the queue and must not run when there
  // is none.
  ASSERT_TRUE(VantSdkListener::LastPaySuccessData);
  EXPECT_THAT(*VantSdkListener::LastPaySuccessData, ElementsAre("7"));
  EXPECT_THAT(*VantSdkListener::LastPayWithLoadSuccessData, ElementsAre("8|receipt"));

  VantSdkListener::CompletedLoadPayData();  // nobody listens yet: the queues stay
  EXPECT_THAT(*VantSdkListener::LastPaySuccessData, ElementsAre("7"));

  std::vector<std::string> got;
  VantSdkListener::OnPaymentEvent.Add([&](VantSdk::PaymentResult r, int id) { got.push_back(Event("pay", r, id)); });
  // The first call raises the waiting purchase and the second finds nothing left. A replay that
  // kept its queue would put a second line in got, which in a game would mean granting the
  // purchase twice.
  VantSdkListener::CompletedLoadPayData();
  VantSdkListener::CompletedLoadPayData();
  EXPECT_THAT(got, ElementsAre(Event("pay", VantSdk::PaymentResult::Success, 7)));
  // After the replay the queue itself is absent, not merely empty, so code that reads it has to
  // test it before dereferencing.
  EXPECT_FALSE(VantSdkListener::LastPaySuccessData);
  // The payload queue waits for its own subscriber.
  EXPECT_THAT(*VantSdkListener::LastPayWithLoadSuccessData, ElementsAre("8|receipt"));
}

TEST_F(VantSdkListenerTest, TheReceiverIsOnePersistentObjectThatTheSdksMessagesReach) {
  VantSdkListener* listener = VantSdkListener::Instance();
  ASSERT_NE(listener, nullptr);
  // Posted messages are addressed by object name, so this name has to match the first argument of
  // the Post calls below.
  EXPECT_EQ(listener->gameObject()->name(), "VantSdkListener");
  EXPECT_EQ(VantSdkListener::Instance(), listener);
  EXPECT_EQ(listener->gameObject()->scene(), engine().persistentScene());

  std::vector<std::string> got;
  VantSdkListener::OnNetworkChangedEvent.Add([&](VantSdk::NetworkStatus s) { got.push_back(Event("net", s)); });
  // The unreadable message goes first on purpose: it must raise nothing and must not keep the
  // valid one behind it from arriving.
  engine::SdkBridge::Post("VantSdkListener", "onNetworkChanged", "garbage");
  engine::SdkBridge::Post("VantSdkListener", "onNetworkChanged", "1");
  // Messages sent through the bridge are checked only after an engine step, unlike direct calls to
  // Handle.
  engine().Step();
  EXPECT_THAT(got, ElementsAre(Event("net", VantSdk::NetworkStatus::StatusReachable)));
}

// Instance adopts a component that already exists instead of creating a second receiver. The
// component is therefore placed before the first call to Instance in this test.
TEST_F(VantSdkListenerTest, AReceiverPlacedInASceneIsFoundAndKept) {
  auto* placed = engine::GameObject::Create("VantSdkListener")->AddComponent<VantSdkListener>();
  EXPECT_EQ(VantSdkListener::Instance(), placed);
}

// Two handlers are added so that a clear which removed just one of them would still be noticed,
// both by the counter and by HasSubscribers.
TEST_F(VantSdkListenerTest, ClearingTheAdEventRemovesEveryAdHandler) {
  int calls = 0;
  VantSdkListener::OnAdEvent.Add([&](VantSdk::AdEventType, int, std::string, int) { ++calls; });
  VantSdkListener::OnAdEvent.Add([&](VantSdk::AdEventType, int, std::string, int) { ++calls; });
  VantSdkListener::ClearOnAdEvent();
  VantSdkListener::Handle("onVideoAdShow", "t");
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(VantSdkListener::OnAdEvent.HasSubscribers());
}
