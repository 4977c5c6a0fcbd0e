/*
 * Drives the desktop SDK through its name-based Call entry, checking both the values returned at
 * once and the messages a listener receives on later frames. A test picks the behaviour with
 * settings or queued outcomes, makes its calls, then steps frames and compares one string per
 * frame, with messages of the same frame joined by "; ". What the SDK keeps on disk is checked in
 * a folder under the test's data folder. Settings have to be in place before the call they should
 * affect, and some of them before the SDK is installed.
 */
#include "engine/sdk/DesktopSdk.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "SdkFixture.h"
#include "engine/io/Settings.h"

using engine::DesktopSdk;
using engine::SdkArgs;
using engine::SdkReply;
using engine::Settings;
using enginetest::Inbox;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {
// The desktop SDK headless: every answer comes on the next frames, one message a frame.
class DesktopSdkTest : public enginetest::SdkTest {
 protected:
  void SetUp() override {
    SdkTest::SetUp();
    Install();
    inbox = MakeListener();
  }
  // Ownership moves into the bridge, so the raw pointer is taken before the move. Calling this
  // again in the middle of a test stands for a new run: the fresh instance takes its start state
  // from the settings and the data folder, and sdk points at it from then on.
  void Install() {
    auto made = std::make_unique<DesktopSdk>();
    sdk = made.get();
    engine::SdkBridge::Install(std::move(made));
  }
  SdkReply Call(std::string_view method, SdkArgs args = {}) { return sdk->Call(method, args); }
  // A reply of another kind makes std::get throw std::bad_variant_access, so a method that answers
  // with the wrong type fails the test and isn't read as an empty string. Bool works the same way.
  std::string String(std::string_view method, SdkArgs args = {}) { return std::get<std::string>(Call(method, std::move(args))); }
  bool Bool(std::string_view method) { return std::get<bool>(Call(method)); }
  // A file that can't be opened reads as an empty string, so a missing file shows up as a failed
  // comparison and not as an error here.
  static std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // The folder may not exist before the SDK has written anything, so it is made first. The stream
  // is a temporary that closes at the end of its statement, which puts the text on disk before the
  // next call reads it.
  static void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
  }
  std::filesystem::path SdkFolder() const { return dataDir / "DesktopSdk"; }

  DesktopSdk* sdk = nullptr;
  Inbox* inbox = nullptr;
};
}  // namespace

