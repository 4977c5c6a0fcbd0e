#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace qb {

// Where the game's servers are: settings, each empty by default. With an address missing (or
// one the game refuses to send to) no request is made and the caller takes its failure path.
// The game talks to real hosts over HTTPS only (the HTTP client checks their certificates);
// plain HTTP is allowed to this machine alone, where the loopback test server runs.
class ServerAddress {
 public:
  // The game server's base address: cloud save, event configuration and the other services.
  static constexpr const char* kGameServer = "server.game";
  // The statistics server's base address.
  static constexpr const char* kStatisticsServer = "server.statistics";
  // The page fetched once at start to see whether the device is online.
  static constexpr const char* kProbePage = "server.probe";
  // The JSON endpoint of the IP-geolocation service that gives the player's country.
  static constexpr const char* kGeolocation = "server.geolocation";

  // The game server's base address followed by the path; none when unusable.
  static std::optional<std::string> GameServer(std::string_view path);
  static std::optional<std::string> StatisticsServer(std::string_view path);
  static std::optional<std::string> ProbePage();
  static std::optional<std::string> Geolocation();

  // HTTPS to any host, or HTTP to 127.0.0.1, localhost or [::1].
  static bool IsAllowed(std::string_view url);

 private:
  static std::optional<std::string> Read(const char* key, std::string_view path);
};

}  // namespace qb
