#pragma once
#include <concepts>

namespace qb {

// A record type that lists its members once, for both writing and reading:
//
//   struct GameRecordRef {
//     int32_t enterGameTimes = 0;
//     template <class Self, class Visit>
//     static void Fields(Self& self, Visit&& visit) { visit("enterGameTimes", self.enterGameTimes); }
//   };
//
// Self is the record or a const record; each member is visited with its stored name.
template <class T>
concept FieldRecord = requires(T& record) {
  T::Fields(record, [](const char*, auto&) {});
};

}  // namespace qb
