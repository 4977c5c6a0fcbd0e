#pragma once
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "app/Game.h"

namespace e2e {

// ctest runs each end-to-end test in a process of its own, side by side with others; a data
// folder named after the process keeps their player records and SDK files apart. It goes when
// the process ends. Files a test writes beside the game go there too.
inline const std::filesystem::path& DataDir() {
  struct Folder {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("qb_e2e_" + std::to_string(::getpid()));
    Folder() {
      std::filesystem::remove_all(path);
      std::filesystem::create_directories(path);
    }
    ~Folder() {
      std::error_code ignored;
      std::filesystem::remove_all(path, ignored);
    }
  };
  static const Folder folder;
  return folder.path;
}

// A headless run over the test's own data folder.
inline qb::GameOptions HeadlessOptions() {
  qb::GameOptions options;
  options.headless = true;
  options.dataDir = DataDir().string();
  return options;
}

}  // namespace e2e
