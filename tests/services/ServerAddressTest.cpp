/*
 * Checks which server addresses are accepted and how a configured base and a path become one
 * address.
 */
#include "services/net/ServerAddress.h"

#include <gtest/gtest.h>

#include "engine/io/Settings.h"

using qb::ServerAddress;

TEST(ServerAddressTest, OnlyHttpsOrThisMachineIsUsed) {
  // Plain http passes for loopback hosts only. The host has to match in full, so
  // 127.0.0.1.example.com fails, and a user part is refused even before a loopback host.
  const std::vector<std::pair<const char*, bool>> cases{
      {"https://api.example.com", true},     {"https://api.example.com:8443/base", true},
      {"http://127.0.0.1:5000", true},        {"http://localhost", true},
      {"http://[::1]:80/", true},             {"http://example.com", false},
      {"http://127.0.0.1.example.com", false}, {"http://user@127.0.0.1", false},
      {"ftp://127.0.0.1", false},             {"https://", false},
      {"127.0.0.1:5000", false},              {"", false}};
  for (const auto& [url, allowed] : cases) EXPECT_EQ(ServerAddress::IsAllowed(url), allowed) << url;
}

TEST(ServerAddressTest, AnAddressIsTheBaseAndThePathOrNothingWhenUnset) {
  // Settings are shared by the whole process, so they are cleared before and after.
  engine::Settings::Reset();
  EXPECT_EQ(ServerAddress::GameServer("/api/x"), std::nullopt);
  EXPECT_EQ(ServerAddress::ProbePage(), std::nullopt);
  engine::Settings::Set(ServerAddress::kGameServer, "https://game.example.com/");
  engine::Settings::Set(ServerAddress::kStatisticsServer, "http://example.com");
  engine::Settings::Set(ServerAddress::kProbePage, "https://www.example.com/");
  // The base ends in a slash and the path starts with one, but the result has just one between
  // them.
  EXPECT_EQ(ServerAddress::GameServer("/api/x"), "https://game.example.com/api/x");
  EXPECT_EQ(ServerAddress::GameServer(""), "https://game.example.com/");
  // A base that isn't allowed gives the same result as one that isn't set.
  EXPECT_EQ(ServerAddress::StatisticsServer("/api/y"), std::nullopt);
  EXPECT_EQ(ServerAddress::ProbePage(), "https://www.example.com/");
  engine::Settings::Reset();
}
