/*
 * Takes FBArhiveSystem through sign-in, pull and push against a loopback server. A login result
 * handed to the SDK listener makes it read the faked profile and pull the cloud copy for that id.
 * Depending on the copy it then pushes the local progress, offers the copy in a conflict window,
 * simply reports success or signs out. The tests read the outcome from the refresh events, the
 * window log, the fake SDK's calls and the server's request list, after Settle has let the
 * exchanges end.
 */
#include "services/cloud/FBArhiveSystem.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "ServerFixture.h"
#include "fakes/FakeWindows.h"
#include "fakes/RefreshRecorder.h"
#include "services/cloud/LoginData.h"
#include "services/record/UserManager.h"

using qb::FBArhiveSystem;
using qb::LoginData;
using qb::UserManager;
using testsupport::Fault;
using testsupport::LoopbackServer;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;

namespace {

// The id is also the uid of the requests and the key of the cloud copy. All three fields are
// needed, because a profile without a picture is refused.
constexpr const char* kProfile = R"({"id":"fb-7","name":"Ada","picture":"https://pic"})";

class FBArhiveSystemTest : public servicestest::ServerTest {
 protected:
  void SetUp() override {
    ServerTest::SetUp();
    // Both singletons outlive a test, so pushes and progress left by the one before are cleared
    // before Init.
    FBArhiveSystem::ResetForTests();
    UserManager::ResetForTests();
    fake->answers["me"] = std::string(kProfile);
    fake->answers["isLogin"] = true;
    FBArhiveSystem::GetInstance()->Init();
    // The recorder is made last, so events from the setup itself are not in its list.
    recorder.emplace();
  }
  void TearDown() override {
    FBArhiveSystem::ResetForTests();
    UserManager::ResetForTests();
    ServerTest::TearDown();
  }
  static UserManager& Record() { return *UserManager::GetInstance(); }
  // A cloud copy on the server for the profile's id, with that top level.
  void CloudHolds(int topLevel, const std::string& extra = "") {
    // The extra text is placed right before the closing brace, so it has to begin with a comma.
    server.SetCloudCopy("fb-7", "{\"topLevelId\":" + std::to_string(topLevel) + extra + "}");
  }
  // The SDK reports a social sign-in; the exchanges it starts run to their end.
  void SignIn() {
    // The text "0" reports a successful sign-in; another code such as "3" is treated as a failure.
    qb::VantSdkListener::Handle("onReceiveLoginResult", "0");
    Settle();
  }
  bool SignedOut() const {
    auto lines = fake->CallLines();
    // This searches the whole call log, so a loop has to clear the calls before each round or an
    // earlier logout would count again.
    return std::find(lines.begin(), lines.end(), "logout()") != lines.end();
  }

  servicestest::FakeWindows windows;
  std::optional<servicestest::RefreshRecorder> recorder;
};

}  // namespace

TEST_F(FBArhiveSystemTest, WithoutACloudCopyTheLocalProgressIsPushed) {
  Record().user.topLevelId = 40;
  Record().AddItemCount(qb::ItemType::Golds, 250, false, false, false);
  SignIn();
  EXPECT_THAT(recorder->heard, ElementsAre("RefreshFBLoginSucces"));
  EXPECT_THAT(windows.log, ElementsAre("RemoveLoading"));
  auto pulls = server.RequestsTo(LoopbackServer::kGetUserData);
  ASSERT_EQ(pulls.size(), 1u);
  EXPECT_THAT(pulls[0].fields, ElementsAre(Pair("appid", "app"), Pair("uid", "fb-7")));
  auto pushes = server.RequestsTo(LoopbackServer::kSetUserData);
  ASSERT_EQ(pushes.size(), 1u);
  ASSERT_EQ(pushes[0].fields.size(), 3u);
  EXPECT_EQ(pushes[0].fields[0], std::make_pair(std::string("appid"), std::string("app")));
  EXPECT_EQ(pushes[0].fields[1], std::make_pair(std::string("uid"), std::string("fb-7")));
  EXPECT_EQ(pushes[0].fields[2].first, "udata");
  // The pushed copy is read back into its type, so the check does not depend on how the JSON is
  // laid out.
  auto copy = LoginData::UserDefaultInfo::FromJson(pushes[0].fields[2].second);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->topLevelId, 40);
  EXPECT_EQ(copy->items.at(qb::ItemType::Golds), 250);
  EXPECT_FALSE(SignedOut());
}

