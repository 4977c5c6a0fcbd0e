#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
}

namespace qb {

// The calendar's grid: 42 slots, six rows of seven days from Sunday to Saturday, in the order of
// its children.
class Data_part : public engine::Component {
 public:
  static constexpr int kSlots = 42;
  // The 1-based slot of a day when the month's first day falls on firstWeekday (Sunday 0).
  static int SlotOf(int firstWeekday, int day) { return firstWeekday + day; }

  // Puts a day cell into its slot, at the slot's centre and scale 1; false when the slot is
  // outside the grid.
  bool InitWith(engine::Transform* cell, int firstWeekday, int day);
  engine::Transform* Slot(int slot) const;

 protected:
  void Awake() override;

 private:
  std::vector<engine::Handle<engine::Transform>> slots_;
};

}  // namespace qb
