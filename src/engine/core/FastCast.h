#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <typeinfo>

namespace engine {

namespace fastcast {
// Per target and source type: for each dynamic type asked about, where the target part lies
// from the source part, or kNotA (the distance differs with the base the cast starts from). Open addressing by the type's address; constant-initialised, so no
// guard is checked on a lookup.
struct Table {
  static constexpr size_t kSize = 512;  // far more dynamic types than the game has
  static constexpr std::ptrdiff_t kNotA = std::numeric_limits<std::ptrdiff_t>::min();
  struct Entry {
    const std::type_info* type = nullptr;
    std::ptrdiff_t offset = 0;
  };
  std::array<Entry, kSize> entries{};
};
template <typename T, typename From>
inline Table table;
}  // namespace fastcast

// dynamic_cast<T*>(object), answered once per dynamic type: whether that type is a T at all and,
// when it is, where the T part lies from the From part (fixed for a given complete type, as
// From occurs once in it). A dynamic_cast through a class with many bases (the widgets with
// their handler interfaces) walks them all and compares type names as it goes; the walks over
// every component of a scene that drawing, pointer tests and layout make each frame would
// spend most of their time there. Main thread only, like the rest of the scene.
template <typename T, typename From>
T* FastCast(From* object) {
  if (!object) return nullptr;
  using fastcast::Table;
  Table& table = fastcast::table<T, std::remove_cv_t<From>>;
  const std::type_info* type = &typeid(*object);
  size_t i = (reinterpret_cast<uintptr_t>(type) >> 4) % Table::kSize;
  for (size_t probes = 0; table.entries[i].type != type; i = (i + 1) % Table::kSize) {
    if (!table.entries[i].type) {
      T* cast = dynamic_cast<T*>(object);
      std::ptrdiff_t offset =
          cast ? reinterpret_cast<const char*>(cast) - reinterpret_cast<const char*>(object) : Table::kNotA;
      table.entries[i] = {type, offset};
      break;
    }
    if (++probes == Table::kSize) return dynamic_cast<T*>(object);  // full: never in practice
  }
  std::ptrdiff_t offset = table.entries[i].offset;
  if (offset == Table::kNotA) return nullptr;
  return const_cast<T*>(reinterpret_cast<const T*>(reinterpret_cast<const char*>(object) + offset));
}

}  // namespace engine