TEST_F(FBArhiveSystemTest, OnlyACloudCopyWithMoreProgressIsOffered) {
  Record().user.topLevelId = 40;
  // Level 50 is above the local 40, so the copy is offered, and neither success nor failure is
  // announced yet. Item key 0 is the gold.
  CloudHolds(50, R"(,"items":{"0":900},"isRemoveAds":true)");
  SignIn();
  ASSERT_EQ(windows.conflict.offered.size(), 1u);
  EXPECT_EQ(windows.conflict.offered[0].topLevelId, 50);
  EXPECT_EQ(windows.conflict.offered[0].items.at(qb::ItemType::Golds), 900);
  EXPECT_THAT(recorder->heard, IsEmpty());
  EXPECT_THAT(windows.log, ElementsAre("PopUpConflict", "RemoveLoading"));
  // the same progress: no window, a success, and no push now
  windows.conflict.offered.clear();
  // With 50 on both sides there is nothing to choose. An equal level counts as no more progress.
  Record().user.topLevelId = 50;
  SignIn();
  EXPECT_THAT(windows.conflict.offered, IsEmpty());
  EXPECT_THAT(recorder->heard, ElementsAre("RefreshFBLoginSucces"));
  // The list covers both sign-ins, so an existing cloud copy was not overwritten in either of
  // them.
  EXPECT_THAT(server.RequestsTo(LoopbackServer::kSetUserData), IsEmpty());
}

