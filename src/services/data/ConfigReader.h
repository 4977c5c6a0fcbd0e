#pragma once
#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/AssetReference.h"
#include "engine/io/DataAsset.h"
#include "engine/io/DocumentReader.h"
#include "services/record/ItemType.h"

namespace qb {

// Strict reading of the configuration assets: a member of the wrong kind, an item kind outside
// ItemType or a reference that is no GUID is an error naming the member.
class ConfigReader : public engine::DocumentReader {
 public:
  // A whole number; absent gives the fallback.
  static int32_t Int(const nlohmann::json& parent, const char* key, int32_t fallback, const std::string& where);
  static ItemType Item(const nlohmann::json& parent, const char* key, const std::string& where);
  // A catalogue GUID (32 hexadecimal digits); absent or "" names nothing.
  static engine::AssetReference Reference(const nlohmann::json& parent, const char* key, const std::string& where);

  // The record read by T::Read from the asset's document; nullptr (logged) when it does not fit.
  template <class T>
  static std::shared_ptr<T> ReadAsset(const engine::DataAsset& asset) {
    try {
      RequireObject(asset.document(), "");
      auto record = std::make_shared<T>();
      record->Read(asset.document());
      return record;
    } catch (const DocumentError& e) {
      engine::Log::Error("Configuration asset \"{}\" is malformed: {}", asset.name(), e.what());
      return nullptr;
    }
  }
};

}  // namespace qb
