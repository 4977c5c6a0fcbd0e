/*
 * Gives an object its slot on construction and takes it back on destruction, reusing the slot
 * freed last. Raising the generation in Remove is what stops old ids from matching.
 */
#include "engine/core/Object.h"

namespace engine {

ObjectId ObjectTable::Add(Object* object) {
  auto& slots = Slots();
  auto& free = FreeSlots();
  uint32_t index;
  if (!free.empty()) {
    index = free.back();
    free.pop_back();
  } else {
    index = static_cast<uint32_t>(slots.size());
    slots.emplace_back();
  }
  slots[index].object = object;
  return {index, slots[index].generation};
}

void ObjectTable::Remove(ObjectId id) {
  auto& slots = Slots();
  // Removing the same id twice does nothing, as the first removal changed the generation.
  if (id.index == 0 || id.index >= slots.size() || slots[id.index].generation != id.generation) return;
  Slot& slot = slots[id.index];
  slot.object = nullptr;
  // A wrap from 4294967295 lands on 0, the mark of no object, so it moves on to 1.
  if (++slot.generation == 0) slot.generation = 1;
  FreeSlots().push_back(id.index);
}

size_t ObjectTable::LiveCount() { return Slots().size() - 1 - FreeSlots().size(); }

Object::Object() : id_(ObjectTable::Add(this)) {}

Object::~Object() { ObjectTable::Remove(id_); }

}  // namespace engine
