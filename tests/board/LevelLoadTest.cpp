#include "board/pack/LevelLoad.h"

#include <gtest/gtest.h>

#include "ByteWriter.h"
#include "board/pack/AttributeWord.h"
#include "engine/core/Log.h"

using qb::BallType;
using qb::LevelLoad;
using qb::Property;
using qb::levelpack::ByteWriter;

namespace {
constexpr uint64_t kRed = 6;
constexpr uint64_t kBlue = 1;

// The common head of a record up to the colour switches, for record version r.
void RecordHead(ByteWriter& w, uint32_t r, std::vector<uint32_t> magazine = {}, std::array<uint32_t, 3> stored = {7, 8, 9}) {
  w.U32(r);
  for (uint32_t t : stored) w.U32(t);
  if (r > 6) w.U32(0).U32(0).U32(0);
  if (r >= 4) w.U16(static_cast<uint16_t>(magazine.size()));
  if (r < 4) magazine.resize(5, 0);
  for (uint32_t m : magazine) w.U32(m);
  w.U16(1).U16(0).U16(0).U16(0).U16(0).U16(1);
}

// Shots 20, difficulty and difficulty stars as given, no double random, then the tutorial id.
void RecordBytes(ByteWriter& w, uint32_t r, uint8_t difficulty, uint8_t stars) {
  w.U8(20).U8(difficulty).U8(stars).U8(0);
  if (r >= 4) w.U64(77);
  else if (r >= 1) w.U32(0xFFFFFFFF);
  if (r >= 6) w.U8(0);
}

// A grid of `rows` x `cols` keys, all `key`.
void Grid(ByteWriter& w, uint16_t rows, uint16_t cols, uint16_t key) {
  w.U16(rows).U16(cols);
  for (int i = 0; i < rows * cols; ++i) w.U16(key);
}

std::vector<uint8_t> ZelverInPlace(uint16_t version, const std::vector<uint64_t>& words, const std::vector<std::vector<uint8_t>>& records) {
  ByteWriter w;
  w.Ascii("ZELVER").U16(version).U32(static_cast<uint32_t>(words.size()));
  for (uint64_t word : words) w.U64(word);
  w.U32(static_cast<uint32_t>(records.size()));
  for (const auto& r : records) w.Append(r);
  return w.Take();
}

std::vector<uint8_t> SimpleRecord(uint32_t r, uint16_t rows, uint16_t cols, uint16_t key, uint8_t difficulty = 0, uint8_t stars = 0) {
  ByteWriter w;
  RecordHead(w, r);
  RecordBytes(w, r, difficulty, stars);
  Grid(w, rows, cols, key);
  return w.Take();
}

// A version 5 pack of the given records with keys 0 (empty) and 1 (red).
std::vector<uint8_t> BlockPack(const std::vector<std::vector<uint8_t>>& records, std::vector<uint8_t> stars = {},
                               std::vector<uint8_t> difficulties = {}) {
  stars.resize(records.size(), 0);
  difficulties.resize(records.size(), 0);
  ByteWriter keys;
  keys.U64(0).U64(kRed);
  ByteWriter w;
  w.Ascii("ZELVER").U16(5).U32(2).U32(static_cast<uint32_t>(records.size()));
  w.Block(stars).Block(difficulties).Block(keys.Bytes());
  for (const auto& r : records) w.Block(r);
  return w.Take();
}

// Captures the reader's error lines.
struct LogCapture {
  LogCapture() {
    previous = engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
      if (level == engine::LogLevel::Error) errors.emplace_back(text);
    });
  }
  ~LogCapture() { engine::Log::SetSink(previous); }
  engine::Log::Sink previous;
  std::vector<std::string> errors;
};
}  // namespace

TEST(LevelLoadTest, ZelbinKeysStartAtOneAndZelverAtZero) {
  // given the same two legacy words as a ZELBIN pack and as a ZELVER version 0 pack
  ByteWriter zelbin;
  zelbin.Ascii("ZELBIN").U32(2).U32(kBlue).U32(kRed).U32(1).Append(SimpleRecord(2, 1, 2, 2));
  auto zelver = ZelverInPlace(0, {kBlue, kRed}, {SimpleRecord(2, 1, 2, 1)});
  LevelLoad a;
  LevelLoad b;
  ASSERT_TRUE(a.LoadBytes(zelbin.Take()));
  ASSERT_TRUE(b.LoadBytes(zelver));
  // then key 2 of ZELBIN and key 1 of ZELVER are the same red cell
  auto ma = a.GetLevelMeta(1);
  auto mb = b.GetLevelMeta(1);
  ASSERT_TRUE(ma && mb);
  EXPECT_EQ((*ma->tiles[0][1])[0], 6);
  EXPECT_EQ(*ma->tiles[0][1], *mb->tiles[0][1]);
  EXPECT_EQ(a.Version(), 0);
}

