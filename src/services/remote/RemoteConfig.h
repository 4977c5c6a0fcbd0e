#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "foundation/SingletonHideInHierarchy.h"
#include "services/remote/RemoteRecords.h"

namespace qb {

// Live tuning values from the platform SDK's remote configuration, one JSON object per key,
// parsed into a typed record the first time the SDK has a value for the key and kept for the
// run. Without an SDK value (or with one that is not a JSON object, logged) the local default
// of the key is used, and the SDK is asked again next time. One instance (GetInstance), made
// on first use; main thread only.
class RemoteConfig : public SingletonHideInHierarchy<RemoteConfig> {
 public:
  // Loads the local defaults (the resource "RemoteConfigDefault").
  void Load();

  // The record of that key if it is a T; none when neither the SDK nor the defaults have one.
  template <class T>
  std::shared_ptr<const T> GetRemoteConfig(const std::string& name) {
    return std::dynamic_pointer_cast<const T>(Lookup(name, [] { return std::make_shared<T>(); }));
  }

  // Whether an alternative normal level pack is used: never.
  bool UseStartLevel() const { return false; }

 private:
  std::shared_ptr<const RemoteBase> Lookup(const std::string& name, const std::function<std::shared_ptr<RemoteBase>()>& make);

  std::map<std::string, std::shared_ptr<RemoteBase>> remoteConfigOnline;
  std::optional<std::map<std::string, std::shared_ptr<RemoteBase>>> remoteConfigLocal;
};

}  // namespace qb
