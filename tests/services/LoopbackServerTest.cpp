// The loopback server's fault schedule, which whole-game runs use to fail every endpoint in turn.
#include "support/LoopbackServer.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <string>
#include <vector>

using testsupport::Fault;
using testsupport::LoopbackServer;

TEST(LoopbackServerTest, EveryEndpointWalksTheFaultScheduleOnItsOwnAndKeepsItsLastFault) {
  LoopbackServer server;
  ASSERT_TRUE(server.Start());
  // ParseFaults returns an optional, which is empty for text it cannot read; this text is valid,
  // so it is dereferenced directly.
  server.SetFaultSchedule(*LoopbackServer::ParseFaults("500,garbage"));
  server.SetFault(LoopbackServer::kGetUserData, Fault::Status500);  // a fault of its own wins
  httplib::Client client("127.0.0.1", server.Port());
  // The status, and whether the body is the garbage page.
  auto ask = [&](const char* path) {
    // No reply at all gives -1, which no HTTP status can equal, so a broken connection is not
    // confused with a served fault.
    auto reply = client.Post(path, "", "application/x-www-form-urlencoded");
    return reply ? std::make_pair(reply->status, reply->body.find("<html>") != std::string::npos) : std::make_pair(-1, false);
  };
  using Seen = std::pair<int, bool>;
  const Seen k500{500, false}, kGarbage{200, true};
  EXPECT_EQ(ask(LoopbackServer::kFiveManRace), k500);
  EXPECT_EQ(ask(LoopbackServer::kMining), k500) << "each endpoint counts its own requests";
  EXPECT_EQ(ask(LoopbackServer::kFiveManRace), kGarbage);
  EXPECT_EQ(ask(LoopbackServer::kFiveManRace), kGarbage) << "the last fault for good";
  // Asked twice, because a scheduled endpoint would have moved on to garbage by the second
  // request.
  EXPECT_EQ(ask(LoopbackServer::kGetUserData), k500);
  EXPECT_EQ(ask(LoopbackServer::kGetUserData), k500);

  // The schedule and the endpoint's own fault are separate settings, so both must be cleared
  // before normal answers return.
  server.SetFaultSchedule({});
  server.SetFault(LoopbackServer::kGetUserData, Fault::None);
  server.SetReply(LoopbackServer::kFiveManRace, "{}");
  EXPECT_EQ(ask(LoopbackServer::kFiveManRace), (Seen{200, false}));
  EXPECT_EQ(ask(LoopbackServer::kGetUserData).first, 400) << "its own answer to a request without a uid";
  server.Stop();
}

TEST(LoopbackServerTest, AScheduleReadsFromItsTextFormAndRefusesUnknownNames) {
  EXPECT_EQ(LoopbackServer::ParseFaults("delay,500,garbage"),
            (std::vector<Fault>{Fault::Delay, Fault::Status500, Fault::Garbage}));
  EXPECT_EQ(LoopbackServer::ParseFaults("truncated"), std::vector<Fault>{Fault::TruncatedJson});
  // The trailing comma leaves an empty name, 404 is not a known fault, and names are
  // case-sensitive. One bad name refuses the whole text, even after a valid delay.
  for (const char* bad : {"", "delay,", "404", "Delay"}) EXPECT_FALSE(LoopbackServer::ParseFaults(bad)) << bad;
}
