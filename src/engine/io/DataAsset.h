#pragma once
#include <nlohmann/json.hpp>

#include <string>
#include <utility>

namespace engine {

// A data asset of the catalogue (a configuration asset): a JSON document with the field values
// its reader turns into the game's own record.
class DataAsset {
 public:
  DataAsset(std::string name, nlohmann::json document) : name_(std::move(name)), document_(std::move(document)) {}

  const std::string& name() const { return name_; }
  const nlohmann::json& document() const { return document_; }

 private:
  std::string name_;
  nlohmann::json document_;
};

}  // namespace engine
