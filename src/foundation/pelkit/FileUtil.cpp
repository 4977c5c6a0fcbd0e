/*
 * Reads, writes, compares, renames and copies files, and formats sizes for display. Most file
 * operations end in ReadAllBytes or WriteAllBytes, which report failure through an empty optional
 * or false. The Safe writers hand their bytes to AtomicFile instead, and the Safe readers also
 * look at the Temp path. Objects are stored as CBOR. CopyDirectory reports nothing: it mirrors a
 * tree and, with sync, then removes what the copy did not account for.
 */
#include "foundation/pelkit/FileUtil.h"

#include "engine/io/AtomicFile.h"

#include <fmt/format.h>
#include <fnmatch.h>

#include <cmath>
#include <fstream>
#include <set>

namespace qb::PelKit {

namespace fs = std::filesystem;

namespace {
// The place below destination that corresponds to a path below source: only the leading
// source part is replaced, so a folder name that repeats the source's text stays as it is.
fs::path Mapped(const fs::path& source, const fs::path& destination, const fs::path& path) {
  // Purely textual, without touching the disk: with source /a and destination /b, /a/x/a/y becomes
  // /b/x/a/y.
  return destination / path.lexically_relative(source);
}

// With the grouping of the invariant culture: "1,234.5".
std::string Grouped(long double value, int decimals) {
  std::string text = fmt::format("{:.{}f}", static_cast<double>(value), decimals);
  std::size_t point = text.find('.');
  // Works from the right so that earlier positions stay valid: 1234567.5 gets a comma at 4, then
  // at 1, giving "1,234,567.5". The value must not be negative, as a minus sign would count as a
  // digit; SizeSuffix adds the sign itself.
  for (std::ptrdiff_t at = static_cast<std::ptrdiff_t>(point == std::string::npos ? text.size() : point) - 3; at > 0;
       at -= 3)
    text.insert(static_cast<std::size_t>(at), ",");
  return text;
}

long double RoundTo(long double value, int decimals) {
  long double scale = std::pow(10.0L, decimals);
  return std::nearbyint(value * scale) / scale;
}

std::string SizeSuffixOf(long double value, int decimalPlaces) {
  std::size_t i = 0;
  // The limit is 1000 although the step is 1024, which keeps the number to three digits before the
  // point until the suffixes run out. The rounded value is tested because 999.96 with one decimal
  // would print as 1,000.0. So 1000000 becomes 976.5625 after one step and shows as 976.6.
  while (RoundTo(value, decimalPlaces) >= 1000 && i + 1 < std::size(FileUtil::SizeSuffixes)) {
    value /= 1024;
    ++i;
  }
  return Grouped(value, decimalPlaces) + " " + FileUtil::SizeSuffixes[i];
}
}  // namespace

std::optional<FileUtil::Bytes> FileUtil::ReadAllBytes(const Path& path) {
  std::error_code ec;
  // Keeps directories out, since opening one as a stream can succeed on some platforms.
  if (!fs::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  // The stream was opened at its end, so the position is the size. An empty file gives an empty
  // array, which differs from the empty optional of a failure.
  std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
  if (size < 0) return std::nullopt;
  Bytes bytes(static_cast<std::size_t>(size));
  in.seekg(0);
  if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) return std::nullopt;
  return bytes;
}

bool FileUtil::WriteAllBytes(const Path& path, std::span<const uint8_t> bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Flushing before the state is tested brings out errors of buffered data; a failed open or write
  // also ends as false here.
  return static_cast<bool>(out.flush());
}

std::optional<std::string> FileUtil::ReadAllText(const Path& path) {
  std::optional<Bytes> bytes = ReadAllBytes(path);
  if (!bytes) return std::nullopt;
  return ByteArrToString(*bytes);
}

bool FileUtil::WriteAllText(const Path& path, std::string_view contents) { return WriteAllBytes(path, StringToByteArr(contents)); }

bool FileUtil::SafeWriteAllBytes(const Path& path, std::span<const uint8_t> bytes) {
  std::string error;
  return engine::AtomicFile::Replace(path, bytes, "_temp", error);
}

bool FileUtil::SafeWriteAllText(const Path& path, std::string_view contents) {
  return SafeWriteAllBytes(path, StringToByteArr(contents));
}

std::optional<std::string> FileUtil::SafeReadAllText(const Path& path) {
  // The Temp path is tried only when the main file can't be read; an empty main file is a valid
  // result.
  if (auto text = ReadAllText(path)) return text;
  return ReadAllText(Temp(path));
}

std::optional<FileUtil::Bytes> FileUtil::SafeReadAllBytes(const Path& path) {
  if (auto bytes = ReadAllBytes(path)) return bytes;
  return ReadAllBytes(Temp(path));
}

bool FileUtil::SafeBinaryFormatterWrite(const Path& path, const nlohmann::json& contents) {
  return SafeWriteAllBytes(path, nlohmann::json::to_cbor(contents));
}

std::optional<std::string> FileUtil::SafeBinartFormatterReadText(const Path& path) {
  std::optional<std::string> result;
  if (auto object = ReadObject(path); object && object->is_string()) result = object->get<std::string>();
  // Runs even when the first read succeeded, so a string found at the Temp path takes precedence.
  if (auto object = ReadObject(Temp(path)); object && object->is_string()) result = object->get<std::string>();
  return result;
}

std::optional<nlohmann::json> FileUtil::ReadObject(const Path& path) {
  std::optional<Bytes> bytes = ReadAllBytes(path);
  if (!bytes) return std::nullopt;
  // The flags demand that the whole input is one value and turn parse errors into a discarded
  // value instead of an exception.
  nlohmann::json object = nlohmann::json::from_cbor(*bytes, true, false);
  if (object.is_discarded()) return std::nullopt;
  return object;
}

bool FileUtil::WriteObject(const Path& path, const nlohmann::json& o) { return WriteAllBytes(path, nlohmann::json::to_cbor(o)); }

bool FileUtil::RenameFile(const Path& path, std::string_view newName) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec) && !fs::is_directory(path, ec)) return false;
  // The entry stays in its folder. This call resets ec, so the answer depends on the rename alone.
  fs::rename(path, path.parent_path() / newName, ec);
  return !ec;
}

