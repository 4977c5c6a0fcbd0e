/*
 * Builds one item icon entry from JSON; the braces follow the struct's member order, so the kind
 * is checked before the icon.
 */
#include "services/data/ItemConfigData.h"

#include "services/data/ConfigReader.h"

namespace qb {

ItemConfigData ItemConfigData::FromJson(const nlohmann::json& record, const std::string& where) {
  ConfigReader::RequireObject(record, where);
  return {ConfigReader::Item(record, "_type", where), ConfigReader::Reference(record, "_iconRef", where)};
}

}  // namespace qb