TEST_F(DesktopSdkTest, ARewardedVideoPlaysOutOverTheNextFramesAsConfigured) {
  // One run of the rewarded video: settings are applied first, then the queued outcomes. Each
  // entry of frames is what one stepped frame delivers, and "" stands for a frame without
  // messages.
  struct Case {
    const char* name;
    nlohmann::json settings;
    std::vector<bool> queued;
    std::vector<std::string> frames;
  };
  // In onReceiveReward the first number is 0 for a granted reward and 1 for none, and the second
  // is the argument given to showRewardAd, here 2. The third case sets "fail" but queues true, and
  // gets 0|2|reward: a queued outcome wins over the setting.
  const std::vector<Case> cases{
      {"rewarded", {}, {}, {"onVideoAdShow reward", "onReceiveReward 0|2|reward", "onVideoAdClosed reward", ""}},
      {"set to fail", {{"sdk.rewardAdResult", "fail"}}, {}, {"onVideoAdShow reward", "onReceiveReward 1|2", "onVideoAdClosed reward", ""}},
      {"a queued outcome first", {{"sdk.rewardAdResult", "fail"}}, {true}, {"onVideoAdShow reward", "onReceiveReward 0|2|reward", "onVideoAdClosed reward", ""}},
      {"no video ready", {{"sdk.rewardAdReady", false}}, {}, {"onReceiveReward 1|2", "", "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Empty braces give a null JSON value, whose items() yields nothing, so such a case runs on
    // the defaults.
    for (const auto& [key, value] : c.settings.items()) Settings::Set(key, value);
    for (bool rewarded : c.queued) sdk->QueueRewardOutcome(rewarded);
    // The std::string makes this compare text; two char pointers would compare addresses.
    EXPECT_EQ(Bool("hasRewardAd"), c.name != std::string("no video ready"));
    Call("showRewardAd", {2});
    EXPECT_THAT(Frames(inbox, 4), ElementsAreArray(c.frames));
    // The reset keeps one case's settings out of the next. It takes the data folder setting with
    // it, so that one is put back at once.
    Settings::Reset();
    Settings::Set("dataDir", dataDir.string());
  }
}

// While the full-screen ad is open, no rewarded video is offered. The refused request is still
// answered, with 1|0 in the first frame, whereas the second full-screen ad leaves no message at
// all. Once the close message has gone out, videos are available again.
TEST_F(DesktopSdkTest, OneAdAtATime) {
  Call("showFullAd", {std::string("passlevel")});
  EXPECT_FALSE(Bool("hasRewardAd"));
  Call("showRewardAd", {0});  // refused at once
  Call("showFullAd", {std::string("second")});  // not shown
  EXPECT_THAT(Frames(inbox, 3), ElementsAre("onAdShow 1|passlevel; onReceiveReward 1|0", "onFullAdClosed passlevel", ""));
  EXPECT_TRUE(Bool("hasRewardAd"));
}

// The outcome is fixed when pay is called, not when the answer is delivered: 7 still succeeds
// although the setting says "fail" by the time the frame runs. Purchase 10 succeeds under that
// same setting because of its queued outcome.
TEST_F(DesktopSdkTest, EveryPurchaseGetsExactlyOneAnswerWithItsBillingId) {
  Call("pay", {7});
  Settings::Set("sdk.payResult", "cancel");
  Call("pay", {8});
  Settings::Set("sdk.payResult", "fail");
  Call("pay", {9});
  sdk->QueuePayOutcome(DesktopSdk::PayOutcome::Success);
  Call("pay", {10});
  EXPECT_THAT(Frames(inbox, 2), ElementsAre("onPaymentSuccess 7; onPaymentCanceled 8; onPaymentFail 9; onPaymentSuccess 10", ""));
}

// The signed-in state changes inside the call, so it can be read before any frame has run, while
// the messages wait for the next frame and keep the order of the calls.
TEST_F(DesktopSdkTest, SignInAnswersAndItsStateFollowTheCalls) {
  EXPECT_FALSE(Bool("isGoogleLogin"));
  Call("loginGoogle");
  EXPECT_TRUE(Bool("isGoogleLogin"));
  Call("logoutGoogle");
  EXPECT_FALSE(Bool("isGoogleLogin"));
  Settings::Set("sdk.googleLoginResult", "fail");
  Call("loginGoogle");
  EXPECT_FALSE(Bool("isGoogleLogin"));
  EXPECT_THAT(Frames(inbox, 1), ElementsAre("onLoginGoogleSuccess desktop-account; onLogoutGoogle 0; onLoginGoogleFailure "));

  EXPECT_FALSE(Bool("isLogin"));
  EXPECT_EQ(String("me"), "");
  Settings::Set("sdk.socialSignedIn", true);
  Settings::Set("sdk.socialProfile", nlohmann::json{{"id", "42"}, {"name", "Ann"}, {"picture", "p.png"}});
  Install();  // the signed-in state is the setting's at start
  EXPECT_TRUE(Bool("isLogin"));
  // Both sides are compared as parsed JSON, so key order and spacing don't matter.
  EXPECT_EQ(nlohmann::json::parse(String("me")), (nlohmann::json{{"id", "42"}, {"name", "Ann"}, {"picture", "p.png"}}));
  Call("logout");
  EXPECT_FALSE(Bool("isLogin"));
  // The profile setting is still there; it is the logout that empties the answer.
  EXPECT_EQ(String("me"), "");
}

// Reading a collection that was never written succeeds with {}, so callers get an empty document
// and not a failure. The three document calls are answered in order, and the second read already
// sees the text set before it.
TEST_F(DesktopSdkTest, CloudDocumentsAreKeptInTheDataFolder) {
  Call("initFirestoreAfterSignIn", {std::string("play")});
  Call("readFirestore", {std::string("userdata")});
  Call("setFirestore", {std::string("userdata"), std::string(R"({"topLevelId":12})")});
  Call("readFirestore", {std::string("userdata")});
  EXPECT_THAT(Frames(inbox, 1), ElementsAre("onFirestoreConnected play; onFirestoreReadData userdata|{}; "
                                            "onFirestoreSetSuccess userdata; onFirestoreReadData userdata|{\"topLevelId\":12}"));
  EXPECT_EQ(ReadFile(SdkFolder() / "documents" / "userdata.json"), R"({"topLevelId":12})");
  // A finished write leaves no temporary file beside the document.
  EXPECT_FALSE(std::filesystem::exists(SdkFolder() / "documents" / "userdata.json.tmp"));
}

TEST_F(DesktopSdkTest, BadCollectionNamesAndDamagedOrNonJsonDocumentsAreRefusedOrReadAsAbsent) {
  Call("readFirestore", {std::string("../escape")});
  Call("setFirestore", {std::string("a/b"), std::string("{}")});
  Call("setFirestore", {std::string("userdata"), std::string("not json")});
  WriteFile(SdkFolder() / "documents" / "broken.json", "{\"cut off");
  Call("readFirestore", {std::string("broken")});
  // The refused text was not stored, so this collection still reads as absent.
  Call("readFirestore", {std::string("userdata")});
  EXPECT_THAT(Frames(inbox, 1), ElementsAre("onFirestoreReadFail ../escape; onFirestoreSetFail a/b; onFirestoreSetFail userdata; "
                                            "onFirestoreReadData broken|{}; onFirestoreReadData userdata|{}"));
  EXPECT_TRUE(Logged("damaged"));
  EXPECT_FALSE(std::filesystem::exists(dataDir.parent_path() / "escape.json"));
}

// Values come back as text whatever their JSON type: an object is written compactly, {"space": 30}
// giving {"space":30}, a string loses its quotes and escapes, and the number 5 becomes "5". A
// missing key, a missing document and a damaged one give "".
TEST_F(DesktopSdkTest, RemoteConfigurationComesFromTheDocumentASettingNames) {
  EXPECT_EQ(String("getRemoteConfigString", {std::string("inter_shown")}), "") << "no document by default";
  auto file = dataDir / "remote.json";
  WriteFile(file, R"({"inter_shown": {"space": 30}, "pack_show": "{\"pack\":1}", "level": 5})");
  Settings::Set("sdk.remoteConfigFile", file.string());
  EXPECT_EQ(String("getRemoteConfigString", {std::string("inter_shown")}), R"({"space":30})");
  EXPECT_EQ(String("getRemoteConfigString", {std::string("pack_show")}), R"({"pack":1})");
  EXPECT_EQ(String("getRemoteConfigString", {std::string("level")}), "5");
  EXPECT_EQ(String("getRemoteConfigString", {std::string("banner_shown")}), "");

  auto damaged = dataDir / "damaged.json";
  WriteFile(damaged, "{\"inter_shown\": ");
  // The change of file takes effect on the next call, without a new install.
  Settings::Set("sdk.remoteConfigFile", damaged.string());
  EXPECT_EQ(String("getRemoteConfigString", {std::string("inter_shown")}), "");
  EXPECT_TRUE(Logged("not a JSON object"));
}

TEST_F(DesktopSdkTest, AnalyticsCallsAreAppendedAsJsonLines) {
  Call("trackEventToZel", {std::string("app_open"), std::string("default,default")});
  Call("trackEventToConversion", {std::string("a_op_5"), std::string("default,default")});
  std::istringstream lines(ReadFile(SdkFolder() / "analytics.jsonl"));
  std::vector<nlohmann::json> events;
  // Each line has to be a complete JSON document of its own; parse throws on a broken one and
  // fails the test.
  for (std::string line; std::getline(lines, line);) events.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0]["method"], "trackEventToZel");
  EXPECT_EQ(events[0]["category"], "app_open");
  EXPECT_EQ(events[0]["data"], "default,default");
  EXPECT_EQ(events[1]["method"], "trackEventToConversion");
  EXPECT_THAT(events[1]["time"].get<std::string>(), ::testing::MatchesRegex("20[0-9-]+T[0-9:.]+Z"));
}

