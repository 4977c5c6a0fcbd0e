#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/DateTime.h"
#include "screens/trophy/List_trophy_single.h"

namespace engine {
class GameObject;
class Prefab;
}  // namespace engine

namespace qb {

// A line of up to three months of the trophy wall, one per slot.
class List_trophy_line : public engine::Component {
 public:
  // One month from the template per slot, in order (months beyond the three slots are dropped).
  void InitWith(const std::vector<DateTime>& months, const engine::Prefab& single, const RDChallengeData* table,
                const List_trophy_single::MonthProgress& progress);
  void Deserialize(const engine::Fields& fields) override;

  engine::Handle<engine::GameObject> location_01, location_02, location_03;
};

}  // namespace qb
