/*
 * Plays the SDK's side of a cloud save by handing messages to VantSdkListener, then checks the
 * calls recorded by the fake SDK and the windows asked for. A sign-in leads to a store connection,
 * then to a read of the document, and the content decides what follows: the local copy is written,
 * the cloud copy is offered to the player, or it is held for later. Commits can be held back
 * meanwhile, so that lower local progress does not replace a better document. The cloud system and
 * the user record are singletons shared by all tests and are reset before and after each.
 */
#include "services/cloud/GoogleArhiveSystem.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "ServicesSdkFixture.h"
#include "fakes/FakeWindows.h"
#include "fakes/RefreshRecorder.h"
#include "services/cloud/LoginData.h"
#include "services/record/UserManager.h"

using qb::GoogleArhiveSystem;
using qb::LoginData;
using qb::UserManager;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

namespace {

class GoogleArhiveSystemTest : public servicestest::ServicesSdkTest {
 protected:
  // The singletons are reset before Bind, and the recorder and main menu exist before Init, so
  // anything Init sets off is seen by the fakes. Init runs here without a signed-in account; a
  // test that needs one sets the answer and calls Init again.
  void SetUp() override {
    ServicesSdkTest::SetUp();
    GoogleArhiveSystem::ResetForTests();
    UserManager::ResetForTests();
    Bind();
    engine().Run(1);
    recorder.emplace();
    windows.mainMenu.emplace();
    Cloud().Init();
  }
  void TearDown() override {
    GoogleArhiveSystem::ResetForTests();
    UserManager::ResetForTests();
    ServicesSdkTest::TearDown();
  }
  static GoogleArhiveSystem& Cloud() { return *GoogleArhiveSystem::GetInstance(); }
  static UserManager& Record() { return *UserManager::GetInstance(); }

  // The SDK's side of a sign-in that succeeds, with the store connected, and the document read.
  void SignedInAndRead(const std::string& document) {
    // The order matters: the SDK must already report the account as signed in when the success
    // message arrives, and the document is read only once the store is connected. The text before
    // the bar names the document, the rest is its content.
    fake->answers["isGoogleLogin"] = true;
    qb::VantSdkListener::Handle("onLoginGoogleSuccess", "acc-1");
    qb::VantSdkListener::Handle("onFirestoreConnected", "play");
    qb::VantSdkListener::Handle("onFirestoreReadData", "userdata|" + document);
  }
  // The documents the game wrote.
  std::vector<std::string> Written() const {
    // This scans the whole call history, so a test that has already caused a write must clear
    // fake->calls or count that write too.
    std::vector<std::string> written;
    for (const auto& call : fake->calls)
      if (call.method == "setFirestore") written.push_back(std::get<std::string>(call.args.at(1)));
    return written;
  }
  static std::string Document(int topLevel) { return "{\"topLevelId\":" + std::to_string(topLevel) + "}"; }

  servicestest::FakeWindows windows;
  std::optional<servicestest::RefreshRecorder> recorder;
};

}  // namespace

TEST_F(GoogleArhiveSystemTest, ASignInConnectsTheStoreFirstAndReadsAfterwards) {
  EXPECT_THAT(fake->CallLines(), Not(Contains("loginGoogle()")));  // not signed in at start
  Cloud().LoginGoogle(true);
  EXPECT_THAT(windows.log, ElementsAre("PopUpLoading"));
  fake->calls.clear();
  fake->answers["isGoogleLogin"] = true;
  qb::VantSdkListener::Handle("onLoginGoogleSuccess", "acc-1");
  // The first sign-in only connects the store; no read is requested until the connection is
  // reported.
  EXPECT_THAT(fake->CallLines(), ElementsAre("trackEventToZel(google_login, default,default)", "initFirestoreAfterSignIn(play)"));
  EXPECT_EQ(Record().GoogleId(), "acc-1");
  EXPECT_THAT(windows.log, ElementsAre("PopUpLoading", "RemoveLoading"));
  EXPECT_THAT(recorder->heard, ElementsAre("RefreshFBLoginSucces"));
  fake->calls.clear();
  qb::VantSdkListener::Handle("onFirestoreConnected", "play");
  EXPECT_TRUE(Cloud().IsConnected());
  EXPECT_THAT(fake->CallLines(), Contains("readFirestore(userdata)"));
  // the next sign-in reads at once, and the first account id stays
  fake->calls.clear();
  // The store is still connected from the first sign-in, so no second connection is awaited. The
  // account id is set once and acc-2 does not replace it.
  qb::VantSdkListener::Handle("onLoginGoogleSuccess", "acc-2");
  EXPECT_THAT(fake->CallLines(), Contains("readFirestore(userdata)"));
  EXPECT_EQ(Record().GoogleId(), "acc-1");
}

TEST_F(GoogleArhiveSystemTest, AStoreWithoutADocumentGetsTheLocalCopyAtOnce) {
  Record().user.topLevelId = 33;
  SignedInAndRead("{}");
  EXPECT_TRUE(Cloud().IsReadSucces());
  auto written = Written();
  ASSERT_EQ(written.size(), 1u);
  // An empty object counts as a successful read of a store with nothing in it, so level 33 is
  // written without waiting for a commit.
  EXPECT_EQ(LoginData::UserDefaultInfo::FromJson(written[0])->topLevelId, 33);
}

