// Randomised damage to packs of every layout: the reader must never read outside its bytes or
// crash (the sanitizer build checks the reads), and whatever it decodes must build a board.
#include <gtest/gtest.h>

#include <random>

#include "ByteWriter.h"
#include "LevelGenerator.h"
#include "PackWriter.h"
#include "board/model/LevelModel.h"
#include "board/pack/LevelLoad.h"
#include "engine/core/Log.h"

using qb::levelpack::ByteWriter;

namespace {
std::vector<uint8_t> BlockPack() {
  const auto* profile = qb::levelpack::LevelGenerator::FindProfile("hard");
  std::vector<qb::LevelMeta> levels;
  for (int id = 1; id <= 4; ++id) levels.push_back(qb::levelpack::LevelGenerator::Generate(*profile, id, 4));
  return qb::levelpack::PackWriter::Write(levels);
}

// Records of versions 4 and 6 lying in place, after a key table of two 64-bit words.
std::vector<uint8_t> InPlacePack(uint16_t version) {
  ByteWriter w;
  w.Ascii("ZELVER").U16(version).U32(2).U64(0).U64(6).U32(2);
  for (uint32_t r : {4u, 6u}) {
    w.U32(r).U32(1).U32(2).U32(3).U16(1).U32(6);
    for (int i = 0; i < 6; ++i) w.U16(1);
    w.U8(9).U8(0).U8(0).U8(0).U64(0);
    if (r >= 6) w.U8(1).I32(0).I32(0).I32(3).I32(2);
    w.U16(3).U16(11);
    for (int i = 0; i < 33; ++i) w.U16(i % 2);
  }
  return w.Take();
}

// A legacy pack: a record of version 1 with a legacy grid of keys and inline words.
std::vector<uint8_t> LegacyPack() {
  ByteWriter w;
  w.Ascii("ZELBIN").U32(1).U32(6).U32(1);
  w.U32(1).U32(1).U32(2).U32(3);
  for (int i = 0; i < 5; ++i) w.U32(i);
  for (int i = 0; i < 6; ++i) w.U16(1);
  w.U8(9).U8(0).U8(0).U8(0).U32(0);
  w.U16(22);
  for (int i = 0; i < 22; ++i) {
    if (i % 3 == 0) {
      w.U8(0).U32(5);
    } else {
      w.U8(1);
    }
  }
  return w.Take();
}

void Mutate(std::vector<uint8_t>& bytes, std::mt19937& rng) {
  if (bytes.empty()) return;
  switch (rng() % 4) {
    case 0:  // flip a few bytes
      for (int i = 0, n = 1 + static_cast<int>(rng() % 8); i < n; ++i) bytes[rng() % bytes.size()] ^= static_cast<uint8_t>(1 + rng() % 255);
      break;
    case 1:  // cut the tail
      bytes.resize(rng() % bytes.size());
      break;
    case 2: {  // a large little-endian count somewhere
      size_t at = rng() % bytes.size();
      for (size_t i = at; i < std::min(bytes.size(), at + 4); ++i) bytes[i] = static_cast<uint8_t>(rng() % 2 ? 0xFF : rng());
      break;
    }
    default: {  // repeat a chunk
      size_t at = rng() % bytes.size();
      size_t len = std::min<size_t>(1 + rng() % 32, bytes.size() - at);
      std::vector<uint8_t> chunk(bytes.begin() + at, bytes.begin() + at + len);
      bytes.insert(bytes.begin() + rng() % bytes.size(), chunk.begin(), chunk.end());
    }
  }
}
}  // namespace

TEST(LevelLoadFuzzTest, DamagedPacksNeverBreakTheReader) {
  engine::Log::Sink previous = engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
  std::vector<std::vector<uint8_t>> seeds{BlockPack(), InPlacePack(3), InPlacePack(1), LegacyPack()};
  std::mt19937 rng(20240601);
  int decoded = 0;
  for (int round = 0; round < 1500; ++round) {
    std::vector<uint8_t> bytes = seeds[round % seeds.size()];
    for (int n = 1 + static_cast<int>(rng() % 3); n > 0; --n) Mutate(bytes, rng);
    qb::LevelLoad pack;
    if (!pack.LoadBytes(bytes)) continue;
    for (int id = 0; id <= pack.GetLevelCount() + 1; ++id) {
      pack.GetLevelDifficulty(id);
      pack.GetLevelDiffStars(id);
      if (auto meta = pack.GetLevelMeta(id)) {
        qb::LevelModel model(*meta, id);
        ++decoded;
      }
    }
  }
  engine::Log::SetSink(previous);
  // the undamaged parts of many packs still decode
  EXPECT_GT(decoded, 100);
}
