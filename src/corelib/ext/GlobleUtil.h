#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/Physics2D.h"

namespace qb {

// Shared result arrays for physics queries that allocate nothing once warmed up, and the file-size
// formatter. A caller reads a query's results before the next query reuses the array. (The
// platform's physics is 2D only, so there are no 3D arrays.)
class GlobleUtil {
 public:
  GlobleUtil() = delete;

  // With newSize above 0 the shared array is replaced by one of exactly newSize entries when
  // forceNew is set, when there is none yet or when it is shorter; it never shrinks otherwise.
  // nullptr while none has been made.
  static std::vector<engine::RaycastHit2D>* GetGlobleRaycastHit2DArray(int newSize, bool forceNew);
  static std::vector<engine::Collider2D*>* GetGlobleCollider2DArray(int newSize, bool forceNew);

  // Divides by 1024 while the size is at least 1024, rounds to the nearest integer (ties to
  // even) and appends the unit letter of the step count: 1536 and 2560 give "2K", 1048576 gives
  // "1M". Sizes from 1024^6 bytes on are out of range and logged (written in "P").
  static std::string FormatFileSize(int64_t size);

  // Layer names; filled only by editor tooling, so empty at run time.
  static inline std::vector<std::string> sLayerNames_;
  static constexpr std::array<const char*, 6> _units{"B", "K", "M", "G", "T", "P"};
};

}  // namespace qb
