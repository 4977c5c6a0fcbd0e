#pragma once
#include <cstdint>

#include "engine/core/Math.h"

namespace qb {

// The moment of a piece's life that may shake the play layer.
enum class TileNodeCall : int32_t { eActive = 0, eOnShoot = 1, eShow = 2, eHit = 3, eDie = 4 };

// One shake of the play layer: the moment of a piece's life that starts it, how long it lasts,
// its amplitude per axis and how many shakes a second it makes.
struct ShakeData {
  TileNodeCall callTime;
  float duration = 0;
  engine::Vec3 strength;
  int32_t vibrato = 10;
};

}  // namespace qb
