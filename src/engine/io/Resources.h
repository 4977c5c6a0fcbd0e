#pragma once
#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Read-only game resources addressed by a path without extension ("Stage/normal_stage",
// "Prefabs\Marrow\hint"); '\' and '/' both separate folders. Resources come from a list of
// roots searched in order: the build's generated content first, then the source assets, so a
// generated file of one path wins. A missing resource is absent, never an error.
class Resources {
 public:
  static std::optional<std::vector<uint8_t>> LoadBytes(std::string_view path);
  // The file a resource path resolves to now, for reading it later whatever the roots are then.
  static std::optional<std::filesystem::path> FileOf(std::string_view path);
  // A file's first `limit` bytes (all of a shorter one); nullopt when it cannot be read.
  static std::optional<std::vector<uint8_t>> ReadFile(const std::filesystem::path& file,
                                                      size_t limit = std::numeric_limits<size_t>::max());
  static std::optional<std::string> LoadText(std::string_view path);
  // Parses a ".json" resource; a parse error is logged and reported as absent.
  static std::optional<nlohmann::json> LoadJson(std::string_view path);
  static bool Exists(std::string_view path);
  // Every resource path (without extension) below a folder, recursively, sorted by path; a path
  // present in several roots is listed once. A missing folder lists nothing.
  static std::vector<std::string> List(std::string_view folder);

  static const std::vector<std::filesystem::path>& Roots();
  static void SetRoots(std::vector<std::filesystem::path> roots);
  // The roots this build was configured with (generated content, then assets).
  static std::vector<std::filesystem::path> DefaultRoots();

  // Normalises separators and strips leading or trailing ones: "Prefabs\Marrow/" -> "Prefabs/Marrow".
  static std::string NormalisePath(std::string_view path);
};

}  // namespace engine
