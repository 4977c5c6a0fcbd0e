/*
 * Stateless number and vector helpers; the two random ones draw from engine::Random, whose integer
 * upper bound is exclusive.
 */
#include "foundation/pelkit/MathUtil.h"

#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace qb::PelKit {

// With minimum above maximum the outer min decides and the result is maximum.
double MathUtil::Clamp(double value, double minimum, double maximum) { return std::min(maximum, std::max(minimum, value)); }

double MathUtil::Between(double a, double b, double value) { return Clamp(value, std::min(a, b), std::max(a, b)); }

// A jump, not a modulo: in 1 to 10, both 11 and 15 give 1, and 0 gives 10.
double MathUtil::BetweenLoop(int a, int b, int value) {
  int lo = std::min(a, b), hi = std::max(a, b);
  if (value > hi) return lo;
  if (value < lo) return hi;
  return value;
}

int MathUtil::RandomByWeight(std::span<const int> weights) {
  int sum = std::accumulate(weights.begin(), weights.end(), 0);
  int r = engine::Random::Range(0, sum);
  int total = 0;
  for (std::size_t i = 0; i < weights.size(); ++i) {
    // The test looks one step back: weights {2, 3} and r = 2 pass 2 < 2 at i = 1, so the loop ends
    // and index 1 is returned.
    if (r < total) return static_cast<int>(i) - 1;
    total += weights[i];
  }
  return static_cast<int>(weights.size()) - 1;
}

engine::Vec3 MathUtil::Lerp(engine::Vec3 a, engine::Vec3 b, float t) {
  if (t < 0) {
    b = a - (b - a);
    t = -t;
  }
  if (t > 2) {
    t = std::fmod(t, 2.0f);
    if (t == 0) return b;
  }
  if (t > 1) {
    // Slides the segment one length on: t = 1.5 becomes half way from b to b + (b - a).
    t -= 1;
    engine::Vec3 next = b + (b - a);
    a = b;
    b = next;
  }
  return a + (b - a) * engine::Clamp01(t);
}

float MathUtil::AngleBetweenVectors(engine::Vec3 one, engine::Vec3 two) {
  float lengths = one.Length() * two.Length();
  if (one.Length() == 0 || two.Length() == 0) return 0;
  // Rounding can push the cosine just past 1 for parallel vectors.
  float cosine = std::clamp(engine::Vec3::Dot(one, two) / lengths, -1.0f, 1.0f);
  float degrees = std::acos(cosine) * engine::kRad2Deg;
  // The y part of the cross product gives the sign: from +z to +x is +90.
  return one.z * two.x - one.x * two.z < 0 ? -degrees : degrees;
}

void MathUtil::RandomGetMFromN(std::span<int> data, std::span<int> result) {
  std::size_t n = data.size(), m = result.size();
  if (n < m || m == 0) return;
  // Swaps only permute data, so no position is taken twice.
  for (std::size_t i = 0; i < m; ++i)
    std::swap(data[i], data[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(n)))]);
  std::copy_n(data.begin(), m, result.begin());
}

}  // namespace qb::PelKit