TEST(LevelLoadTest, LegacyWordsAreShiftedUpToVersionTwo) {
  // a word with ball type 3 in bits 0-4 and the slime bit in bit 8
  uint64_t legacy = 3 | (1u << 8);
  for (uint16_t version : {0, 1, 2, 3, 4}) {
    LevelLoad pack;
    ASSERT_TRUE(pack.LoadBytes(ZelverInPlace(version, {legacy}, {SimpleRecord(2, 1, 1, 0)})));
    auto meta = pack.GetLevelMeta(1);
    ASSERT_TRUE(meta) << version;
    const auto& cell = *meta->tiles[0][0];
    if (version <= 2) {
      EXPECT_EQ(cell[qb::Index(Property::eBall)], 3);
      EXPECT_EQ(cell[qb::Index(Property::eSlime)], 1);
    } else {
      // used unchanged: bit 8 is the lowest bit of the second colour
      EXPECT_EQ(cell[qb::Index(Property::eColor)], 1);
      EXPECT_EQ(cell[qb::Index(Property::eSlime)], 0);
    }
  }
}

TEST(LevelLoadTest, AttributeWordsUnpackByTheirBitTable) {
  uint64_t word = 15 | (uint64_t{3} << 12) | (uint64_t{9} << 24) | (uint64_t{5} << 35) | (uint64_t{7} << 56) | (uint64_t{1} << 48);
  qb::PropertyVector v{};
  LevelLoad::IntToProperty(word, v);
  EXPECT_EQ(v[qb::Index(Property::eBall)], qb::ToInt(BallType::eSingleColorBox));  // 15 reads as 112
  EXPECT_EQ(v[qb::Index(Property::eBlock)], 3);
  EXPECT_EQ(v[qb::Index(Property::eLaser)], 9);
  EXPECT_EQ(v[qb::Index(Property::eCobweb)], 5);
  EXPECT_EQ(v[qb::Index(Property::ePrismGroup)], 7);
  EXPECT_EQ(v[qb::Index(Property::eRainBowCard)], 0);
  // packing is the inverse for a vector that fits its fields
  v[qb::Index(Property::eBall)] = 6;
  qb::PropertyVector back{};
  LevelLoad::IntToProperty(qb::AttributeWord::Pack(v), back);
  EXPECT_EQ(back, v);
}

TEST(LevelLoadTest, InPlaceRecordsOfEveryVersionAreIndexedAndDecoded) {
  // given records of versions 0 to 7 back to back in one version 3 pack
  std::vector<std::vector<uint8_t>> records;
  for (uint32_t r = 0; r <= 7; ++r) {
    ByteWriter w;
    RecordHead(w, r, r < 4 ? std::vector<uint32_t>{1, 0, 2, 0, 3} : std::vector<uint32_t>{4, 0});
    RecordBytes(w, r, static_cast<uint8_t>(r + 1), static_cast<uint8_t>(r + 10));
    if (r >= 2) {
      Grid(w, 2, 11, 1);
    } else {
      // legacy grid: 12 cells make two rows; key 1, then an inline word for a blue ball
      w.U16(12);
      for (int i = 0; i < 21; ++i) w.U8(1);
      w.U8(0).U32(kBlue);
    }
    records.push_back(w.Take());
  }
  LevelLoad pack;
  ASSERT_TRUE(pack.LoadBytes(ZelverInPlace(3, {0, kRed}, records)));
  ASSERT_EQ(pack.GetLevelCount(), 8);
  for (int r = 0; r <= 7; ++r) {
    auto meta = pack.GetLevelMeta(r + 1);
    ASSERT_TRUE(meta) << r;
    EXPECT_EQ(meta->version, static_cast<uint32_t>(r));
    EXPECT_EQ(meta->magazine, r < 4 ? (std::vector<uint32_t>{1, 2, 3}) : (std::vector<uint32_t>{4}));
    EXPECT_EQ(meta->mapline_count, 2);
    EXPECT_EQ(meta->teachID, r >= 4 ? 77u : 0u);
    // the table bytes come from the records of versions 0 to 4 only
    EXPECT_EQ(pack.GetLevelDifficulty(r + 1), r <= 4 ? r + 1 : 0);
    EXPECT_EQ(pack.GetLevelDiffStars(r + 1), r <= 4 ? r + 10 : 0);
    EXPECT_EQ(meta->levelDiff, static_cast<uint32_t>(r + 1));
  }
  auto legacy = pack.GetLevelMeta(1);
  EXPECT_EQ((*legacy->tiles[1][10])[0], 1);  // the inline word
  EXPECT_EQ(legacy->starThreshold, (std::array<uint32_t, 3>{7, 8, 9}));  // legacy thresholds stay
}

