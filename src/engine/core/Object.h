#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Identity of a live engine object: a slot in the object table plus the slot's generation.
// A slot is reused after its object is destroyed, with a new generation, so an old id never
// finds the new occupant.
struct ObjectId {
  uint32_t index = 0;
  uint32_t generation = 0;  // 0 is never a live generation: a default id is none
  constexpr bool operator==(const ObjectId&) const = default;
};

class Object;

// The table of live objects behind every handle.
class ObjectTable {
 public:
  static ObjectId Add(Object* object);
  static void Remove(ObjectId id);
  static Object* Find(ObjectId id) {
    auto& slots = Slots();
    if (id.index >= slots.size()) return nullptr;
    const Slot& slot = slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
  }
  static size_t LiveCount();

 private:
  struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
  };
  // In the header, so that every handle's lookup inlines.
  static std::vector<Slot>& Slots() {
    static std::vector<Slot> slots(1);  // slot 0 stays empty so that a default id finds nothing
    return slots;
  }
  static std::vector<uint32_t>& FreeSlots() {
    static std::vector<uint32_t> free;
    return free;
  }
};

// Base of scene objects and components: registered in the object table from construction to
// destruction, so that handles can tell whether it still exists.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  ObjectId Id() const { return id_; }

 private:
  ObjectId id_;
};

// A weak, generation-checked reference. A handle to a destroyed object tests as none and gives
// nullptr; it never dangles.
template <typename T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* object) : object_(object), id_(object ? object->Id() : ObjectId{}) {}
  template <typename U>
  Handle(const Handle<U>& other) : Handle(other.Get()) {}

  T* Get() const { return object_ && ObjectTable::Find(id_) ? object_ : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }
  bool operator==(const Handle& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }
  ObjectId Id() const { return id_; }
  void Reset() { *this = Handle(); }

 private:
  T* object_ = nullptr;
  ObjectId id_;
};

// True when the object exists; false for nullptr and for destroyed objects (by id).
inline bool IsAlive(ObjectId id) { return ObjectTable::Find(id) != nullptr; }

}  // namespace engine
