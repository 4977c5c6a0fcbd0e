#pragma once
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// Crash-safe replacement of a file: the bytes go to a temporary sibling (target + tempSuffix),
// which is flushed to the device and then renamed over the target, so a write cut off at any
// point leaves either the old file or the new one.
class AtomicFile {
 public:
  // False on failure, with error saying why; the temporary file is removed then.
  static bool Replace(const std::filesystem::path& target, std::span<const uint8_t> bytes, std::string_view tempSuffix,
                      std::string& error);
};

}  // namespace engine
