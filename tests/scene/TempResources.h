#pragma once
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/SkeletonData.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Prefab.h"
#include "engine/io/Resources.h"

namespace scenetest {

// A temporary resource root searched before the shipped assets (or, withShippedAssets off, in
// their place), for documents a test writes; the caches that read resources start empty and end
// empty.
class TempResources {
 public:
  explicit TempResources(const std::string& tag, bool withShippedAssets = true) {
    root_ = std::filesystem::temp_directory_path() / ("qb_" + tag + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(root_);
    std::vector<std::filesystem::path> roots{root_};
    if (withShippedAssets)
      for (const auto& r : engine::Resources::DefaultRoots()) roots.push_back(r);
    engine::Resources::SetRoots(roots);
    ClearCaches();
  }
  ~TempResources() {
    engine::Resources::SetRoots(engine::Resources::DefaultRoots());
    ClearCaches();
    std::filesystem::remove_all(root_);
  }
  TempResources(const TempResources&) = delete;
  TempResources& operator=(const TempResources&) = delete;

  // Writes path + ".json".
  void Write(const std::string& path, const nlohmann::json& document) const {
    std::filesystem::path file = root_ / (path + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << document.dump();
  }
  // Removes path + extension.
  void Remove(const std::string& path, const std::string& extension) const {
    std::filesystem::remove(root_ / (path + extension));
  }
  // Writes path + extension with these bytes.
  void WriteBytes(const std::string& path, const std::string& extension, const std::vector<uint8_t>& bytes) const {
    std::filesystem::path file = root_ / (path + extension);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
  }

 private:
  static void ClearCaches() {
    engine::Prefab::ClearCache();
    engine::SkeletonData::ClearCache();
    engine::AnimationClip::ClearCache();
    engine::AudioClip::ClearCache();
  }
  std::filesystem::path root_;
};

}  // namespace scenetest