std::string FileUtil::SizeSuffix(int64_t value, int decimalPlaces) {
  // In long double, so the most negative value has its counterpart too.
  if (value < 0) return "-" + SizeSuffixOf(-static_cast<long double>(value), decimalPlaces);
  return SizeSuffixOf(static_cast<long double>(value), decimalPlaces);
}

bool FileUtil::FileEquals(const Path& file1, const Path& file2) {
  std::optional<Bytes> a = ReadAllBytes(file1), b = ReadAllBytes(file2);
  // Two unreadable files are not equal, even when both paths are the same.
  return a && b && *a == *b;
}

void FileUtil::CopyDirectory(const Path& sourcePath, const Path& destinationPath, std::string_view fileFilter,
                             bool skipMetaFile, bool sync) {
  std::error_code ec;
  if (sourcePath == destinationPath || !fs::is_directory(sourcePath, ec)) return;
  std::set<fs::path> kept;
  std::vector<fs::path> files;
  for (auto it = fs::recursive_directory_iterator(sourcePath, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    const fs::path& path = it->path();
    if (it->is_directory(ec)) {
      fs::create_directories(Mapped(sourcePath, destinationPath, path), ec);
      kept.insert(Mapped(sourcePath, destinationPath, path));
    } else if (fnmatch(std::string(fileFilter).c_str(), path.filename().c_str(), 0) == 0) {
      files.push_back(path);
    }
  }
  // Needed for a source without subfolders, where the walk has created nothing.
  fs::create_directories(destinationPath, ec);
  for (const fs::path& file : files) {
    if (skipMetaFile && file.string().ends_with(".meta")) continue;
    fs::path target = Mapped(sourcePath, destinationPath, file);
    fs::copy_file(file, target, fs::copy_options::overwrite_existing, ec);
    // Recorded whether or not the copy succeeded, so sync leaves an existing target alone.
    kept.insert(target);
  }
  if (!sync) return;
  std::vector<fs::path> stale;
  for (auto it = fs::recursive_directory_iterator(destinationPath, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    const fs::path& path = it->path();
    if (kept.count(path)) continue;
    std::string text = path.string();
    // A .meta file stays while its owner does: "a.png.meta" is kept if "a.png" is.
    if (skipMetaFile && text.ends_with(".meta") && kept.count(fs::path(text.substr(0, text.size() - 5)))) continue;
    stale.push_back(path);
  }
  // Deleting waits until the walk is over, so the iterator never loses its place. Entries inside a
  // folder already removed are simply gone, which remove_all accepts.
  for (const fs::path& path : stale) fs::remove_all(path, ec);
}

}  // namespace qb::PelKit
