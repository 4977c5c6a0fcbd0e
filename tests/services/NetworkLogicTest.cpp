#include "services/net/NetworkLogic.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "ServerFixture.h"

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
  server.SetDelaySeconds(7);
  for (Fault fault : {Fault::Status500, Fault::Delay}) {
    SCOPED_TRACE(static_cast<int>(fault));
    server.SetFault(LoopbackServer::kProbe, fault);
    EXPECT_THAT(Probe(), ElementsAre(kShow));
    NetworkLogic::ResetForTests();
  }
  PointAt(LoopbackServer::ClosedPortUrl());
  EXPECT_THAT(Probe(), ElementsAre(kShow));
}

TEST_F(NetworkLogicTest, WithoutAProbePageNothingIsFetched) {
  PointAt("");
  EXPECT_THAT(Probe(), ElementsAre(kShow));
  EXPECT_THAT(server.Requests(), IsEmpty());
}
