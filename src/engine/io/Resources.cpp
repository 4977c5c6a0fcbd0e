#include "engine/io/Resources.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <map>
#include <set>

#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace engine {

namespace {
std::vector<fs::path>& RootList() {
  static std::vector<fs::path> roots = Resources::DefaultRoots();
  return roots;
}

// A folder's regular files in sorted order, as listed when the folder had last changed at
// `changed`. Start-up looks up hundreds of files in a few folders: each lookup listed its
// folder again.
struct Listing {
  fs::file_time_type changed;
  bool trusted = false;
  std::vector<fs::path> files;
};

// The folder's files, listed again whenever the folder's time differs from the listing's. A
// folder changed within a second before it was listed may change again within one tick of its
// clock unseen: it is listed at every lookup then.
const std::vector<fs::path>& FilesOf(const fs::path& folder) {
  static std::map<fs::path, Listing> listings;
  std::error_code ec;
  const fs::file_time_type changed = fs::last_write_time(folder, ec);
  Listing& listing = listings[folder];
  if (!ec && listing.trusted && listing.changed == changed) return listing.files;
  listing.files.clear();
  for (const auto& entry : fs::directory_iterator(folder, ec))
    if (entry.is_regular_file(ec)) listing.files.push_back(entry.path());
  std::sort(listing.files.begin(), listing.files.end());
  listing.changed = changed;
  listing.trusted = !ec && fs::file_time_type::clock::now() - changed > std::chrono::seconds(1);
  return listing.files;
}

// Finds "<root>/<folder>/<stem>.*" in the first root that has it; the first match in sorted
// file-name order wins, so the result is stable.
std::optional<fs::path> Locate(std::string_view path, std::string_view wantedExtension = {}) {
  std::string normal = Resources::NormalisePath(path);
  if (normal.empty() || normal.find("..") != std::string::npos) return std::nullopt;
  fs::path relative(normal);
  std::string stem = relative.filename().string();
  for (const fs::path& root : RootList()) {
    fs::path folder = root / relative.parent_path();
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) continue;
    for (const fs::path& file : FilesOf(folder)) {
      if (file.stem().string() != stem) continue;
      if (!wantedExtension.empty() && file.extension().string() != wantedExtension) continue;
      return file;
    }
  }
  return std::nullopt;
}

}  // namespace

std::string Resources::NormalisePath(std::string_view path) {
  std::string out(path);
  std::replace(out.begin(), out.end(), '\\', '/');
  while (!out.empty() && out.front() == '/') out.erase(out.begin());
  while (!out.empty() && out.back() == '/') out.pop_back();
  return out;
}

// In one read of the file's size: a byte-wise stream copy takes milliseconds per megabyte.
std::optional<std::vector<uint8_t>> Resources::ReadFile(const fs::path& file, size_t limit) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) return std::nullopt;
  const std::streamoff size = in.tellg();
  if (size < 0) return std::nullopt;
  const size_t wanted = std::min(static_cast<size_t>(size), limit);
  std::vector<uint8_t> bytes(wanted);
  in.seekg(0);
  if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(wanted))) return std::nullopt;
  return bytes;
}

std::optional<fs::path> Resources::FileOf(std::string_view path) { return Locate(path); }

std::optional<std::vector<uint8_t>> Resources::LoadBytes(std::string_view path) {
  auto file = Locate(path);
  if (!file) return std::nullopt;
  return ReadFile(*file);
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
  auto bytes = LoadBytes(path);
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

std::optional<nlohmann::json> Resources::LoadJson(std::string_view path) {
  auto file = Locate(path, ".json");
  if (!file) return std::nullopt;
  auto bytes = ReadFile(*file);
  if (!bytes) return std::nullopt;
  nlohmann::json doc = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
  if (doc.is_discarded()) {
    Log::Error("Resources: \"{}\" is not valid JSON", file->string());
    return std::nullopt;
  }
  return doc;
}

bool Resources::Exists(std::string_view path) { return Locate(path).has_value(); }

std::vector<std::string> Resources::List(std::string_view folder) {
  std::string normal = NormalisePath(folder);
  std::set<std::string> found;
  for (const fs::path& root : RootList()) {
    fs::path dir = root / normal;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) continue;
    for (auto it = fs::recursive_directory_iterator(dir, ec); it != fs::recursive_directory_iterator();
         it.increment(ec)) {
      if (ec) break;
      if (!it->is_regular_file(ec)) continue;
      // Lexically: the iterator's paths are built on the root, and resolving each one on the
      // disk (fs::relative) cost a readlink per path component of every file.
      fs::path rel = it->path().lexically_normal().lexically_relative(root.lexically_normal());
      rel.replace_extension();
      found.insert(rel.generic_string());
    }
  }
  return {found.begin(), found.end()};
}

const std::vector<fs::path>& Resources::Roots() { return RootList(); }

void Resources::SetRoots(std::vector<fs::path> roots) { RootList() = std::move(roots); }

std::vector<fs::path> Resources::DefaultRoots() { return {fs::path(QB_GENERATED_DIR), fs::path(QB_ASSETS_DIR)}; }

}  // namespace engine
