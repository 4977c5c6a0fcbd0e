/*
 * Answers a lookup from the records already parsed in this run, then from the SDK's JSON text,
 * then from the local defaults, which are there only once Load has succeeded.
 */
#include "services/remote/RemoteConfig.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "services/remote/RemoteConfigDefault.h"
#include "services/sdk/VantSdk.h"

namespace qb {

void RemoteConfig::Load() {
  if (std::optional<RemoteConfigDefault> defaults = RemoteConfigDefault::Load())
    remoteConfigLocal = std::move(defaults->remoteConfigLocal);
}

std::shared_ptr<const RemoteBase> RemoteConfig::Lookup(const std::string& name,
                                                       const std::function<std::shared_ptr<RemoteBase>()>& make) {
  if (auto online = remoteConfigOnline.find(name); online != remoteConfigOnline.end()) return online->second;
  std::string value = VantSdk::Instance().GetRemoteConfigString(name, "");
  engine::Log::Info("RemoteConfig : key,{},value,{}", name, value);
  if (!value.empty()) {
    nlohmann::json object = nlohmann::json::parse(value, nullptr, false);
    if (object.is_object()) {
      std::shared_ptr<RemoteBase> record = make();
      // Fields absent from the SDK's object keep the values make gave them, not those of the local
      // default: {"level": 5} for an Intershown leaves space at 60 whatever the local record says.
      record->Read(object);
      remoteConfigOnline[name] = record;
      return record;
    }
    engine::Log::Warning("RemoteConfig : the value of {} is not a JSON object; using the local default", name);
  }
  if (!remoteConfigLocal) return nullptr;
  auto local = remoteConfigLocal->find(name);
  return local == remoteConfigLocal->end() ? nullptr : local->second;
}

}  // namespace qb
