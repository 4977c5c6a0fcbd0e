/*
 * Checks the static helpers of Tools against inputs and results worked out by hand. Compressed
 * input is built here with zlib, so the text expected back is known exactly. Random draws are made
 * repeatable by replacing the engine's random source, which is global state: a test that scripts
 * it must clear it again, or later tests would draw from the script. The test of delayed functions
 * creates an Engine and moves time on by hand with Step().
 */
#include "foundation/Tools.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>
#include <vector>

using engine::Vec3;
using qb::Tools;

namespace {
// A zlib stream (two-byte header, raw DEFLATE, Adler-32 trailer) of the given text.
std::vector<uint8_t> ZlibCompress(const std::string& text) {
  // compressBound gives the worst-case length, so compress cannot run out of room in the buffer.
  uLongf size = compressBound(static_cast<uLong>(text.size()));
  std::vector<uint8_t> out(size);
  compress(out.data(), &size, reinterpret_cast<const Bytef*>(text.data()), static_cast<uLong>(text.size()));
  // compress has stored the real length in size; without the trim, unused zero bytes would follow
  // the stream.
  out.resize(size);
  return out;
}

class Host : public engine::Component {};

std::string AsText(const std::vector<uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

// Scripts the engine's global source so that Random::Value() returns value (within 2^-23).
class ScriptedValue {
 public:
  // The value must lie in 0 to 1, as a negative float has no defined conversion to uint32_t. The
  // product is cut, not rounded: 0.5 gives 4194303.
  explicit ScriptedValue(float value) {
    uint32_t raw = static_cast<uint32_t>(value * 0x7FFFFF);
    engine::Random::SetSource([raw] { return raw; });
  }
  // Clearing in the destructor also covers a scope left by an exception.
  ~ScriptedValue() { engine::Random::SetSource({}); }
};
}  // namespace

TEST(ToolsTest, UnZipDataInflatesAZlibStreamPastItsHeaderInAnyChunkSize) {
  std::string text;
  for (int i = 0; i < 2000; ++i) text += "row " + std::to_string(i) + ";";
  std::vector<uint8_t> packed = ZlibCompress(text);
  // Offset 2 skips the zlib header, so inflation starts at the raw DEFLATE data. The text has
  // 16890 bytes: chunk 4096 needs several rounds, while the largest chunk exceeds the whole text.
  for (uint32_t chunk : {1u, 7u, 4096u, 0xFFFFFFFFu}) EXPECT_EQ(AsText(Tools::UnZipData(packed, 2, chunk)), text);
  EXPECT_TRUE(Tools::UnZipData(packed, 2, 0).empty());
}

TEST(ToolsTest, UnZipDataStopsAtTheEndOfTheStream) {
  // given a stream followed by unrelated bytes
  std::vector<uint8_t> packed = ZlibCompress("hello");
  packed.insert(packed.end(), {'j', 'u', 'n', 'k'});
  // then only the stream's bytes come back
  EXPECT_EQ(AsText(Tools::UnZipData(packed, 2, 64)), "hello");
}

TEST(ToolsTest, UnZipDataRefusesDamagedCutOrMisplacedInput) {
  std::vector<uint8_t> packed = ZlibCompress(std::string(500, 'x') + "tail of the stream");
  // Half the stream lacks its final block's end, so running out of input must count as an error,
  // not as a short result.
  std::vector<uint8_t> cut(packed.begin(), packed.begin() + static_cast<long>(packed.size() / 2));
  EXPECT_THROW(Tools::UnZipData(cut, 2, 64), std::runtime_error);
  std::vector<uint8_t> garbage{0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  EXPECT_THROW(Tools::UnZipData(garbage, 0, 64), std::runtime_error);
  EXPECT_THROW(Tools::UnZipData(packed, static_cast<int>(packed.size()) + 1, 64), std::runtime_error);
  EXPECT_THROW(Tools::UnZipData(packed, -1, 64), std::runtime_error);
}

TEST(ToolsTest, FormatTimeAsClockText) {
  EXPECT_EQ(Tools::FormatTime(3725), "01:02:05");
  EXPECT_EQ(Tools::FormatTime(0), "00:00:00");
  EXPECT_EQ(Tools::FormatTime(-5), "00:00:00");
  // Hours neither wrap at 24 nor stop at two digits: 360000 / 3600 = 100.
  EXPECT_EQ(Tools::FormatTime(360000), "100:00:00");
}

TEST(ToolsTest, GetBezierLeavesOutTheStartAndEndsOnTheLastPoint) {
  // The old point must vanish: GetBezier replaces the list's content instead of appending.
  std::vector<Vec3> points{{9, 9, 9}};
  Tools::GetBezier(points, 4, {{0, 0, 0}, {4, 0, 0}});
  EXPECT_EQ(points, (std::vector<Vec3>{{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}}));
}

TEST(ToolsTest, BezierInterpolatesRepeatedly) {
  // a quadratic curve at its middle: (0,0) (2,4) (4,0) gives (2,2)
  EXPECT_EQ(Tools::Bezier({{0, 0, 0}, {2, 4, 0}, {4, 0, 0}}, 0.5f), (Vec3{2, 2, 0}));
  EXPECT_EQ(Tools::Bezier({{1, 2, 3}}, 0.7f), (Vec3{1, 2, 3}));
  EXPECT_THROW(Tools::Bezier({}, 0.5f), std::invalid_argument);
}

TEST(ToolsTest, RandomByProbWalksTheWeights) {
  struct Case {
    float value;
    std::vector<int> weights;
    char expected;
  };
  for (const Case& c : {
           // A draw is scaled by the weight sum, rounded, then compared with the running sums. For
           // 0.24 and sum 4, 0.96 becomes 1, which is not below 1 but is below 2, so 'b' is
           // picked.
           Case{0.0f, {10, 0}, 'a'},
           Case{1.0f, {10, 0}, 'b'},   // the draw rounds to the sum: the last item, even at weight 0
           Case{0.5f, {1, 1, 2}, 'c'}, // 2 passes the first two weights
           Case{0.24f, {1, 1, 2}, 'b'},
       }) {
    ScriptedValue draw(c.value);
    EXPECT_EQ(Tools::RandomByProb(c.weights, std::vector<char>{'a', 'b', 'c'}), c.expected) << c.value;
  }
  // Surplus items are accepted, as the two-weight cases above show, but a weight without an item
  // is not.
  EXPECT_THROW(Tools::RandomByProb(std::vector<int>{1, 2}, std::vector<char>{'a'}), std::invalid_argument);
}

TEST(ToolsTest, ShuffleDrawsFromTheGlobalRange) {
  // given a global source whose draws are all 0: each pick takes the first remaining element
  engine::Random::SetSource([] { return 0u; });
  std::vector<int> list{3, 1, 2};
  Tools::Shuffle(list);
  engine::Random::SetSource({});
  EXPECT_EQ(list, (std::vector<int>{3, 1, 2}));
}

TEST(ToolsTest, ResizeOnlyOverwritesExistingElements) {
  std::vector<int> list{1, 2, 3};
  Tools::Resize(list, 5, 9);
  EXPECT_EQ(list, (std::vector<int>{9, 9, 9}));
  std::vector<int> empty;
  Tools::Resize(empty, 5, 9);
  EXPECT_TRUE(empty.empty());
}

TEST(ToolsTest, PushFunctionRunsOneFrameLaterUnlessItsBehaviourGoes) {
  engine::Engine engine;
  Host* host = engine::GameObject::Create("host")->AddComponent<Host>();
  Host* doomed = engine::GameObject::Create("doomed")->AddComponent<Host>();
  int ran = 0, lost = 0;
  qb::Tools::PushFunctionToCocosThread(host, [&] { ++ran; });
  qb::Tools::PushFunctionToCocosThread(doomed, [&] { ++lost; });
  // Deactivating the object after the push is enough to drop its pending function; it need not be
  // destroyed.
  doomed->gameObject()->SetActive(false);
  EXPECT_EQ(ran, 0);
  engine.Step();
  EXPECT_EQ(ran, 1);
  engine.Step();
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(lost, 0);
}
