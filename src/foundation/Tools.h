#pragma once
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "foundation/DrawShuffle.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Component;
}

namespace qb {

// Small game-wide operations: raw inflate, clock texts, Bezier points, weighted picks and
// shuffles by the engine's global random source.
class Tools {
 public:
  // Inflates the raw DEFLATE stream that starts at offset (no zlib or gzip header; callers
  // holding a zlib stream pass 2), reading chunk bytes at a time, up to the end of the final
  // block; trailing bytes are not read. A chunk size of 0 gives nothing. A damaged or cut-off
  // stream, or an offset outside the array, throws std::runtime_error.
  static std::vector<uint8_t> UnZipData(std::span<const uint8_t> byteArray, int offset, uint32_t lenght);

  // Runs action one frame later, through a routine on behaviour: when behaviour is deactivated or
  // destroyed before then, the action never runs.
  static void PushFunctionToCocosThread(engine::Component* behaviour, std::function<void()> action);

  // "hh:mm:ss" with at least two digits per part; hours are not limited; negative gives 00:00:00.
  static std::string FormatTime(int t);

  // refV3 becomes pointNum points of the curve at (i + 1) / pointNum: the start is left out,
  // the end is the last point.
  static void GetBezier(std::vector<engine::Vec3>& refV3, int pointNum, const std::vector<engine::Vec3>& v3List);
  // The point at parameter p of the curve over the control points (at least one).
  static engine::Vec3 Bezier(std::vector<engine::Vec3> points, float p);

  // One item picked by integer weights with the engine's random value in [0, 1]; typeList is
  // paired with probs by index and is at least as long. The last weighted item is the fallback.
  template <class T>
  static T RandomByProb(const std::vector<int>& probs, const std::vector<T>& typeList) {
    if (probs.empty() || typeList.size() < probs.size())
      throw std::invalid_argument("Tools::RandomByProb: needs weights and at least as many items");
    int r = WeightedDraw(probs);
    for (std::size_t i = 0; i < probs.size(); ++i) {
      if (r < probs[i]) return typeList[i];
      r -= probs[i];
    }
    return typeList[probs.size() - 1];
  }

  // Reorders the list by drawing indexes from the engine's global integer range.
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    detail::DrawShuffle(list, [](std::size_t count) {
      return static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(count)));
    });
  }

  template <class T>
  static void Swap(T& x, T& y) {
    std::swap(x, y);
  }

  // Sets every element the list holds to value; an empty list only reserves room for count.
  // The element count never changes.
  template <class T>
  static void Resize(std::vector<T>& l, int count, const T& value) {
    if (l.empty()) {
      if (count > 0) l.reserve(static_cast<std::size_t>(count));
      return;
    }
    for (auto& element : l) element = value;
  }

 private:
  // The weighted draw: the random value times the weight sum, rounded half to even.
  static int WeightedDraw(const std::vector<int>& probs);
};

}  // namespace qb
