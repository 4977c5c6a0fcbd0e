/*
 * Serialises the levels in two passes, because the key table stands before the records in the pack
 * but is filled only by building them. Each record turns its cells into 16-bit keys through one
 * KeyTable shared by the whole pack, and the blocks are then put together in file order.
 */
#include "PackWriter.h"

#include <stdexcept>
#include <unordered_map>

#include "ByteWriter.h"
#include "board/pack/AttributeWord.h"

namespace qb::levelpack {

namespace {
// Numbers cell words; a word's key is its index in words_, so words_ can be written out as the
// lookup table.
class KeyTable {
 public:
  static constexpr size_t kMaxKeys = 65536;

  // Takes key 0 for the word 0 before any level can claim it.
  KeyTable() { Key(0); }

  uint16_t Key(uint64_t word) {
    // Keys run from 0 to 65535, so one more would wrap round in uint16_t. A full table still
    // answers for words it already holds.
    if (words_.size() == kMaxKeys && !keys_.contains(word)) throw std::runtime_error("a pack holds at most 65536 distinct cells");
    auto [it, added] = keys_.try_emplace(word, static_cast<uint16_t>(words_.size()));
    if (added) words_.push_back(word);
    return it->second;
  }
  const std::vector<uint64_t>& Words() const { return words_; }

 private:
  std::unordered_map<uint64_t, uint16_t> keys_;
  std::vector<uint64_t> words_;
};

// A null cell becomes word 0 and so gets key 0.
uint64_t WordOf(const LevelMeta::TileVector& cell) { return cell ? AttributeWord::Pack(*cell) : 0; }

// Field order and widths are the record format, so a change here needs the same change in the
// reader. Also adds the level's new cells to keys.
std::vector<uint8_t> Record(const LevelMeta& level, KeyTable& keys) {
  ByteWriter out;
  out.U32(PackWriter::kRecordVersion);
  for (uint32_t t : level.ThresholdsFor(level.UsedCells())) out.U32(t);
  for (uint32_t w : level.weights) out.U32(w);
  out.U16(static_cast<uint16_t>(level.magazine.size()));
  for (uint32_t ball : level.magazine) out.U32(ball);
  for (uint16_t open : level.isOpenBallRandom) out.U16(open);
  out.U8(static_cast<uint8_t>(level.remainingbubble));
  out.U8(static_cast<uint8_t>(level.levelDiff));
  out.U8(static_cast<uint8_t>(level.levelDiffStars));
  out.U8(level.isOpenDoubleRand ? 1 : 0);
  out.U64(level.teachID);
  out.U8(static_cast<uint8_t>(level.serials.size()));
  for (const auto& group : level.serials) {
    for (const auto& point : group) out.I32(point[0]).I32(point[1]);
  }
  out.U16(static_cast<uint16_t>(level.mapline_count));
  out.U16(LevelMeta::MAX_COL);
  for (int r = 0; r < level.mapline_count; ++r) {
    for (const auto& cell : level.tiles[r]) out.U16(keys.Key(WordOf(cell)));
  }
  return out.Take();
}
}  // namespace

std::vector<uint8_t> PackWriter::Write(const std::vector<LevelMeta>& levels) {
  KeyTable keys;
  std::vector<std::vector<uint8_t>> records;
  std::vector<uint8_t> stars;
  std::vector<uint8_t> difficulties;
  for (const LevelMeta& level : levels) {
    records.push_back(Record(level, keys));
    stars.push_back(static_cast<uint8_t>(level.levelDiffStars));
    difficulties.push_back(static_cast<uint8_t>(level.levelDiff));
  }
  // Must follow the loop above: a table taken earlier would lack the keys of later records.
  ByteWriter table;
  for (uint64_t word : keys.Words()) table.U64(word);

  ByteWriter pack;
  pack.Ascii("ZELVER").U16(kPackVersion);
  pack.U32(static_cast<uint32_t>(keys.Words().size())).U32(static_cast<uint32_t>(levels.size()));
  pack.Block(stars).Block(difficulties).Block(table.Bytes());
  for (const auto& record : records) pack.Block(record);
  return pack.Take();
}

}  // namespace qb::levelpack
