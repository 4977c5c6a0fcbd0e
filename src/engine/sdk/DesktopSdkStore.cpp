/*
 * Keeps the simulator's data as files under one folder: a device uuid, a JSON document per
 * collection and an analytics log. It also looks up keys in a configuration file whose path the
 * caller gives. The uuid and the parsed configuration are cached in members, while documents are
 * read from disk at each call. Unusable content is logged and answered with a default.
 */
#include "engine/sdk/DesktopSdkStore.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <fstream>
#include <random>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/Settings.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
constexpr size_t kMaxCollectionName = 64;

std::optional<std::string> ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  // No value means the file can't be opened; an empty file gives an empty string. Binary mode
  // keeps line ends as stored.
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool WriteText(const fs::path& path, std::string_view text, std::string& error) {
  std::error_code ec;
  // The error code form doesn't throw. Its result is not read: success rests on Replace alone.
  fs::create_directories(path.parent_path(), ec);
  auto bytes = std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size());
  return AtomicFile::Replace(path, bytes, ".tmp", error);
}

// Checks the shape, 8-4-4-4-12 hex digits, and not the version. A trailing newline makes 37
// characters and is refused.
bool IsUuid(std::string_view text) {
  if (text.size() != 36) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    if (dash ? text[i] != '-' : !std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
  }
  return true;
}

// A random (version 4) uuid.
std::string MakeUuid() {
  std::random_device seed;
  // The device yields 32 bits at a time, so two draws make up the 64-bit seed.
  std::mt19937_64 random((static_cast<uint64_t>(seed()) << 32) ^ seed());
  uint64_t high = random(), low = random();
  // The version is the first digit of the third group: low bits 0xABCD become 0x4BCD. The next
  // line sets the top two bits to 10, so the fourth group starts with 8, 9, a or b.
  high = (high & ~0xF000ull) | 0x4000ull;                 // version 4
  low = (low & ~(0xC000ull << 48)) | (0x8000ull << 48);  // RFC 4122 variant
  return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xFFFF, high & 0xFFFF, low >> 48,
                     low & 0xFFFFFFFFFFFFull);
}
}  // namespace

fs::path DesktopSdkStore::Folder() { return Settings::DataDir() / "DesktopSdk"; }

const std::string& DesktopSdkStore::DeviceUuid() {
  if (!uuid_.empty()) return uuid_;
  fs::path path = Folder() / "device-uuid";
  if (std::optional<std::string> stored = ReadText(path)) {
    if (IsUuid(*stored)) return uuid_ = *stored;
    Log::Warning("Desktop SDK: {} holds no uuid; making a new one", path.string());
  }
  // Cached before the write, so a failed write still leaves one id for this run; a later run then
  // makes another.
  uuid_ = MakeUuid();
  std::string error;
  if (!WriteText(path, uuid_, error)) Log::Error("Desktop SDK: cannot keep the device uuid: {}", error);
  return uuid_;
}

// The name becomes a file name, so dots and slashes are refused: "save-1" passes and "../x" does
// not.
bool DesktopSdkStore::IsCollectionName(std::string_view name) {
  return !name.empty() && name.size() <= kMaxCollectionName && std::all_of(name.begin(), name.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
  });
}

fs::path DesktopSdkStore::DocumentPath(std::string_view collection) {
  return Folder() / "documents" / (std::string(collection) + ".json");
}

std::optional<std::string> DesktopSdkStore::ReadDocument(std::string_view collection) const {
  if (!IsCollectionName(collection)) {
    Log::Warning("Desktop SDK: \"{}\" is not a collection name", collection);
    return std::nullopt;
  }
  fs::path path = DocumentPath(collection);
  std::optional<std::string> text = ReadText(path);
  // A collection not yet written reads as an empty object, so a first run needs no special case.
  if (!text) return "{}";
  // With false as the last argument a syntax error gives a discarded value instead of an
  // exception, and is_object() is false for it.
  nlohmann::json document = nlohmann::json::parse(*text, nullptr, false);
  if (!document.is_object()) {
    Log::Warning("Desktop SDK: the document {} is damaged; reading it as absent", path.string());
    return "{}";
  }
  // The stored text goes back byte for byte, not formatted anew from the parsed value.
  return text;
}

bool DesktopSdkStore::WriteDocument(std::string_view collection, std::string_view json) const {
  if (!IsCollectionName(collection)) {
    Log::Warning("Desktop SDK: \"{}\" is not a collection name", collection);
    return false;
  }
  // The same test as in ReadDocument, so what is accepted here also reads back.
  if (!nlohmann::json::parse(json, nullptr, false).is_object()) {
    Log::Warning("Desktop SDK: the document for {} is not a JSON object; not stored", collection);
    return false;
  }
  std::string error;
  if (!WriteText(DocumentPath(collection), json, error)) {
    Log::Error("Desktop SDK: cannot store the document {}: {}", collection, error);
    return false;
  }
  return true;
}

void DesktopSdkStore::AppendAnalytics(std::string_view method, std::string_view category, std::string_view data) const {
  auto now = std::chrono::system_clock::now();
  // The part within the second, as the time format covers whole seconds: 5042 ms gives 42, printed
  // as 042.
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  nlohmann::ordered_json line;
  line["time"] = fmt::format("{:%Y-%m-%dT%H:%M:%S}.{:03}Z", fmt::gmtime(std::chrono::system_clock::to_time_t(now)), ms);
  line["method"] = method;
  line["category"] = category;
  line["data"] = data;
  fs::path path = Folder() / "analytics.jsonl";
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  // One whole line per write, so a cut-off run loses at most its last line.
  std::ofstream out(path, std::ios::binary | std::ios::app);
  // Without the replace handler, malformed UTF-8 from the game would make dump throw. Newlines
  // inside strings are escaped, so the record stays on one line.
  std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  if (!out.write(text.data(), static_cast<std::streamsize>(text.size())) || !out.flush())
    Log::Warning("Desktop SDK: cannot append to {}", path.string());
}

std::string DesktopSdkStore::RemoteConfigValue(const std::string& path, const std::string& key) {
  if (path.empty()) return "";
  if (path != remotePath_) {
    // Stored before the read, so a bad file is tried and warned about once, not at every key.
    // Edits to the same file are not seen until the path changes.
    remotePath_ = path;
    remoteDocument_.reset();
    if (std::optional<std::string> text = ReadText(path)) {
      nlohmann::json document = nlohmann::json::parse(*text, nullptr, false);
      if (document.is_object())
        remoteDocument_ = std::move(document);
      else
        Log::Warning("Desktop SDK: the remote configuration {} is not a JSON object; every key is absent", path);
    } else {
      Log::Warning("Desktop SDK: no remote configuration at {}; every key is absent", path);
    }
  }
  if (!remoteDocument_) return "";
  auto it = remoteDocument_->find(key);
  if (it == remoteDocument_->end()) return "";
  // Strings come back without quotes, other values as JSON text: "a" gives a, 5 gives 5 and true
  // gives true.
  return it->is_string() ? it->get<std::string>() : it->dump();
}

}  // namespace engine