TEST_F(GoogleArhiveSystemTest, ASilentSignInNeitherOffersNorWritesButKeepsBetterCloudProgress) {
  // given a signed-in account at start whose document holds level 50, and a fresh local record
  fake->answers["isGoogleLogin"] = true;
  // The second Init finds the account signed in and starts the login by itself, without a loading
  // window.
  Cloud().Init();
  EXPECT_THAT(fake->CallLines(), Contains("loginGoogle()"));
  EXPECT_THAT(windows.log, IsEmpty());
  SignedInAndRead(Document(50));
  EXPECT_THAT(windows.conflict.offered, IsEmpty());
  EXPECT_THAT(Written(), IsEmpty());
  // when a win commits below the document's level, then nothing is written over it
  Record().user.topLevelId = 12;
  // Level 12 is below the document's 50, so this commit is dropped.
  Cloud().CommitUserDefault();
  EXPECT_THAT(Written(), IsEmpty());
  // and once the local progress reaches it, commits write again
  Record().user.topLevelId = 50;
  // Reaching the level is enough: 50 against 50 writes, with no need to exceed it.
  Cloud().CommitUserDefault();
  EXPECT_EQ(Written().size(), 1u);
}

TEST_F(GoogleArhiveSystemTest, APlayerStartedSignInOffersAnyDocument) {
  Record().user.topLevelId = 80;
  Cloud().LoginGoogle(true);
  // The document's level 20 is far below the local 80 and is offered all the same, because the
  // player asked for this sign-in.
  SignedInAndRead(Document(20));
  ASSERT_EQ(windows.conflict.offered.size(), 1u);
  EXPECT_EQ(windows.conflict.offered[0].topLevelId, 20);
  // The window has taken the copy, so nothing is left waiting.
  EXPECT_FALSE(Cloud().IsPopUpConflict());
  EXPECT_FALSE(Cloud().GetFBUserData());
  // after the choice, commits write (the player kept the local progress)
  Cloud().CommitUserDefault();
  EXPECT_EQ(Written().size(), 1u);
}

TEST_F(GoogleArhiveSystemTest, WithoutTheMainMenuTheCopyWaitsAndCommitsWriteNothing) {
  windows.mainMenu.reset();
  Cloud().LoginGoogle(true);
  SignedInAndRead(Document(60));
  EXPECT_THAT(windows.conflict.offered, IsEmpty());
  // With no main menu to show the offer, the copy is held and flagged. Commits stay blocked for as
  // long as it waits, since the player has not chosen yet.
  EXPECT_TRUE(Cloud().IsPopUpConflict());
  ASSERT_TRUE(Cloud().GetFBUserData());
  EXPECT_EQ(Cloud().GetFBUserData()->topLevelId, 60);
  Cloud().CommitUserDefault();
  EXPECT_THAT(Written(), IsEmpty());
  // Dropping the held copy also lifts the block, so the next commit writes.
  Cloud().RestData();
  EXPECT_FALSE(Cloud().GetFBUserData());
  Cloud().CommitUserDefault();
  EXPECT_EQ(Written().size(), 1u);
}

TEST_F(GoogleArhiveSystemTest, AMainMenuBusyWithItsStartUpQueueTakesTheCopyLater) {
  windows.mainMenu->runningStartUpQueue = true;
  Cloud().LoginGoogle(true);
  SignedInAndRead(Document(60));
  EXPECT_EQ(windows.mainMenu->asked, 1);
  EXPECT_THAT(windows.conflict.offered, IsEmpty());
  // Unlike the case without a menu, the flag stays clear here: the menu was asked once and
  // declined, yet the copy is still held for it.
  EXPECT_FALSE(Cloud().IsPopUpConflict());
  ASSERT_TRUE(Cloud().GetFBUserData());
}

TEST_F(GoogleArhiveSystemTest, ReadsThatAreNotDocumentsAreIgnored) {
  Cloud().LoginGoogle(true);
  fake->answers["isGoogleLogin"] = true;
  // None of these has both the right document name and the separator, so none counts as a read.
  for (const char* text : {"", "userdata", "userdat|"}) qb::VantSdkListener::Handle("onFirestoreReadData", text);
  EXPECT_FALSE(Cloud().IsReadSucces());
  // The name is right, so the read counts as done although the content cannot be parsed. Having
  // read and having something to offer are separate states.
  qb::VantSdkListener::Handle("onFirestoreReadData", "userdata|not json");
  EXPECT_TRUE(Cloud().IsReadSucces());
  EXPECT_THAT(windows.conflict.offered, IsEmpty());
  // This one parses, but level 0 is below the lowest usable level, 1.
  qb::VantSdkListener::Handle("onFirestoreReadData", "userdata|{\"topLevelId\":0}");
  EXPECT_THAT(windows.conflict.offered, IsEmpty());
}

TEST_F(GoogleArhiveSystemTest, SignOutAndAFailedSignInAreReported) {
  Cloud().LoginGoogle(true);
  SignedInAndRead("{}");
  ASSERT_TRUE(Cloud().IsReadSucces());
  qb::VantSdkListener::Handle("onLogoutGoogle", "0");
  EXPECT_FALSE(Cloud().IsReadSucces());
  EXPECT_FALSE(Cloud().IsPopUp());
  // Signing out clears the read state and keeps the store connection, which is what lets a later
  // sign-in read at once.
  EXPECT_TRUE(Cloud().IsConnected());
  EXPECT_THAT(recorder->heard, testing::Contains("RefreshFBLogout"));
  recorder->heard.clear();
  windows.log.clear();
  qb::VantSdkListener::Handle("onLoginGoogleFailure", "");
  EXPECT_THAT(windows.log, ElementsAre("RemoveLoading"));
  EXPECT_THAT(recorder->heard, ElementsAre("RefreshFBLoginFail"));
  // a commit while signed out writes nothing
  fake->answers["isGoogleLogin"] = false;
  // The empty document above already caused one write, so the history is cleared before counting
  // again.
  fake->calls.clear();
  Cloud().CommitUserDefault();
  EXPECT_THAT(Written(), IsEmpty());
}
