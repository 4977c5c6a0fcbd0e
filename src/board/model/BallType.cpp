/*
 * Turns ball kinds into names and back through one table, which is built from the shared list on
 * the first call and then kept, so the list and views it returns stay valid.
 */
#include "board/model/BallType.h"

#include "board/model/EnumNameTable.h"

namespace qb {

namespace {
const EnumNameTable<BallType>& Table() {
#define QB_BALL_TYPE_ENTRY(name, value) {BallType::name, #name},
  static const EnumNameTable<BallType> table{QB_BALL_TYPES(QB_BALL_TYPE_ENTRY)};
#undef QB_BALL_TYPE_ENTRY
  return table;
}
}  // namespace

std::string_view BallTypeName(BallType type) { return Table().Name(type); }

std::optional<BallType> BallTypeFromName(std::string_view name) { return Table().FromName(name); }

bool IsBallTypeValue(int32_t value) { return !Table().Name(ToBallType(value)).empty(); }

const std::vector<BallType>& AllBallTypes() { return Table().Values(); }

}  // namespace qb