TEST_F(FBArhiveSystemTest, AnIncompleteProfileSignsOutBeforeAnyRequest) {
  // The profiles lack a picture, have an empty id, are empty, or are not JSON at all.
  for (const char* profile : {R"({"id":"fb-7","name":"Ada"})", R"({"id":"","name":"Ada","picture":"p"})", "", "not json"}) {
    SCOPED_TRACE(profile);
    fake->calls.clear();
    recorder->heard.clear();
    fake->answers["me"] = std::string(profile);
    SignIn();
    EXPECT_TRUE(SignedOut());
    EXPECT_THAT(recorder->heard, ElementsAre("RefreshFBLoginFail"));
  }
  EXPECT_THAT(server.Requests(), IsEmpty());
  // a push with such a profile sends nothing either
  FBArhiveSystem::GetInstance()->CommitUserDefault();
  Settle();
  EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(FBArhiveSystemTest, AFailedPullSignsOutAndSaysSo) {
  // The delay has to be longer than the client waits for a pull, or the last round would not fail.
  server.SetDelaySeconds(12);
  for (Fault fault : {Fault::Status500, Fault::Garbage, Fault::TruncatedJson, Fault::Delay}) {
    SCOPED_TRACE(static_cast<int>(fault));
    server.SetFault(LoopbackServer::kGetUserData, fault);
    fake->calls.clear();
    recorder->heard.clear();
    windows.log.clear();
    SignIn();
    EXPECT_TRUE(SignedOut());
    EXPECT_THAT(recorder->heard, ElementsAre("RefreshFBLoginPullFail"));
    // The loading pop-up has to go after a failure too, or the player would be stuck behind it.
    EXPECT_THAT(windows.log, ElementsAre("RemoveLoading"));
  }
  // After a failed pull the state of the cloud copy is unknown, so a push could overwrite better
  // progress.
  EXPECT_THAT(server.RequestsTo(LoopbackServer::kSetUserData), IsEmpty());
}

TEST_F(FBArhiveSystemTest, AnUnusableReplyOrNoServerFailsThePullAsWell) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
  };
  // The cases run in this order against one server that is not put back in between, so each must
  // cause a failure by itself on top of what the earlier ones left.
  const std::vector<Case> cases{
      {"a copy below level 1", [this] { CloudHolds(0); }},
      {"a negative item count", [this] { CloudHolds(60, R"(,"items":{"1":-5})"); }},
      {"a copy of the wrong shape", [this] { server.SetCloudCopy("fb-7", R"({"topLevelId":"60"})"); }},
      {"status 1 without a copy", [this] { server.SetReply(LoopbackServer::kGetUserData, R"({"status":1,"msg":"ok"})"); }},
      {"another status", [this] { server.SetReply(LoopbackServer::kGetUserData, R"({"status":2,"msg":"banned"})"); }},
      {"a closed port", [] { PointAt(LoopbackServer::ClosedPortUrl()); }},
      {"no game server", [] { PointAt(""); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.arrange();
    fake->calls.clear();
    recorder->heard.clear();
    SignIn();
    EXPECT_TRUE(SignedOut());
    EXPECT_THAT(recorder->heard, ElementsAre("RefreshFBLoginPullFail"));
    // A copy that cannot be used must not reach the player as a choice, even at level 60.
    EXPECT_THAT(windows.conflict.offered, IsEmpty());
  }
}

TEST_F(FBArhiveSystemTest, AFailedSignInClosesTheLoadingPopUp) {
  qb::VantSdkListener::Handle("onReceiveLoginResult", "3");
  // There is no Settle because a failed sign-in is handled within the call and starts no exchange.
  EXPECT_THAT(windows.log, ElementsAre("RemoveLoading"));
  EXPECT_THAT(recorder->heard, ElementsAre("RefreshFBLoginFail"));
  EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(FBArhiveSystemTest, PushesTravelOneAtATimeAndTheNewestCopyLandsLast) {
  // Half a second keeps the first push open while the loop makes its other commits, but is short
  // enough for the push to succeed.
  server.SetDelaySeconds(0.5);
  server.SetFault(LoopbackServer::kSetUserData, Fault::Delay);
  FBArhiveSystem& cloud = *FBArhiveSystem::GetInstance();
  for (int level : {10, 11, 12}) {
    Record().user.topLevelId = level;
    // The copy with level 10 is sent at once, 11 has to wait, and 12 takes the place of 11.
    cloud.CommitUserDefault();
  }
  EXPECT_TRUE(cloud.IsPushing());
  Settle();
  EXPECT_FALSE(cloud.IsPushing());
  auto pushes = server.RequestsTo(LoopbackServer::kSetUserData);
  ASSERT_EQ(pushes.size(), 2u);  // the first, then only the newest of the waiting ones
  EXPECT_EQ(LoginData::UserDefaultInfo::FromJson(*pushes[0].Field("udata"))->topLevelId, 10);
  EXPECT_EQ(LoginData::UserDefaultInfo::FromJson(*pushes[1].Field("udata"))->topLevelId, 12);
  // Sent side by side, an older copy could arrive last and win; one at a time, the server ends
  // with level 12.
  EXPECT_EQ(LoginData::UserDefaultInfo::FromJson(*server.CloudCopy("fb-7"))->topLevelId, 12);
}

TEST_F(FBArhiveSystemTest, ACommitWhileSignedOutOrAgainstAFailingServerChangesNothing) {
  fake->answers["isLogin"] = false;
  FBArhiveSystem::GetInstance()->CommitUserDefault();
  Settle();
  EXPECT_THAT(server.Requests(), IsEmpty());
  fake->answers["isLogin"] = true;
  server.SetFault(LoopbackServer::kSetUserData, Fault::Status500);
  FBArhiveSystem::GetInstance()->CommitUserDefault();
  Settle();
  EXPECT_EQ(server.RequestsTo(LoopbackServer::kSetUserData).size(), 1u);
  // A failed push has to free the way, or later commits would wait for an end that never comes.
  EXPECT_FALSE(FBArhiveSystem::GetInstance()->IsPushing());
  // Unlike a failed pull, a failed push leaves the player signed in.
  EXPECT_FALSE(SignedOut());
}
