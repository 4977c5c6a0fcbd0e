/*
 * Turns properties into their member names and back through one shared table, built on first use
 * from the QB_PROPERTIES list, so a new entry there needs no change here.
 */
#include "board/model/Property.h"

#include "board/model/EnumNameTable.h"

namespace qb {

namespace {
const EnumNameTable<Property>& Table() {
#define QB_PROPERTY_ENTRY(name, value) {Property::name, #name},
  static const EnumNameTable<Property> table{QB_PROPERTIES(QB_PROPERTY_ENTRY)};
#undef QB_PROPERTY_ENTRY
  return table;
}
}  // namespace

std::string_view PropertyName(Property p) { return Table().Name(p); }

std::optional<Property> PropertyFromName(std::string_view name) { return Table().FromName(name); }

const std::vector<Property>& AllProperties() { return Table().Values(); }

}  // namespace qb
