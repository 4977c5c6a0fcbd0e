#pragma once
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/io/Resources.h"

namespace qb {

// Loads the core library's register assets. An asset's resource path is its DataFilePath less
// "Resources/", then "/", then its DataFileName less ".asset"; the stored form is a JSON document
// { "dataList_": [ <record>, ... ] } read in the order written.
class RegisterAssetLoader {
 public:
  RegisterAssetLoader() = delete;

  static std::string ResourcePath(std::string_view dataFilePath, std::string_view dataFileName);

  // The asset, or nullptr when it is missing or malformed (a malformed one is logged).
  template <class Asset>
  static std::shared_ptr<Asset> Load() {
    std::string path = ResourcePath(Asset::DataFilePath, Asset::DataFileName);
    auto list = LoadList(path);
    if (!list) return nullptr;
    auto asset = std::make_shared<Asset>();
    try {
      for (const auto& record : *list) asset->dataList_.push_back(Asset::Atom::FromJson(record));
    } catch (const nlohmann::json::exception& e) {
      engine::Log::Error("Register \"{}\" is malformed: {}", path, e.what());
      return nullptr;
    }
    return asset;
  }

 private:
  // The record list, or none when the document is missing or not a register.
  static std::shared_ptr<nlohmann::ordered_json> LoadList(const std::string& path);
};

}  // namespace qb
