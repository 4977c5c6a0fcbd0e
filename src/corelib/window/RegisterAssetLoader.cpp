/*
 * Builds a register's resource path and loads the record array behind it. The Load template calls
 * ResourcePath, then LoadList, and converts the records itself, so the check here covers the outer
 * shape of the document and not its records.
 */
#include "corelib/window/RegisterAssetLoader.h"

namespace qb {

namespace {
std::string_view WithoutPrefix(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix ? text.substr(prefix.size()) : text;
}
std::string_view WithoutSuffix(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix
             ? text.substr(0, text.size() - suffix.size())
             : text;
}
}  // namespace

std::string RegisterAssetLoader::ResourcePath(std::string_view dataFilePath, std::string_view dataFileName) {
  // "Resources/Data" and "Shop.asset" give "Data/Shop"; a text without the prefix or suffix is
  // used whole.
  return std::string(WithoutPrefix(dataFilePath, "Resources/")) + "/" +
         std::string(WithoutSuffix(dataFileName, ".asset"));
}

std::shared_ptr<nlohmann::ordered_json> RegisterAssetLoader::LoadList(const std::string& path) {
  std::optional<std::string> text = engine::Resources::LoadText(path);
  if (!text) return nullptr;
  // The false turns parse exceptions off: bad text comes back as a discarded value, which the next
  // check catches.
  auto document = nlohmann::ordered_json::parse(*text, nullptr, false);
  if (document.is_discarded() || !document.is_object() || !document.contains("dataList_") ||
      !document["dataList_"].is_array()) {
    engine::Log::Error("Register \"{}\" is malformed: it is not an object with a \"dataList_\" array", path);
    return nullptr;
  }
  return std::make_shared<nlohmann::ordered_json>(std::move(document["dataList_"]));
}

}  // namespace qb
