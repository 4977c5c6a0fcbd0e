#pragma once
#include <filesystem>

namespace qb {

// File-system utilities; file-system errors reach the caller as std::filesystem::filesystem_error.
class IOExtentions {
 public:
  IOExtentions() = delete;
  using Path = std::filesystem::path;

  // Creates the directory (and its parents) when missing; returns the path unchanged.
  static Path CreateDirIfNotExists(const Path& directory);
  // Deletes the directory with everything in it, when it exists.
  static void DeleteDirIfExists(const Path& directory);
  // Afterwards the directory exists and is empty.
  static void EmptyDirIfExists(const Path& directory);
  // True only when a file was deleted.
  static bool DeleteFileIfExists(const Path& file);
  static Path CombinePath(const Path& first, const Path& second) { return first / second; }
};

}  // namespace qb
