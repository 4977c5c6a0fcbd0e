/*
 * Writes the bytes to a temporary file, syncs and closes it, and only then renames it over the
 * target. That order matters: renaming before the sync could leave the new name on incomplete data
 * after a power loss.
 */
#include "engine/io/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

namespace fs = std::filesystem;

namespace {
bool WriteAll(int fd, std::span<const uint8_t> bytes) {
  while (!bytes.empty()) {
    ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // A write may take only part of the data: if 4096 of 10000 bytes are taken, the loop goes on
    // with the remaining 5904.
    bytes = bytes.subspan(static_cast<std::size_t>(written));
  }
  return true;
}
}  // namespace

bool AtomicFile::Replace(const fs::path& target, std::span<const uint8_t> bytes, std::string_view tempSuffix,
                         std::string& error) {
  fs::path temp = target;
  temp += std::string(tempSuffix);
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = temp.string() + ": " + std::strerror(errno);
    return false;
  }
  bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  if (!ok) error = std::strerror(errno);
  // Closing can report a late write error. An earlier error is kept because ok is already false.
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = std::strerror(errno);
  }
  std::error_code ec;
  if (ok) {
    fs::rename(temp, target, ec);
    if (ec) {
      ok = false;
      error = ec.message();
    }
  }
  if (!ok) {
    fs::remove(temp, ec);
    return false;
  }
  // Make the rename itself durable.
  fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
  int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

}  // namespace engine
