#pragma once
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

#include "services/record/ItemType.h"

namespace qb {

// A count of one kind of item.
struct ItemMeta {
  ItemType _type = ItemType::Golds;
  int32_t _count = 0;

  // Throws engine::DocumentReader::DocumentError naming the member that does not fit.
  static ItemMeta FromJson(const nlohmann::json& record, const std::string& where);
};

}  // namespace qb
