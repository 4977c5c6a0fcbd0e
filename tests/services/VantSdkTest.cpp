/*
 * Exercises the SDK facade unbound, bound and with a backend that is missing or throws. Calls go
 * from the shared VantSdk instance through the bridge to a fake that records each as a line such
 * as "pay(7)", and the tests compare those lines. Replies are chosen beforehand by storing a value
 * under the method's name in the fake's answers. Operations reach the backend only once the facade
 * is bound, so tests that expect calls run Bind or Init first.
 */
#include "services/sdk/VantSdk.h"

#include <gmock/gmock.h>

#include <functional>

#include "ServicesSdkFixture.h"
#include "engine/core/Engine.h"

using qb::VantSdk;
using qb::VantSdkListener;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Platform = VantSdk::EventPlatform;

namespace {
class VantSdkTest : public servicestest::ServicesSdkTest {
 protected:
  VantSdk& sdk() { return VantSdk::Instance(); }
};
}  // namespace

// The defaults are not uniform: an unbound facade reports the network as connected, while the ad
// and login queries answer false and the strings are empty. The calls without a result must be
// silent as well, hence the check for an empty call list.
TEST_F(VantSdkTest, UnboundEveryOperationAnswersItsDefaultAndNothingReachesTheSdk) {
  EXPECT_FALSE(sdk().IsBound());
  EXPECT_TRUE(sdk().IsNetworkConnected());
  EXPECT_FALSE(sdk().HasRewardAd());
  EXPECT_FALSE(sdk().IsLogin());
  EXPECT_FALSE(sdk().IsGoogleLogin());
  EXPECT_EQ(sdk().GetConfig(11), "");
  EXPECT_EQ(sdk().Me(), "");
  EXPECT_EQ(sdk().GetRemoteConfigString("inter_shown", ""), "");
  sdk().Pay(7);
  sdk().ShowRewardAd(0);
  sdk().ShowBanner(4);
  sdk().TrackEvent(Platform::Clickhouse, "app_open", "");
  EXPECT_TRUE(fake->calls.empty());
}

// Init handles the failure itself: it logs the message and returns normally, and later queries
// keep giving the unbound defaults.
TEST_F(VantSdkTest, AnInitErrorIsLoggedAndLeavesTheBridgeUnbound) {
  engine::SdkBridge::Reset();  // a device without the SDK
  sdk().Init();
  EXPECT_FALSE(sdk().IsBound());
  EXPECT_TRUE(Logged("VantSdk Init Error:::\nthis device has no platform SDK"));
  EXPECT_FALSE(sdk().HasRewardAd());
  EXPECT_EQ(sdk().GetConfig(11), "");
}

TEST_F(VantSdkTest, InitEnablesTheReceiverBindsOnceAndTheSdkHearsOnCreateThenOnStart) {
  // Disabled beforehand so that the enabled check below can pass only if Init turns the receiver
  // back on.
  VantSdkListener::Instance()->SetEnabled(false);
  sdk().Init();
  sdk().Init();
  EXPECT_TRUE(VantSdkListener::Instance()->enabled());
  EXPECT_THAT(fake->CallLines(), ElementsAre("onCreate()"));
  // onStart is not sent by Init but follows with the next engine step, which is why the earlier
  // check sees onCreate alone.
  engine().Step();
  EXPECT_THAT(fake->CallLines(), ElementsAre("onCreate()", "onStart()"));
}

TEST_F(VantSdkTest, TheApplicationsLifecycleReachesTheSdk) {
  sdk().Init();
  engine().Step();
  // Drops the onCreate and onStart lines of the startup, leaving only what the signals below
  // cause.
  fake->calls.clear();
  engine().SendApplicationPause(true);
  engine().SendApplicationPause(false);
  engine().SendApplicationFocus(false);
  engine().SendApplicationFocus(true);
  engine().Quit();
  // Five signals yield four lines, so the mapping is not one to one. The exact match also fails if
  // a signal begins to make an extra call.
  EXPECT_THAT(fake->CallLines(), ElementsAre("onPause()", "onResume()", "onStop()", "onDestroy()"));
}