TEST_F(DesktopSdkTest, ConfigurationStringsAndTheDeviceUuidThatIsMadeOnceAndKept) {
  EXPECT_EQ(String("getConfig", {1}), "quorbel");
  EXPECT_EQ(String("getConfig", {9}), "1.0.0");
  EXPECT_EQ(String("getConfig", {4}), "");
  std::string uuid = String("getConfig", {11});
  // The fixed 4 and the [89ab] are the version and variant digits of a random (version 4) UUID.
  EXPECT_THAT(uuid, ::testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
  Install();
  EXPECT_EQ(String("getConfig", {11}), uuid) << "a later run reads the same uuid";

  WriteFile(SdkFolder() / "device-uuid", "garbage");
  Install();
  std::string remade = String("getConfig", {11});
  EXPECT_NE(remade, uuid);
  // Whatever the call returned must also be what the file now holds, or the next run would answer
  // differently.
  EXPECT_EQ(ReadFile(SdkFolder() / "device-uuid"), remade);

  Settings::Set("sdk.appId", "other-app");
  Settings::Set("sdk.versionName", "2.3.4");
  EXPECT_EQ(String("getConfig", {1}), "other-app");
  EXPECT_EQ(String("getConfig", {9}), "2.3.4");
}

TEST_F(DesktopSdkTest, EveryCallIsRecordedWithItsArguments) {
  EXPECT_TRUE(Bool("isNetworkConnected"));
  Settings::Set("sdk.networkConnected", false);
  EXPECT_FALSE(Bool("isNetworkConnected"));
  Call("rate");
  Call("openFacebook", {std::string("page"), std::string("Quorbel")});
  EXPECT_TRUE(std::holds_alternative<std::monostate>(Call("noSuchMethod", {1})));
  // Bool goes through Call too, so the two network checks count: with rate, openFacebook and the
  // unknown method that makes five, and rate sits at index 2.
  ASSERT_EQ(sdk->calls().size(), 5u);
  EXPECT_EQ(sdk->calls()[2].method, "rate");
  auto facebook = sdk->CallsTo("openFacebook");
  ASSERT_EQ(facebook.size(), 1u);
  EXPECT_EQ(facebook[0].args, (SdkArgs{std::string("page"), std::string("Quorbel")}));
  EXPECT_EQ(sdk->calls().back().method, "noSuchMethod");
  EXPECT_TRUE(Logged("no method noSuchMethod"));
}

// A mismatched argument doesn't stop the call. The purchase goes through with id 0, and the read
// fails with an empty collection name, which is why its message ends in a space.
TEST_F(DesktopSdkTest, ArgumentsOfTheWrongKindReadAsZeroOrEmpty) {
  Call("pay", {std::string("seven")});
  Call("readFirestore", {3});
  EXPECT_THAT(Frames(inbox, 1), ElementsAre("onPaymentSuccess 0; onFirestoreReadFail "));
  EXPECT_TRUE(Logged("pay needs a number"));
}

TEST_F(DesktopSdkTest, InjectedCallbacksReachTheListener) {
  DesktopSdk::Inject("onNetworkChanged", "0");
  EXPECT_THAT(Frames(inbox, 1), ElementsAre("onNetworkChanged 0"));
}
