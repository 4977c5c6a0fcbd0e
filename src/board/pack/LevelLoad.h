#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "board/model/LevelMeta.h"
#include "board/model/Property.h"

namespace qb {

// Reads one level pack: the "ZELBIN" layout, or "ZELVER" with a 16-bit pack version (from
// version 5 the tables and every level record are zlib blocks, inflated only when that level is
// asked for). Levels are decoded on first request and cached for the reader's life.
// Damaged input never reads outside the bytes: a header or table that cannot be read fails the
// load; a level that cannot be indexed, inflated or decoded is logged and answers none, and the
// levels before it stay usable.
class LevelLoad {
 public:
  using Bytes = std::span<const uint8_t>;

  // Loads the resource `file` (a path without extension); false when it is missing or its
  // header and tables cannot be read.
  bool Load(std::string_view file);
  // The same over bytes already in memory; `name` only labels log lines.
  bool LoadBytes(std::vector<uint8_t> bytes, std::string_view name = "pack");

  // The decoded level of a 1-based id (the same object on every call), or none.
  std::shared_ptr<LevelMeta> GetLevelMeta(int32_t levelId);
  // The table byte of a 1-based id; 0 for an id outside the table.
  uint8_t GetLevelDifficulty(int32_t levelId) const;
  uint8_t GetLevelDiffStars(int32_t levelId) const;
  // The number of indexed levels.
  int32_t GetLevelCount() const { return static_cast<int32_t>(buffIndex.size()); }
  uint16_t Version() const { return version; }

  // Decodes one record at `cursor`; none (with `error` set) when it cannot be read.
  std::shared_ptr<LevelMeta> BytesToLevelMeta(Bytes bytes, uint64_t& cursor, std::string* error = nullptr) const;
  // Steps over one record lying in place, filling the level's two table bytes; false when the
  // record runs past the end.
  bool BytesToIndex(Bytes bytes, int level, uint64_t& cursor);
  static void IntToProperty(uint64_t attr, PropertyVector& property);

 private:
  bool Parse(Bytes bytes);
  // The key table and level index of a pack whose records lie in place, from its key count on.
  void ParseInPlace(Bytes bytes, uint64_t cursor, int firstKey, bool wide, bool legacy);
  void ReadKeyTable(Bytes words, int firstKey, bool wide, bool legacy);
  // Indexes the level records from `cursor`, up to the first that is cut off.
  void IndexLevels(Bytes bytes, uint32_t levels, uint64_t cursor);
  // Steps over one record (in place, or a block from version 5); false when it runs past the end.
  bool StepOverLevel(Bytes bytes, int level, uint64_t& cursor);
  std::shared_ptr<LevelMeta> Decode(int index, std::string& error) const;

  std::string name_;
  uint16_t version = 0;
  std::unordered_map<uint16_t, LevelMeta::TileVector> propertyMapping;
  std::map<int, uint64_t> buffIndex;
  std::vector<uint8_t> content;
  std::map<int, std::shared_ptr<LevelMeta>> levelMetas;
  std::vector<uint8_t> stars;
  std::vector<uint8_t> difficulties;
};

}  // namespace qb
