#pragma once
#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qb::PelKit {

// File operations that never throw: every failure of the file system shows only in the result
// (none, false, or a skipped step). Texts are UTF-8 without byte-order mark. The "safe" writers
// replace a file through a flushed "_temp" sibling; the safe readers fall back to that sibling.
// Object files hold JSON values in CBOR, a data-only format: reading never makes a type that
// the file names.
class FileUtil {
 public:
  using Path = std::filesystem::path;
  using Bytes = std::vector<uint8_t>;
  static constexpr const char* SizeSuffixes[] = {"Bytes", "KB", "MB", "GB", "TB", "PB", "EB", "ZB", "YB"};

  static std::optional<Bytes> ReadAllBytes(const Path& path);
  static bool WriteAllBytes(const Path& path, std::span<const uint8_t> bytes);
  static std::optional<std::string> ReadAllText(const Path& path);
  static bool WriteAllText(const Path& path, std::string_view contents);

  static bool SafeWriteAllText(const Path& path, std::string_view contents);
  static bool SafeWriteAllBytes(const Path& path, std::span<const uint8_t> bytes);
  // The file's text, else its "_temp" sibling's, else none.
  static std::optional<std::string> SafeReadAllText(const Path& path);
  static std::optional<Bytes> SafeReadAllBytes(const Path& path);

  static bool SafeBinaryFormatterWrite(const Path& path, const nlohmann::json& contents);
  // The text stored in the file; a readable "_temp" sibling holding a text wins.
  static std::optional<std::string> SafeBinartFormatterReadText(const Path& path);
  // The list stored in the file (an empty file is an empty list); a readable "_temp" sibling
  // wins; never none: an empty list when nothing reads.
  template <class T>
  static std::vector<T> SafeBinartFormatterReadList(const Path& path) {
    std::optional<std::vector<T>> result = ReadList<T>(path);
    if (auto temp = ReadList<T>(Temp(path))) result = std::move(temp);
    return result ? std::move(*result) : std::vector<T>{};
  }
  static std::optional<nlohmann::json> ReadObject(const Path& path);
  static bool WriteObject(const Path& path, const nlohmann::json& o);

  // A file moves to newName in its own folder, a folder into its parent under newName.
  static bool RenameFile(const Path& path, std::string_view newName);
  static std::string ByteArrToString(std::span<const uint8_t> content) { return {content.begin(), content.end()}; }
  static Bytes StringToByteArr(std::string_view content) { return {content.begin(), content.end()}; }
  // "999.0 Bytes", "1.0 KB": divides by 1024 while the rounded number is 1000 or more.
  static std::string SizeSuffix(int64_t value, int decimalPlaces = 1);
  static bool FileEquals(const Path& file1, const Path& file2);
  // Copies the files below sourcePath that match fileFilter ("*" and "?" wildcards) to the same
  // places below destinationPath, replacing files there; ".meta" files are skipped when asked.
  // With sync, whatever below the destination was not copied is deleted (a ".meta" file is kept
  // beside its copied file when meta files are skipped).
  static void CopyDirectory(const Path& sourcePath, const Path& destinationPath, std::string_view fileFilter = "*",
                            bool skipMetaFile = true, bool sync = false);

 private:
  static Path Temp(const Path& path) {
    Path temp = path;
    temp += "_temp";
    return temp;
  }
  template <class T>
  static std::optional<std::vector<T>> ReadList(const Path& path) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return std::nullopt;
    if (std::filesystem::file_size(path, ec) == 0 && !ec) return std::vector<T>{};
    std::optional<nlohmann::json> object = ReadObject(path);
    if (!object) return std::nullopt;
    try {
      return object->get<std::vector<T>>();
    } catch (const nlohmann::json::exception&) {
      return std::nullopt;
    }
  }
};

}  // namespace qb::PelKit
