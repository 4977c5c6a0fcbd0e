/*
 * Turns the set and the key/value store into three string arrays and those into JSON text, and
 * back. Saving refills the arrays first, so they are a snapshot that goes stale when the set or
 * store changes. Loading fills a local object and rebuilds its set and store only after all three
 * arrays were read, so rejected text gives no half-filled index.
 */
#include "foundation/FileLister.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace qb {

namespace {
// On false, out may already hold the elements before the bad one; FromJson then drops the whole
// object.
bool ReadStrings(const nlohmann::json& document, const char* member, std::vector<std::string>& out) {
  auto it = document.find(member);
  if (it == document.end()) return true;
  if (!it->is_array()) return false;
  for (const auto& element : *it) {
    if (!element.is_string()) return false;
    out.push_back(element.get<std::string>());
  }
  return true;
}
}  // namespace

void FileLister::OnBeforeSerialize() {
  fileNameArray.assign(FileHash.begin(), FileHash.end());
  keyArray.clear();
  contentArray.clear();
  for (const auto& [key, value] : LocalDatabase) {
    keyArray.push_back(key);
    contentArray.push_back(value);
  }
}

void FileLister::OnAfterDeserialize() {
  FileHash.clear();
  FileHash.insert(fileNameArray.begin(), fileNameArray.end());
  LocalDatabase.clear();
  // Keys a, b, a with contents 1, 2 give two pairs, a=1 and b=2; the third key has no partner and
  // is ignored.
  std::size_t pairs = std::min(keyArray.size(), contentArray.size());
  for (std::size_t i = 0; i < pairs; ++i) LocalDatabase.insert_or_assign(keyArray[i], contentArray[i]);
}

std::string FileLister::ToJson() {
  OnBeforeSerialize();
  // The plain json type sorts its members by name, which would put contentArray first.
  nlohmann::ordered_json document;
  document["fileNameArray"] = fileNameArray;
  document["keyArray"] = keyArray;
  document["contentArray"] = contentArray;
  // Stored texts may hold bytes that are not UTF-8; they must not stop the index being written.
  return document.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<FileLister> FileLister::FromJson(std::string_view text) {
  // With exceptions switched off, malformed text comes back as a discarded value, tested next.
  nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
  if (document.is_discarded() || !document.is_object()) return std::nullopt;
  FileLister lister;
  if (!ReadStrings(document, "fileNameArray", lister.fileNameArray) ||
      !ReadStrings(document, "keyArray", lister.keyArray) ||
      !ReadStrings(document, "contentArray", lister.contentArray))
    return std::nullopt;
  lister.OnAfterDeserialize();
  return lister;
}

}  // namespace qb
