#pragma once
#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// What the desktop SDK keeps on the device, in the folder "DesktopSdk" of the data folder: the
// device uuid ("device-uuid", made once), the cloud documents ("documents/<collection>.json",
// written crash-safe) and the analytics log ("analytics.jsonl", one JSON line per event). It
// also reads the remote-configuration document a setting names. Damaged files are read as
// absent, with a log line.
class DesktopSdkStore {
 public:
  static std::filesystem::path Folder();

  // The same uuid for every run on this data folder; made and stored on first use.
  const std::string& DeviceUuid();

  // Collection names are plain words (letters, digits, '_' and '-'): anything else is refused.
  static bool IsCollectionName(std::string_view name);
  // The stored JSON text; "{}" when there is none (or it is damaged); none for a bad name.
  std::optional<std::string> ReadDocument(std::string_view collection) const;
  // False (logged) for a bad name, a text that is not a JSON object, or a failed write.
  bool WriteDocument(std::string_view collection, std::string_view json) const;

  void AppendAnalytics(std::string_view method, std::string_view category, std::string_view data) const;

  // The value of key in the document at path as text: a string as it is, anything else as JSON;
  // "" when the path is empty, the document is missing or damaged, or the key is absent.
  std::string RemoteConfigValue(const std::string& path, const std::string& key);

 private:
  static std::filesystem::path DocumentPath(std::string_view collection);

  std::string uuid_;
  std::string remotePath_;
  std::optional<nlohmann::json> remoteDocument_;  // the document read from remotePath_
};

}  // namespace engine
