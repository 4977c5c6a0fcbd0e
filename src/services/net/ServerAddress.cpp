/*
 * Builds request addresses from settings. The public getters differ only in the key and path they
 * hand to Read, which looks up the base address, checks it with IsAllowed and appends the path. An
 * empty result tells the caller to send nothing.
 */
#include "services/net/ServerAddress.h"

#include "engine/core/Log.h"
#include "engine/io/Settings.h"

namespace qb {

namespace {
bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// The host of an "http://host[:port][/...]" address, brackets kept for IPv6.
std::string_view HostOf(std::string_view rest) {
  size_t end = rest.find_first_of("/?#");
  std::string_view authority = rest.substr(0, end);
  if (authority.find('@') != std::string_view::npos) return {};  // credentials in an address: refused
  // "[::1]:8080" gives "[::1]". Without a closing bracket, npos + 1 wraps to 0 and the host is
  // empty, which IsAllowed refuses.
  if (StartsWith(authority, "[")) return authority.substr(0, authority.find(']') + 1);
  return authority.substr(0, authority.find(':'));
}
}  // namespace

bool ServerAddress::IsAllowed(std::string_view url) {
  if (StartsWith(url, "https://")) return url.size() > 8;
  if (!StartsWith(url, "http://")) return false;
  std::string_view host = HostOf(url.substr(7));
  // The whole host must match: "localhost:8080/x" passes as "localhost", while "localhost.example"
  // does not.
  return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

std::optional<std::string> ServerAddress::Read(const char* key, std::string_view path) {
  std::string base = engine::Settings::Get(key, "");
  if (base.empty()) {
    engine::Log::Debug("----{} is not set: no request", key);
    return std::nullopt;
  }
  if (!IsAllowed(base)) {
    engine::Log::Warning("The setting {} ({}) is neither HTTPS nor this machine: no request is sent", key, base);
    return std::nullopt;
  }
  while (!path.empty() && !base.empty() && base.back() == '/' && path.front() == '/') base.pop_back();
  // No slash is added here: base or path has to bring it.
  return base + std::string(path);
}

std::optional<std::string> ServerAddress::GameServer(std::string_view path) { return Read(kGameServer, path); }

std::optional<std::string> ServerAddress::StatisticsServer(std::string_view path) {
  return Read(kStatisticsServer, path);
}

std::optional<std::string> ServerAddress::ProbePage() { return Read(kProbePage, ""); }

std::optional<std::string> ServerAddress::Geolocation() { return Read(kGeolocation, ""); }

}  // namespace qb
