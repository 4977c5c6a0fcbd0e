#pragma once

namespace qb {

// Float constants for zero tests. (The C names FLT_EPSILON and friends are macros, hence the
// spelling.)
class MathBase {
 public:
  // 2^-23, the single-precision machine epsilon.
  static constexpr float FltEpsilon = 1.1920929e-07f;
  static constexpr float MathFloatSmall = 1e-37f;
};

}  // namespace qb
