/*
 * Sends requests for each kind through the ActivityConfig singleton to a loopback HTTP server and
 * checks what is posted, when a repeat is held back and which handler hears the reply. The
 * singleton remembers the state of each kind, so it is reset before and after each test. Ask only
 * starts a request. Settle has to run before got or the server's request list is read for a
 * finished exchange.
 */
#include "services/net/ActivityConfig.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "ServerFixture.h"

using qb::ActivityConfig;
using testsupport::Fault;
using testsupport::LoopbackServer;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;
using Kind = ActivityConfig::UrlType;

namespace {

class ActivityConfigTest : public servicestest::ServerTest {
 protected:
  void SetUp() override {
    ServerTest::SetUp();
    ActivityConfig::ResetForTests();
  }
  void TearDown() override {
    // The singleton is reset before the base fixture comes down, the reverse of the order in
    // SetUp.
    ActivityConfig::ResetForTests();
    ServerTest::TearDown();
  }
  // Asks for a kind; the replies it hands over are kept in got.
  void Ask(Kind kind) {
    ActivityConfig::GetInstance()->SendRequest(kind, [this, kind](const std::string& text) {
      // The kind's number goes in front, so replies of several kinds can share one list: a drill
      // reply is kept as "1:" and its text. The callback holds this and must not run once the
      // fixture is gone.
      got.push_back(std::to_string(static_cast<int>(kind)) + ":" + text);
    });
  }

  std::vector<std::string> got;
};

}  // namespace

TEST_F(ActivityConfigTest, EachKindPostsVersionAndAppIdToItsPathAndHandsOverTheReply) {
  Ask(Kind::eUnicorn);
  Ask(Kind::eDrill);
  Ask(Kind::eDefault);
  Settle();
  // The three requests are open at the same time, so neither the replies nor the paths below are
  // expected in a fixed order.
  EXPECT_THAT(got, testing::UnorderedElementsAre("0:" + LoopbackServer::RaceReply(), "1:" + LoopbackServer::MiningReply(),
                               testing::StartsWith("2:{")));
  auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 3u);
  std::vector<std::string> paths;
  for (const auto& request : requests) {
    paths.push_back(request.path);
    EXPECT_EQ(request.contentType, "application/x-www-form-urlencoded");
    EXPECT_THAT(request.fields, ElementsAre(Pair("version", "2.3.4"), Pair("appid", "app")));
    // The parsed fields alone would not pin the exact text, so the raw body is compared too.
    EXPECT_EQ(request.body, "version=2.3.4&appid=app");
  }
  EXPECT_THAT(paths, testing::UnorderedElementsAre(LoopbackServer::kFiveManRace, LoopbackServer::kMining,
                                                   LoopbackServer::kBase));
}

TEST_F(ActivityConfigTest, ARequestInFlightOrAlreadyAnsweredIsNotSentAgain) {
  // given a race request in flight, a second one is ignored
  Ask(Kind::eUnicorn);
  Ask(Kind::eUnicorn);
  Settle();
  EXPECT_EQ(server.RequestsTo(LoopbackServer::kFiveManRace).size(), 1u);
  EXPECT_EQ(got.size(), 1u);
  // and after its success every further request of that kind is ignored for the run
  Ask(Kind::eUnicorn);
  Settle();
  EXPECT_EQ(server.RequestsTo(LoopbackServer::kFiveManRace).size(), 1u);
  EXPECT_EQ(got.size(), 1u);
}

TEST_F(ActivityConfigTest, AFailedFetchCallsNothingBackAndMayBeAskedAgain) {
  // The delay has to outlast the client's own wait, or the Delay round would end in a reply and
  // got would not stay empty.
  server.SetDelaySeconds(7);
  for (Fault fault : {Fault::Status500, Fault::Garbage, Fault::TruncatedJson, Fault::Delay}) {
    SCOPED_TRACE(static_cast<int>(fault));
    server.SetFault(LoopbackServer::kMining, fault);
    // Without this the second round would count two requests instead of one.
    server.ClearRequests();
    Ask(Kind::eDrill);
    Settle();
    EXPECT_THAT(got, IsEmpty());
    // Exactly one request shows two things: the failure before did not block the kind, and a
    // failure is not retried by itself.
    EXPECT_EQ(server.RequestsTo(LoopbackServer::kMining).size(), 1u);
  }
  // a closed port fails the same way
  PointAt(LoopbackServer::ClosedPortUrl());
  Ask(Kind::eDrill);
  Settle();
  EXPECT_THAT(got, IsEmpty());
  // and once the server answers, the fetch succeeds
  PointAt(server.BaseUrl());
  server.SetFault(LoopbackServer::kMining, Fault::None);
  Ask(Kind::eDrill);
  Settle();
  // One entry in the list also shows that none of the earlier failed rounds delivered a late
  // reply.
  EXPECT_THAT(got, ElementsAre("1:" + LoopbackServer::MiningReply()));
}

TEST_F(ActivityConfigTest, WithoutAGameServerNothingIsSentAndTheKindStaysOpen) {
  PointAt("");
  Ask(Kind::eUnicorn);
  // There is no Settle here, because the count is read straight after the call to show that
  // nothing was even queued.
  EXPECT_EQ(engine::Http::PendingCount(), 0u);
  // an address that is neither HTTPS nor this machine is refused as well
  engine::Settings::Set(qb::ServerAddress::kGameServer, "http://example.com");
  Ask(Kind::eUnicorn);
  EXPECT_EQ(engine::Http::PendingCount(), 0u);
  PointAt(server.BaseUrl());
  // Neither refusal marked the kind as in flight or answered, so the same kind can go out now.
  Ask(Kind::eUnicorn);
  Settle();
  EXPECT_THAT(got, ElementsAre(testing::StartsWith("0:")));
}

TEST_F(ActivityConfigTest, AnUnreadableReplyGoesToItsOwnHandlerAndLeavesTheKindOpen) {
  std::vector<std::string> unreadable;
  auto ask = [&] {
    ActivityConfig::GetInstance()->SendRequest(
        Kind::eDrill, [this](const std::string& text) { got.push_back(text); },
        [&unreadable](const std::string& text) { unreadable.push_back(text); });
  };
  for (Fault fault : {Fault::Garbage, Fault::TruncatedJson}) {
    server.SetFault(LoopbackServer::kMining, fault);
    ask();
    Settle();
  }
  EXPECT_THAT(got, IsEmpty());
  ASSERT_EQ(unreadable.size(), 2u);
  EXPECT_THAT(unreadable[0], testing::HasSubstr("<html>"));
  // The truncated reply is the first half of the text, and the handler gets exactly the bytes that
  // arrived.
  EXPECT_EQ(unreadable[1], LoopbackServer::MiningReply().substr(0, LoopbackServer::MiningReply().size() / 2));
  // a refused request reaches neither handler
  server.SetFault(LoopbackServer::kMining, Fault::Status500);
  ask();
  Settle();
  EXPECT_EQ(unreadable.size(), 2u);
  // Three asks made three requests, so an unreadable reply did not close the kind.
  EXPECT_EQ(server.RequestsTo(LoopbackServer::kMining).size(), 3u);
}