TEST_F(VantSdkTest, TrackEventMakesOneCallPerPlatformInAFixedOrder) {
  Bind();
  struct Case {
    Platform platforms;
    std::string data;
    std::vector<std::string> calls;
  };
  // The order of the calls is fixed by the facade, not by how the flags are combined: Conversion,
  // Facebook and Appsflyer come out as Appsflyer, Facebook, Conversion. Empty data is sent as
  // "default,default".
  const std::vector<Case> cases{
      {Platform::Clickhouse | Platform::Firebase, "",
       {"trackEventToZel(c, default,default)", "trackEventToFirebase(c, default,default)"}},
      {Platform::Conversion | Platform::Facebook | Platform::Appsflyer, "k,v",
       {"trackEventToAppsflyer(c, k,v)", "trackEventToFacebook(c, k,v)", "trackEventToConversion(c, k,v)"}},
      {Platform::Conversion, "", {"trackEventToConversion(c, default,default)"}},
  };
  for (const Case& c : cases) {
    fake->calls.clear();
    sdk().TrackEvent(c.platforms, "c", c.data);
    EXPECT_THAT(fake->CallLines(), ElementsAreArray(c.calls));
  }
}

TEST_F(VantSdkTest, OperationsCallTheirMethodWithTheirArgumentsAndReturnTheSdksAnswer) {
  Bind();
  struct Case {
    std::function<void(VantSdk&)> call;
    // An empty line means that the operation must not call the SDK at all, as with Toast.
    std::string line;
  };
  const std::vector<Case> cases{
      {[](VantSdk& s) { s.Pay(7); }, "pay(7)"},
      {[](VantSdk& s) { s.Rate(); }, "rate()"},
      {[](VantSdk& s) { s.CloseBanner(); }, "closeBanner()"},
      {[](VantSdk& s) { s.ShowFullAd("passlevel"); }, "showFullAd(passlevel)"},
      {[](VantSdk& s) { s.ShowBanner(4); }, "showBanner(4)"},
      {[](VantSdk& s) { s.ShowRewardAd(2); }, "showRewardAd(2)"},
      {[](VantSdk& s) { s.Logout(); }, "logout()"},
      {[](VantSdk& s) { s.OpenFacebook("page", "Quorbel"); }, "openFacebook(page, Quorbel)"},
      {[](VantSdk& s) { s.LoginGoogle(); }, "loginGoogle()"},
      {[](VantSdk& s) { s.LogoutGoogle(); }, "logoutGoogle()"},
      {[](VantSdk& s) { s.InitFirestoreAfterSignIn("play"); }, "initFirestoreAfterSignIn(play)"},
      {[](VantSdk& s) { s.ReadFirestore("userdata"); }, "readFirestore(userdata)"},
      {[](VantSdk& s) { s.SetFirestore("userdata", "{}"); }, "setFirestore(userdata, {})"},
      {[](VantSdk& s) { s.GetRemoteConfigString("inter_shown", "ignored"); }, "getRemoteConfigString(inter_shown)"},
      {[](VantSdk& s) { s.Toast("nothing"); }, ""},
  };
  for (const Case& c : cases) {
    fake->calls.clear();
    c.call(sdk());
    // Turns the expected line into a list of one or none, so that "no call" is not confused with a
    // call recorded as an empty string.
    EXPECT_THAT(fake->CallLines(), c.line.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.line});
  }
  EXPECT_TRUE(Logged("showBanner"));

  fake->answers["hasRewardAd"] = true;
  // False is the opposite of the unbound default, so the result proves that the reply was really
  // used.
  fake->answers["isNetworkConnected"] = false;
  fake->answers["getConfig"] = std::string("app");
  EXPECT_TRUE(sdk().HasRewardAd());
  EXPECT_FALSE(sdk().IsNetworkConnected());
  EXPECT_EQ(sdk().GetConfig(1), "app");
  EXPECT_EQ(fake->CallLines().back(), "getConfig(1)");
  // An answer of the wrong kind reads as the unbound default.
  fake->answers["isNetworkConnected"] = std::string("yes");
  // The stored string is not converted to a boolean. The result goes back to true, the default,
  // and not to the false answered earlier.
  EXPECT_TRUE(sdk().IsNetworkConnected());
  EXPECT_EQ(sdk().Me(), "");
}

TEST_F(VantSdkTest, ACallThatThrowsIsLoggedAndAnswersTheDefault) {
  // Throws for every method, so each call made through the facade takes its error path, including
  // the onCreate sent during Init.
  struct Throwing : engine::SdkBackend {
    engine::SdkReply Call(std::string_view, const engine::SdkArgs&) override { throw std::runtime_error("bridge down"); }
  };
  engine::SdkBridge::Install(std::make_unique<Throwing>());
  sdk().Init();  // onCreate throws after the binding: the bridge stays bound
  EXPECT_TRUE(sdk().IsBound());
  EXPECT_FALSE(sdk().HasRewardAd());
  // The log line joins the SDK method's name with the exception's text, which shows that the
  // exception was caught inside the facade.
  EXPECT_TRUE(Logged("hasRewardAd failed: bridge down"));
}
