#pragma once
#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "services/remote/RemoteRecords.h"

namespace qb {

// The local defaults of the remote configuration: the resource "RemoteConfigDefault", a JSON
// object {"remoteConfigLocal": {key: record}} where each record names its kind ("kind":
// "Intershown", ...) beside its fields. A record of an unknown kind is skipped with a log line.
class RemoteConfigDefault {
 public:
  static constexpr const char* kResourcePath = "RemoteConfigDefault";

  // None (logged) when the resource is missing or not of that shape.
  static std::optional<RemoteConfigDefault> Load(std::string_view path = kResourcePath);
  static std::optional<RemoteConfigDefault> FromJson(const nlohmann::json& document);

  std::map<std::string, std::shared_ptr<RemoteBase>> remoteConfigLocal;
};

}  // namespace qb
