#include "foundation/FileCacheUtil.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/Settings.h"
#include "engine/io/Xxtea.h"
#include "foundation/FileLister.h"
#include "foundation/OperatorDispatcher.h"
#include "foundation/Utf8.h"
#include "foundation/pelkit/FileUtil.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace qb {

namespace fs = std::filesystem;
using Bytes = FileCacheUtil::Bytes;

namespace {
constexpr std::string_view kFolderName = "ZelCacheData";
constexpr std::string_view kIndexName = "FileCache.ini";
constexpr const char* kLogPrefix = "[FileCacheUtil]";

// What reading one file gave.
struct FileRead {
  enum class Status { Ok, Missing, Unreadable, Undecryptable, BadLength };
  Status status = Status::Missing;
  Bytes content;
};

struct CacheState {
  bool isInit = false;
  // Contents by name; nullptr is a listed name without content. Guarded: writers may be on any
  // thread, the disk steps run on the main thread.
  std::mutex lock;
  std::unordered_map<std::string, std::shared_ptr<const Bytes>> cacheDict;
  // Touched only by the start-up load and the disk steps.
  FileLister fileList;
  HashSet<std::string> writtenUnlisted;  // data files on disk whose names the index lacks yet
  HashSet<std::string> failedNames;      // data writes to retry
  bool indexDirty = false;
};

CacheState& State() {
  static CacheState state;
  return state;
}

engine::Xxtea::Key CipherKey() {
  return engine::Xxtea::MakeKey(engine::Settings::Get<std::string>("cacheKey", std::string(FileCacheUtil::KeyCode)));
}

// A cache name becomes part of a path: only plain file names may pass.
bool IsValidName(std::string_view name) {
  if (name.empty() || name.find("..") != std::string_view::npos) return false;
  for (char c : name) {
    auto u = static_cast<unsigned char>(c);
    if (c == '/' || c == '\\' || u < 0x20 || u == 0x7F) return false;
  }
  return Utf8::IsValid(name);
}

bool CheckName(std::string_view name, const char* operation) {
  if (IsValidName(name)) return true;
  engine::Log::Error("{} {} refused the cache name \"{}\": not a plain file name", kLogPrefix, operation, name);
  return false;
}

bool ReplaceFile(const fs::path& target, std::span<const uint8_t> bytes) {
  std::string error;
  if (engine::AtomicFile::Replace(target, bytes, ".tmp", error)) return true;
  engine::Log::Error("{} cannot write {}: {}", kLogPrefix, target.string(), error);
  return false;
}

FileRead ReadAndDecrypt(const fs::path& path) {
  std::error_code ec;
  if (!fs::exists(path, ec)) return {FileRead::Status::Missing, {}};
  std::optional<Bytes> read = PelKit::FileUtil::ReadAllBytes(path);
  if (!read) return {FileRead::Status::Unreadable, {}};
  const Bytes& cipher = *read;
  if (cipher.empty()) return {FileRead::Status::Ok, {}};
  // Fewer than two words cannot be a cipher text at all.
  if (cipher.size() < 8) return {FileRead::Status::Undecryptable, {}};
  std::optional<Bytes> plain = engine::Xxtea::DecryptBytes(cipher, CipherKey());
  if (!plain) return {FileRead::Status::BadLength, {}};
  return {FileRead::Status::Ok, std::move(*plain)};
}

const char* Describe(FileRead::Status status) {
  switch (status) {
    case FileRead::Status::Unreadable: return "it cannot be read";
    case FileRead::Status::Undecryptable: return "it is too short to decrypt";
    case FileRead::Status::BadLength: return "its length word does not fit (damaged, or another key)";
    default: return "it is damaged";
  }
}

// Renames a damaged file out of the way so that no later write replaces it.
void KeepAside(const fs::path& path, const std::string& reason) {
  fs::path aside = path;
  aside += ".bad";
  std::error_code ec;
  for (int n = 2; fs::exists(aside, ec); ++n) {
    aside = path;
    aside += ".bad" + std::to_string(n);
  }
  fs::rename(path, aside, ec);
  if (ec)
    engine::Log::Error("{} {} is unusable ({}) and could not be kept aside: {}", kLogPrefix, path.string(), reason,
                       ec.message());
  else
    engine::Log::Error("{} {} is unusable ({}): kept aside as {}", kLogPrefix, path.string(), reason,
                       aside.filename().string());
}

// The names of the data files in the cache folder, for an index that is missing or damaged.
std::vector<std::string> DataFilesInFolder(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    const fs::path& file = entry.path();
    if (!entry.is_regular_file(ec) || file.extension() != FileCacheUtil::FileSuffix) continue;
    std::string name = file.stem().string();
    if (IsValidName(name)) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

void Store(std::string_view fileName, std::shared_ptr<const Bytes> content) {
  CacheState& state = State();
  std::lock_guard<std::mutex> guard(state.lock);
  state.cacheDict.insert_or_assign(std::string(fileName), std::move(content));
}

std::shared_ptr<const Bytes> Stored(std::string_view fileName) {
  CacheState& state = State();
  std::lock_guard<std::mutex> guard(state.lock);
  auto it = state.cacheDict.find(std::string(fileName));
  return it == state.cacheDict.end() ? nullptr : it->second;
}

// The index is written with the names already listed plus every data file written since; a
// name joins the list only once the index that holds it is on disk.
void WriteIndex() {
  CacheState& state = State();
  FileLister out = state.fileList;
  for (const std::string& name : state.writtenUnlisted) out.FileHash.insert(name);
  if (!FileCacheUtil::WriteFile(FileCacheUtil::GETConfigPath(), out.ToJson())) return;
  state.fileList.FileHash = std::move(out.FileHash);
  state.writtenUnlisted.clear();
  state.indexDirty = false;
}

// Writes one name's data file and notes the outcome for the index and the retries.
void WriteData(const std::string& name, const Bytes& content) {
  CacheState& state = State();
  if (!FileCacheUtil::WriteFile(FileCacheUtil::GETFilePath(name), content)) {
    state.failedNames.insert(name);
    return;
  }
  state.failedNames.erase(name);
  if (!state.fileList.FileHash.contains(name)) {
    state.writtenUnlisted.insert(name);
    state.indexDirty = true;
  }
}

void RetryFailedWrites() {
  CacheState& state = State();
  std::vector<std::string> failed(state.failedNames.begin(), state.failedNames.end());
  for (const std::string& name : failed)
    if (auto content = Stored(name)) WriteData(name, *content);
}

// The disk step of a content write.
void DiskStep(const std::string& name, const std::shared_ptr<const Bytes>& content) {
  WriteData(name, *content);
  RetryFailedWrites();
  if (State().indexDirty) WriteIndex();
}

// Reads and writes need the start-up load behind them: a write before it would rewrite the
// index without the names listed on disk.
void EnsureLoaded() {
  if (!State().isInit) FileCacheUtil::LoadCacheFileName();
}

// The dispatcher of the running engine; none without an engine (no frame loop to run it).
OperatorDispatcher* Dispatcher() { return engine::Engine::Instance() ? OperatorDispatcher::I() : nullptr; }

void Queue(OperatorDispatcher::Action step) {
  OperatorDispatcher* dispatcher = Dispatcher();
  if (dispatcher)
    dispatcher->AddActionToQueue(std::move(step));
  else
    step();  // no frame loop to run it later: do not lose the write
}

void StoreAndQueue(std::string_view fileName, Bytes content) {
  auto shared = std::make_shared<const Bytes>(std::move(content));
  Store(fileName, shared);
  Queue([name = std::string(fileName), shared] { DiskStep(name, shared); });
}

void LoadIndex() {
  CacheState& state = State();
  fs::path indexPath = FileCacheUtil::GETConfigPath();
  FileRead index = ReadAndDecrypt(indexPath);
  bool usable = index.status == FileRead::Status::Ok;
  if (index.status != FileRead::Status::Ok && index.status != FileRead::Status::Missing)
    KeepAside(indexPath, Describe(index.status));
  if (usable && !index.content.empty()) {
    std::optional<FileLister> lister =
        FileLister::FromJson(std::string_view(reinterpret_cast<const char*>(index.content.data()), index.content.size()));
    if (lister) {
      state.fileList = std::move(*lister);
    } else {
      KeepAside(indexPath, "it does not parse");
      usable = false;
    }
  }
  if (!usable) {
    std::vector<std::string> found = DataFilesInFolder(FileCacheUtil::GetCacheFolder());
    if (!found.empty()) {
      engine::Log::Warning("{} no usable index: listing the {} data files found in the folder", kLogPrefix,
                           found.size());
      state.fileList.FileHash.insert(found.begin(), found.end());
      state.indexDirty = true;
    }
  }
  // A name edited into the index must not lead a read or write outside the folder.
  HashSet<std::string> names;
  for (const std::string& name : state.fileList.FileHash) {
    if (IsValidName(name))
      names.insert(name);
    else
      engine::Log::Error("{} the index lists \"{}\", not a plain file name: skipped", kLogPrefix, name);
  }
  state.fileList.FileHash = std::move(names);
}
}  // namespace

void FileCacheUtil::LoadCacheFileName() {
  CacheState& state = State();
  if (state.isInit) return;
  state.isInit = true;
  LoadIndex();
  for (const std::string& name : state.fileList.FileHash) {
    fs::path path = GETFilePath(name);
    FileRead data = ReadAndDecrypt(path);
    if (data.status == FileRead::Status::Missing) continue;
    if (data.status != FileRead::Status::Ok) {
      KeepAside(path, Describe(data.status));
      continue;
    }
    Store(name, std::make_shared<const Bytes>(std::move(data.content)));
  }
  if (state.indexDirty) Queue([] {
      if (State().indexDirty) WriteIndex();
    });
}

fs::path FileCacheUtil::GetCacheFolder() {
  fs::path folder = engine::Settings::DataDir() / kFolderName;
  std::error_code ec;
  if (!fs::is_directory(folder, ec) && !fs::create_directories(folder, ec) && ec)
    engine::Log::Error("{} cannot create {}: {}", kLogPrefix, folder.string(), ec.message());
  return folder;
}

fs::path FileCacheUtil::GETConfigPath() { return GetCacheFolder() / kIndexName; }

fs::path FileCacheUtil::GETFilePath(std::string_view fileName) {
  return GetCacheFolder() / (std::string(fileName) + std::string(FileSuffix));
}

std::optional<Bytes> FileCacheUtil::ReadFile(const fs::path& filePath) {
  FileRead read = ReadAndDecrypt(filePath);
  if (read.status == FileRead::Status::BadLength) return std::nullopt;
  return std::move(read.content);
}

std::string FileCacheUtil::ReadFileToString(const fs::path& filePath) {
  std::optional<Bytes> bytes = ReadFile(filePath);
  return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

bool FileCacheUtil::WriteFile(const fs::path& filePath, std::span<const uint8_t> bytes) {
  return ReplaceFile(filePath, engine::Xxtea::EncryptBytes(bytes, CipherKey()));
}

bool FileCacheUtil::WriteFile(const fs::path& filePath, std::string_view content) {
  return WriteFile(filePath, std::span(reinterpret_cast<const uint8_t*>(content.data()), content.size()));
}

void FileCacheUtil::WriteLocal(std::string_view fileName, Bytes content) {
  if (!CheckName(fileName, "WriteLocal") || content.empty()) return;
  EnsureLoaded();
  StoreAndQueue(fileName, std::move(content));
}

std::optional<Bytes> FileCacheUtil::ReadLocal(std::string_view fileName) {
  EnsureLoaded();
  std::shared_ptr<const Bytes> content = Stored(fileName);
  if (!content) return std::nullopt;
  return *content;
}

void FileCacheUtil::WriteContent(std::string_view fileName, std::string_view content) {
  if (!CheckName(fileName, "WriteContent")) return;
  EnsureLoaded();
  StoreAndQueue(fileName, Bytes(content.begin(), content.end()));
}

void FileCacheUtil::ReadContent(std::string_view fileName, std::optional<std::string>& message, bool& isExisted) {
  message.reset();
  isExisted = false;
  EnsureLoaded();
  if (std::shared_ptr<const Bytes> content = Stored(fileName)) {
    isExisted = true;
    message.emplace(content->begin(), content->end());
  }
}

void FileCacheUtil::WriteLocal(const std::string& key, const std::string& value) {
  EnsureLoaded();
  Queue([key, value] {
    State().fileList.LocalDatabase.insert_or_assign(key, value);
    State().indexDirty = true;
    WriteIndex();
  });
}

bool FileCacheUtil::ReadLocal(const std::string& key, std::string& msg) {
  msg.clear();
  EnsureLoaded();
  const auto& database = State().fileList.LocalDatabase;
  auto it = database.find(key);
  if (it == database.end()) return false;
  msg = it->second;
  return true;
}

bool FileCacheUtil::IsAllSaved() {
  const CacheState& state = State();
  if (!state.failedNames.empty() || state.indexDirty) return false;
  // Without an engine every disk step ran at once.
  OperatorDispatcher* dispatcher = Dispatcher();
  return !dispatcher || dispatcher->IsAllSaved();
}

void FileCacheUtil::ResetForTests() {
  CacheState& state = State();
  std::lock_guard<std::mutex> guard(state.lock);
  state.isInit = false;
  state.cacheDict.clear();
  state.fileList = FileLister();
  state.writtenUnlisted.clear();
  state.failedNames.clear();
  state.indexDirty = false;
}

}  // namespace qb
