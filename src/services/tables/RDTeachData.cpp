/*
 * Looks a teaching card up by a linear scan in table order and hands out a copy of it.
 */
#include "services/tables/RDTeachData.h"

#include <algorithm>

namespace qb {

RDTeachData::TeachData RDTeachData::CheckTeachElementId(uint64_t id) const {
  auto it = std::find_if(teachDatas.begin(), teachDatas.end(),
                         [id](const TeachData& card) { return card.teach_elementId == id; });
  return it == teachDatas.end() ? TeachData{} : *it;
}

}  // namespace qb
