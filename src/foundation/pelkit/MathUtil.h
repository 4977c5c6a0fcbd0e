#pragma once
#include "engine/core/Math.h"

#include <span>

namespace qb::PelKit {

class MathUtil {
 public:
  static double Clamp(double value, double minimum, double maximum);
  static double Between(double a, double b, double value);
  // Above the upper bound wraps to the lower one and below the lower to the upper one.
  static double BetweenLoop(int a, int b, int value);
  // The index whose share of [0, sum of weights) holds a draw of the engine's global range;
  // all weights 0 give the last index, no weights -1.
  static int RandomByWeight(std::span<const int> weights);
  // On the line through a and b for t in [-2, 2]; beyond, t repeats with period 2.
  static engine::Vec3 Lerp(engine::Vec3 a, engine::Vec3 b, float t);
  // Degrees, signed about the y axis; 0 when either vector has no length.
  static float AngleBetweenVectors(engine::Vec3 one, engine::Vec3 two);
  // Fills result with entries of data from different positions (data is reordered).
  static void RandomGetMFromN(std::span<int> data, std::span<int> result);
};

}  // namespace qb::PelKit
