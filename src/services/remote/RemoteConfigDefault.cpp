/*
 * Turns the defaults document into a map of typed records, where a document of the wrong shape
 * gives no result at all but a bad entry costs only itself.
 */
#include "services/remote/RemoteConfigDefault.h"

#include "engine/core/Log.h"
#include "engine/io/Resources.h"

namespace qb {

std::optional<RemoteConfigDefault> RemoteConfigDefault::Load(std::string_view path) {
  std::optional<nlohmann::json> document = engine::Resources::LoadJson(path);
  if (!document) {
    engine::Log::Error("RemoteConfig : no local defaults at {}", path);
    return std::nullopt;
  }
  return FromJson(*document);
}

std::optional<RemoteConfigDefault> RemoteConfigDefault::FromJson(const nlohmann::json& document) {
  auto records = document.is_object() ? document.find("remoteConfigLocal") : document.end();
  if (!document.is_object() || records == document.end() || !records->is_object()) {
    engine::Log::Error("RemoteConfig : the local defaults hold no \"remoteConfigLocal\" object");
    return std::nullopt;
  }
  RemoteConfigDefault defaults;
  for (const auto& [key, entry] : records->items()) {
    auto kind = entry.is_object() ? entry.find("kind") : entry.end();
    // The tests run left to right, so the kind is looked at only when the entry is an object that
    // has one, and read only when it is text; each failure ends in null, as an unknown kind does.
    std::shared_ptr<RemoteBase> record =
        entry.is_object() && kind != entry.end() && kind->is_string() ? RemoteBase::Make(kind->get<std::string>()) : nullptr;
    if (!record) {
      engine::Log::Warning("RemoteConfig : the local default {} names no known kind; skipped", key);
      continue;
    }
    record->Read(entry);
    defaults.remoteConfigLocal[key] = std::move(record);
  }
  return defaults;
}

}  // namespace qb
