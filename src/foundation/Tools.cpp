/*
 * Implements the non-template helpers, which keep no state between calls. Inflating runs through a
 * zlib stream that lives for one call, and a deferred call travels inside a coroutine started on a
 * component. Curve points are computed one by one from the control points, and the weighted draw
 * yields the number that RandomByProb then walks through its weights.
 */
#include "foundation/Tools.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"

#include <fmt/format.h>
#include <zlib.h>

#include <algorithm>
#include <numeric>

namespace qb {

namespace {
// The chunk size only sets how much is inflated per read, so the scratch buffer is capped: a
// chunk size read from a damaged pack must not allocate gigabytes.
constexpr uint32_t kMaxScratch = 1u << 16;

// Owns one zlib stream for a single inflate run; copying is deleted because two copies would both
// end the same stream.
class RawInflater {
 public:
  RawInflater() {
    // Negative window bits tell zlib to expect raw DLFATE data without header or checksum.
    if (inflateInit2(&stream_, -MAX_WBITS) != Z_OK) throw std::runtime_error("UnZipData: zlib initialisation failed");
  }
  ~RawInflater() { inflateEnd(&stream_); }
  RawInflater(const RawInflater&) = delete;
  RawInflater& operator=(const RawInflater&) = delete;

  std::vector<uint8_t> InflateAll(std::span<const uint8_t> input, uint32_t chunk) {
    std::vector<uint8_t> output;
    std::vector<uint8_t> scratch(std::min(chunk, kMaxScratch));
    stream_.next_in = const_cast<Bytef*>(input.data());
    stream_.avail_in = static_cast<uInt>(input.size());
    for (;;) {
      stream_.next_out = scratch.data();
      stream_.avail_out = static_cast<uInt>(scratch.size());
      int status = inflate(&stream_, Z_NO_FLUSH);
      // zlib leaves next_out just past the last byte it wrote, so a partly filled scratch buffer
      // adds only its new bytes.
      output.insert(output.end(), scratch.data(), stream_.next_out);
      if (status == Z_STREAM_END) return output;
      // Each pass offers fresh output space, so a lack of progress with no input left means that
      // the final block never came.
      if (status == Z_BUF_ERROR && stream_.avail_in == 0)
        throw std::runtime_error("UnZipData: the DEFLATE stream is cut off");
      if (status != Z_OK && status != Z_BUF_ERROR)
        throw std::runtime_error(fmt::format("UnZipData: damaged DEFLATE stream ({})",
                                             stream_.msg ? stream_.msg : "zlib error"));
    }
  }

 private:
  // Zeroed because inflateInit2 reads the allocator fields and next_in; null allocators select
  // zlib's own.
  z_stream stream_{};
};

// Takes action by value so that the coroutine frame owns it across the wait; a reference could
// dangle by the next frame.
engine::Routine CallNextFrame(std::function<void()> action) {
  co_await engine::Wait::NextFrame();
  if (action) action();
}
}  // namespace

void Tools::PushFunctionToCocosThread(engine::Component* behaviour, std::function<void()> action) {
  if (!behaviour) {
    engine::Log::Error("Tools::PushFunctionToCocosThread: no behaviour to run the call on");
    return;
  }
  behaviour->StartRoutine(CallNextFrame(std::move(action)));
}

std::vector<uint8_t> Tools::UnZipData(std::span<const uint8_t> byteArray, int offset, uint32_t lenght) {
  if (offset < 0 || static_cast<std::size_t>(offset) > byteArray.size())
    throw std::runtime_error(fmt::format("UnZipData: offset {} outside {} bytes", offset, byteArray.size()));
  if (lenght == 0) return {};
  RawInflater inflater;
  return inflater.InflateAll(byteArray.subspan(static_cast<std::size_t>(offset)), lenght);
}

std::string Tools::FormatTime(int t) {
  int hours = 0, minutes = 0, seconds = 0;
  if (t >= 0) {
    hours = t / 3600;
    // For example, 3725 gives 1 hour, 62 % 60 = 2 minutes and 5 seconds: "01:02:05".
    minutes = (t / 60) % 60;
    seconds = t % 60;
  }
  return fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
}

void Tools::GetBezier(std::vector<engine::Vec3>& refV3, int pointNum, const std::vector<engine::Vec3>& v3List) {
  if (pointNum < 0) throw std::invalid_argument("Tools::GetBezier: negative point count");
  // Built apart from refV3, so the caller may pass the same vector as v3List: the control points
  // stay intact until the final move.
  std::vector<engine::Vec3> points(static_cast<std::size_t>(pointNum));
  for (int i = 0; i < pointNum; ++i)
    points[static_cast<std::size_t>(i)] = Bezier(v3List, static_cast<float>(i + 1) / static_cast<float>(pointNum));
  refV3 = std::move(points);
}

engine::Vec3 Tools::Bezier(std::vector<engine::Vec3> points, float p) {
  if (points.empty()) throw std::invalid_argument("Tools::Bezier: no control points");
  while (points.size() > 1) {
    // De Casteljau's scheme: each pass blends neighbours and leaves one point fewer. Working
    // upwards in place is sound because points[k + 1] still holds its old value when points[k] is
    // replaced.
    for (std::size_t k = 0; k + 1 < points.size(); ++k) points[k] = (1 - p) * points[k] + p * points[k + 1];
    points.pop_back();
  }
  return points.front();
}

int Tools::WeightedDraw(const std::vector<int>& probs) {
  int sum = std::accumulate(probs.begin(), probs.end(), 0);
  float x = engine::Random::Value() * static_cast<float>(sum);
  // The result can equal the sum itself. With weights 1 and 3, a draw of 4 passes both in
  // RandomByProb and lands on its fallback item.
  return static_cast<int>(engine::RoundHalfEven(x));
}

}  // namespace qb
