/*
 * Builds an item count from JSON, reading the kind before the count; a missing count gives 0.
 */
#include "services/data/ItemMeta.h"

#include "services/data/ConfigReader.h"

namespace qb {

ItemMeta ItemMeta::FromJson(const nlohmann::json& record, const std::string& where) {
  ConfigReader::RequireObject(record, where);
  return {ConfigReader::Item(record, "_type", where), ConfigReader::Int(record, "_count", 0, where)};
}

}  // namespace qb