TEST(LevelLoadTest, ThresholdsComeFromTheWeightsInSinglePrecision) {
  // given a version 4 record with 40 used cells (4 rows of 10 red, a column of empty cells)
  ByteWriter w;
  RecordHead(w, 4);
  RecordBytes(w, 4, 0, 0);
  w.U16(4).U16(11);
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 11; ++c) w.U16(c == 10 ? 0 : 1);
  }
  // and a version 7 record whose weights are all 0
  ByteWriter zero;
  RecordHead(zero, 7);
  RecordBytes(zero, 7, 0, 0);
  Grid(zero, 1, 11, 1);
  LevelLoad pack;
  ASSERT_TRUE(pack.LoadBytes(BlockPack({w.Take(), zero.Take()})));
  // then 80 x 0.01 x 40 x 10 truncates to 319, and the zero weights keep the stored values
  EXPECT_EQ(pack.GetLevelMeta(1)->starThreshold, (std::array<uint32_t, 3>{200, 319, 400}));
  EXPECT_EQ(pack.GetLevelMeta(2)->starThreshold, (std::array<uint32_t, 3>{7, 8, 9}));
}

TEST(LevelLoadTest, BlockPacksReadTablesAndKeepDecodedLevels) {
  LevelLoad pack;
  ASSERT_TRUE(pack.LoadBytes(BlockPack({SimpleRecord(7, 3, 11, 1), SimpleRecord(7, 1, 5, 0)}, {4, 5}, {1, 2})));
  EXPECT_EQ(pack.Version(), 5);
  EXPECT_EQ(pack.GetLevelCount(), 2);
  EXPECT_EQ(pack.GetLevelDiffStars(2), 5);
  EXPECT_EQ(pack.GetLevelDifficulty(1), 1);
  EXPECT_EQ(pack.GetLevelDifficulty(3), 0);
  auto first = pack.GetLevelMeta(1);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->mapline_count, 3);
  EXPECT_EQ(first->Count(BallType::eRed), 33);
  EXPECT_EQ(pack.GetLevelMeta(1), first);  // the same object
  EXPECT_FALSE(pack.GetLevelMeta(3));
  EXPECT_FALSE(pack.GetLevelMeta(0));
  EXPECT_FALSE(pack.GetLevelMeta(-4));
}

TEST(LevelLoadTest, ADamagedLevelAnswersNoneAndTheOthersStayUsable) {
  // given a block pack whose second level's stream is damaged, whose third names a missing key,
  // whose fourth has a grid too large and whose fifth is fine
  auto good = SimpleRecord(7, 2, 11, 1);
  auto bytes = BlockPack({good, good, SimpleRecord(7, 1, 11, 9), SimpleRecord(7, 101, 11, 1), good});
  LevelLoad probe;
  ASSERT_TRUE(probe.LoadBytes(bytes));
  // find the second level's block and spoil its deflate data after the zlib header
  uint64_t second = 0;
  {
    std::vector<uint8_t> b = bytes;
    // header 6 + 2 + 4 + 4, then three table blocks and the first level block
    uint64_t cursor = 16;
    for (int block = 0; block < 4; ++block) {
      uint32_t packed = b[cursor + 4] | b[cursor + 5] << 8 | b[cursor + 6] << 16 | b[cursor + 7] << 24;
      cursor += 8 + packed;
    }
    second = cursor;
  }
  for (int i = 10; i < 14; ++i) bytes[second + i] ^= 0xFF;
  LevelLoad pack;
  LogCapture log;
  ASSERT_TRUE(pack.LoadBytes(bytes));
  EXPECT_TRUE(pack.GetLevelMeta(1));
  // loading and decoding level 1 inflated no other level's block
  EXPECT_TRUE(log.errors.empty());
  EXPECT_FALSE(pack.GetLevelMeta(2));
  EXPECT_FALSE(pack.GetLevelMeta(3));
  EXPECT_FALSE(pack.GetLevelMeta(4));
  EXPECT_TRUE(pack.GetLevelMeta(5));
  ASSERT_EQ(log.errors.size(), 3u);
  EXPECT_NE(log.errors[1].find("key 9"), std::string::npos) << log.errors[1];
  EXPECT_NE(log.errors[2].find("101 x 11"), std::string::npos) << log.errors[2];
}

