#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qb {

// The game's persistent store: named contents held in memory and kept as XXTEA-enciphered data
// files "<name>.fbs" in the folder "ZelCacheData" of the data folder, listed in the enciphered
// index "FileCache.ini" (which also carries a small key/value store).
//
// Every listed file is decrypted into memory once, before the first scene (LoadCacheFileName);
// reads are served from memory only. Writes change memory at once and queue their disk work on
// the OperatorDispatcher. Each file is replaced crash-safely (a temporary sibling, flushed, then
// renamed over it), a data file before the index that lists it. A file that exists but cannot
// be read or decrypted, or an index that does not parse, is kept aside as "<file>.bad" and
// logged, never overwritten by a fresh record; with no usable index the data files found in the
// folder are listed again. Failed disk writes are logged and retried with the next disk step.
// Cache names must be plain file names: empty names, path separators, ".." and control
// characters are refused with a logged error. The cipher key is the setting "cacheKey".
class FileCacheUtil {
 public:
  using Bytes = std::vector<uint8_t>;

  static constexpr std::string_view FileSuffix = ".fbs";
  // The default of the "cacheKey" setting: files written with it stay readable.
  static constexpr std::string_view KeyCode = "Hq7!mZt2#Lw9pXc6";

  // The start-up load; only the first call of a run does anything.
  static void LoadCacheFileName();

  // Path queries; each creates the cache folder when it is missing.
  static std::filesystem::path GetCacheFolder();
  static std::filesystem::path GETConfigPath();
  static std::filesystem::path GETFilePath(std::string_view fileName);

  // The decrypted content of a file: empty when it cannot be read, none when its length word
  // does not fit.
  static std::optional<Bytes> ReadFile(const std::filesystem::path& filePath);
  static std::string ReadFileToString(const std::filesystem::path& filePath);
  // Enciphers and replaces the file crash-safely; false (and a logged error) on failure.
  static bool WriteFile(const std::filesystem::path& filePath, std::span<const uint8_t> bytes);
  static bool WriteFile(const std::filesystem::path& filePath, std::string_view content);

  // Stores a content; an empty one changes nothing.
  static void WriteLocal(std::string_view fileName, Bytes content);
  // The stored content, or none.
  static std::optional<Bytes> ReadLocal(std::string_view fileName);
  // Stores a text's UTF-8 bytes; an empty text is stored (and written as an empty file).
  static void WriteContent(std::string_view fileName, std::string_view content);
  static void ReadContent(std::string_view fileName, std::optional<std::string>& message, bool& isExisted);

  // The key/value store changes when the queued step runs, not at once.
  static void WriteLocal(const std::string& key, const std::string& value);
  static bool ReadLocal(const std::string& key, std::string& msg);

  // True when no disk step waits and none has failed.
  static bool IsAllSaved();

  // For tests and for a second run in one process: forgets memory, index and flags.
  static void ResetForTests();
};

}  // namespace qb
