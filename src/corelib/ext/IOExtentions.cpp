/*
 * Thin wrappers over std::filesystem that test what a path is before creating or deleting;
 * emptying a directory deletes and recreates it, so a missing one is created too.
 */
#include "corelib/ext/IOExtentions.h"

namespace qb {

namespace fs = std::filesystem;

IOExtentions::Path IOExtentions::CreateDirIfNotExists(const Path& directory) {
  if (!fs::exists(directory)) fs::create_directories(directory);
  return directory;
}

void IOExtentions::DeleteDirIfExists(const Path& directory) {
  if (fs::is_directory(directory)) fs::remove_all(directory);
}

void IOExtentions::EmptyDirIfExists(const Path& directory) {
  DeleteDirIfExists(directory);
  fs::create_directories(directory);
}

// The type test comes first because remove alone would also delete an empty directory.
bool IOExtentions::DeleteFileIfExists(const Path& file) { return fs::is_regular_file(file) && fs::remove(file); }

}  // namespace qb
