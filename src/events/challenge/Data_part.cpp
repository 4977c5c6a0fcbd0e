/*
 * Maps days to grid positions by collecting the child transforms once in Awake, then parenting
 * each day cell under its slot.
 */
#include "events/challenge/Data_part.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace qb {

void Data_part::Awake() {
  slots_.clear();
  // The grid's own transform fills index 0, so children count from 1; Slot refuses 0. A month
  // starting on Saturday (6) puts day 31 in slot 37.
  slots_.emplace_back(transform());
  for (engine::Transform* child : transform()->children()) slots_.emplace_back(child);
}

engine::Transform* Data_part::Slot(int slot) const {
  if (slot < 1 || slot >= static_cast<int>(slots_.size())) return nullptr;
  return slots_[static_cast<size_t>(slot)].Get();
}

bool Data_part::InitWith(engine::Transform* cell, int firstWeekday, int day) {
  engine::Transform* slot = Slot(SlotOf(firstWeekday, day));
  if (!cell || !slot) {
    engine::Log::Error("Data_part: no slot {} for day {}", SlotOf(firstWeekday, day), day);
    return false;
  }
  cell->SetParent(slot, false);
  cell->SetLocalPosition({0, 0, 0});
  cell->SetLocalScale({1, 1, 1});
  return true;
}

}  // namespace qb
