#pragma once
#include <nlohmann/json.hpp>

#include <string>

#include "engine/io/AssetReference.h"
#include "services/record/ItemType.h"

namespace qb {

// An item kind's icon (an atlas sprite of the catalogue).
struct ItemConfigData {
  ItemType _type = ItemType::Golds;
  engine::AssetReference _iconRef;

  // Throws engine::DocumentReader::DocumentError naming the member that does not fit.
  static ItemConfigData FromJson(const nlohmann::json& record, const std::string& where);
};

}  // namespace qb
