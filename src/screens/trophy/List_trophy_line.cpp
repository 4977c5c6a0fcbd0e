/*
 * Spreads a short run of months over three fixed slots by instantiating the month template under
 * each one. Two months fill location_01 and location_02 and leave the third slot empty.
 */
#include "screens/trophy/List_trophy_line.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"

namespace qb {

void List_trophy_line::Deserialize(const engine::Fields& fields) {
  location_01 = fields.ObjectRef("location_01");
  location_02 = fields.ObjectRef("location_02");
  location_03 = fields.ObjectRef("location_03");
}

void List_trophy_line::InitWith(const std::vector<DateTime>& months, const engine::Prefab& single, const RDChallengeData* table,
                                const List_trophy_single::MonthProgress& progress) {
  const std::array<engine::GameObject*, 3> slots{location_01.Get(), location_02.Get(), location_03.Get()};
  for (size_t i = 0; i < months.size() && i < slots.size(); ++i) {
    // A missing slot loses its month; the later months keep their own slots and do not move up.
    if (!slots[i]) continue;
    engine::GameObject* month = single.Instantiate(slots[i]->transform());
    if (auto* widget = month ? month->GetComponent<List_trophy_single>() : nullptr) widget->InitWith(months[i], table, progress);
  }
}

}  // namespace qb