TEST(LevelLoadTest, ABlockThatInflatesToAnotherSizeIsRefused) {
  auto bytes = BlockPack({SimpleRecord(7, 1, 11, 1)});
  // the level block is the last one: raise its declared raw size by one
  LevelLoad probe;
  ASSERT_TRUE(probe.LoadBytes(bytes));
  uint64_t cursor = 16;
  for (int block = 0; block < 3; ++block) {
    uint32_t packed = bytes[cursor + 4] | bytes[cursor + 5] << 8 | bytes[cursor + 6] << 16 | bytes[cursor + 7] << 24;
    cursor += 8 + packed;
  }
  bytes[cursor] += 1;
  LevelLoad pack;
  LogCapture log;
  ASSERT_TRUE(pack.LoadBytes(bytes));
  EXPECT_FALSE(pack.GetLevelMeta(1));
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_NE(log.errors[0].find("declared"), std::string::npos) << log.errors[0];
}

TEST(LevelLoadTest, TruncatedPacksKeepTheLevelsBeforeTheCut) {
  auto inPlace = ZelverInPlace(4, {0, kRed}, {SimpleRecord(4, 2, 11, 1), SimpleRecord(4, 2, 11, 1)});
  auto blocks = BlockPack({SimpleRecord(7, 2, 11, 1), SimpleRecord(7, 2, 11, 1)});
  for (const auto& full : {inPlace, blocks}) {
    LogCapture log;
    // cut inside the last level: the first stays
    LevelLoad cut;
    ASSERT_TRUE(cut.LoadBytes(std::vector<uint8_t>(full.begin(), full.end() - 3)));
    EXPECT_EQ(cut.GetLevelCount(), 1);
    EXPECT_TRUE(cut.GetLevelMeta(1));
    EXPECT_FALSE(cut.GetLevelMeta(2));
    // cut inside the header or the tables: nothing can be read
    for (size_t keep : {size_t{3}, size_t{10}, size_t{20}}) {
      LevelLoad header;
      EXPECT_FALSE(header.LoadBytes(std::vector<uint8_t>(full.begin(), full.begin() + keep))) << keep;
      EXPECT_EQ(header.GetLevelCount(), 0);
    }
  }
}

TEST(LevelLoadTest, DamagedCountsFailTheLoadInsteadOfAllocating) {
  ByteWriter hugeLevels;
  hugeLevels.Ascii("ZELVER").U16(3).U32(0).U32(0xFFFFFFF0);
  ByteWriter hugeKeys;
  hugeKeys.Ascii("ZELBIN").U32(0x40000000);
  LevelLoad a;
  LevelLoad b;
  EXPECT_FALSE(a.LoadBytes(hugeLevels.Take()));
  EXPECT_FALSE(b.LoadBytes(hugeKeys.Take()));
}

TEST(LevelLoadTest, UnknownMagicLoadsAnEmptyPackAndMissingResourcesFail) {
  ByteWriter other;
  other.Ascii("NOTAPK").U32(0);
  LevelLoad pack;
  EXPECT_TRUE(pack.LoadBytes(other.Take()));
  EXPECT_EQ(pack.GetLevelCount(), 0);
  EXPECT_FALSE(pack.GetLevelMeta(1));
  LogCapture log;
  LevelLoad missing;
  EXPECT_FALSE(missing.Load("Stage/no_such_pack"));
}
