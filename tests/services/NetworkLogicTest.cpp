/*
 * Checks the page probe and the online check of NetworkLogic against a loopback server and a fake
 * SDK. Probe() clears the fake's call list, runs Init and steps frames until no request is
 * pending, so the lines it returns belong to that one probe. The singleton is reset around each
 * test, and again between probes where a test repeats them with a fault.
 */
#include "services/net/NetworkLogic.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "ServerFixture.h"
#include "services/record/UserManager.h"

using qb::NetworkLogic;
using testsupport::Fault;
using testsupport::LoopbackServer;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

constexpr const char* kShow = "trackEventToFirebase(player_network_show, default,default)";
constexpr const char* kSuccess = "trackEventToFirebase(player_network_success, default,default)";

class NetworkLogicTest : public servicestest::ServerTest {
 protected:
  void SetUp() override {
    ServerTest::SetUp();
    NetworkLogic::ResetForTests();
  }
  void TearDown() override {
    NetworkLogic::ResetForTests();
    ServerTest::TearDown();
  }
  // The analytics the probe sends from start to end.
  std::vector<std::string> Probe() {
    fake->calls.clear();
    NetworkLogic::GetInstance()->Init();
    Settle();
    return fake->CallLines();
  }
};

}  // namespace

TEST_F(NetworkLogicTest, TheProbeFetchesThePageOnceAndReportsItsSuccess) {
  EXPECT_THAT(Probe(), ElementsAre(kShow, kSuccess));
  auto requests = server.RequestsTo(LoopbackServer::kProbe);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].method, "GET");
}

TEST_F(NetworkLogicTest, AFailedProbeReportsOnlyThatItWasMade) {
  // Has to outlast the time the probe waits for a reply, or the delayed round would end in
  // success, and has to stay under the 30 seconds after which RunUntil gives up.
  server.SetDelaySeconds(7);
  for (Fault fault : {Fault::Status500, Fault::Delay}) {
    SCOPED_TRACE(static_cast<int>(fault));
    server.SetFault(LoopbackServer::kProbe, fault);
    EXPECT_THAT(Probe(), ElementsAre(kShow));
    NetworkLogic::ResetForTests();
  }
  // Nothing listens here, so the connection itself fails, while the two faults above do reach the
  // server.
  PointAt(LoopbackServer::ClosedPortUrl());
  EXPECT_THAT(Probe(), ElementsAre(kShow));
}

TEST_F(NetworkLogicTest, WithoutAProbePageNothingIsFetched) {
  // The show event is sent even with no page to fetch, so kShow alone doesn't prove that a request
  // went out. The server's empty request list settles it.
  PointAt("");
  EXPECT_THAT(Probe(), ElementsAre(kShow));
  EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(NetworkLogicTest, TheOnlineCheckAsksTheSdkOnlyAboveLevelThirtyWithTheGateOn) {
  struct Case {
    const char* gate;  // the remote "check_internet" value
    int topLevel;
    bool asked;
  };
  const std::vector<Case> cases{
      {R"({"show":true})", 30, false},
      {R"({"show":true})", 31, true},
      {R"({"show":false})", 31, false},
      {"", 31, false},  // the local default keeps the gate off
  };
  qb::UserManager::ResetForTests();
  // With the SDK answering "offline", the result tells whether it was asked: at level 30 the check
  // returns true with no call, at 31 with the gate on it returns false after one call.
  fake->answersByCall["isNetworkConnected()"] = false;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.gate) + " at " + std::to_string(c.topLevel));
    // A fetched value is kept for the run, so without this reset the third case would still see
    // the gate of the second.
    qb::RemoteConfig::ResetForTests();
    fake->answersByCall["getRemoteConfigString(check_internet)"] = std::string(c.gate);
    qb::UserManager::GetInstance()->SetTopLevelId(c.topLevel);
    fake->calls.clear();
    EXPECT_EQ(NetworkLogic::IsNetwork(), !c.asked);
    auto lines = fake->CallLines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "isNetworkConnected()"), c.asked ? 1 : 0);
  }
  qb::UserManager::ResetForTests();
}
