/*
 * Turns the bytes of a level pack into a key table, a map of record offsets and, on request,
 * decoded levels. A load resets the object and runs Parse, which picks the layout from the magic
 * and version, fills the key table and then indexes the records without decoding them.
 * GetLevelMeta later decodes a single record from the retained bytes through Decode and
 * BytesToLevelMeta and caches the result. The indexing walk and the decoder read the same record
 * layout, so they must change together. Failed reads travel as PackError and become a false or
 * null result on the way out.
 */
#include "board/pack/LevelLoad.h"

#include <stdexcept>

#include "board/pack/AttributeWord.h"
#include "board/pack/BytesUtil.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "foundation/Tools.h"

namespace qb {

namespace {
// A pack that cannot be read as its layout says; caught where a load or a lookup answers.
struct PackError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

constexpr uint16_t kFirstBlockVersion = 5;
// DEFLATE cannot expand data by more than about 1032:1; a block declaring more is damaged, and
// refusing it keeps a damaged size from allocating gigabytes.
constexpr uint64_t kMaxInflateRatio = 1032;
// Keys are uint16_t, so 65536 distinct ones exist; any further key would wrap round and replace an
// earlier one.
constexpr size_t kMaxKeys = 65536;

template <typename T>
T Get(BytesUtil::Bytes bytes, uint64_t& cursor, const char* what) {
  T value{};
  // A failed read leaves the cursor alone, so the message names the byte where the missing value
  // should have started.
  if (!BytesUtil::Read(bytes, value, cursor)) throw PackError(fmt::format("cut off in {} at byte {}", what, cursor));
  return value;
}

void Step(BytesUtil::Bytes bytes, uint64_t count, uint64_t& cursor, const char* what) {
  if (!BytesUtil::Skip(bytes, count, cursor)) throw PackError(fmt::format("cut off in {} at byte {}", what, cursor));
}

// A block: u32 raw size, u32 packed size, then a zlib stream whose two-byte header is stepped over.
std::vector<uint8_t> ReadBlock(BytesUtil::Bytes bytes, uint64_t& cursor, const char* what) {
  uint32_t raw = Get<uint32_t>(bytes, cursor, what);
  uint32_t packed = Get<uint32_t>(bytes, cursor, what);
  if (BytesUtil::Remaining(bytes, cursor) < packed) {
    throw PackError(fmt::format("{} block of {} bytes runs past the end", what, packed));
  }
  // Inflating starts at offset 2 of the block, so a block shorter than that has to be turned away
  // first.
  if (packed < 2) throw PackError(fmt::format("{} block has no zlib header", what));
  // The product is taken in 64 bits so that it cannot wrap. Ten packed bytes, for example, allow
  // at most 10320 raw ones.
  if (raw > uint64_t{packed} * kMaxInflateRatio) {
    throw PackError(fmt::format("{} block declares {} bytes from {} packed bytes", what, raw, packed));
  }
  std::vector<uint8_t> inflated;
  // Callers catch PackError alone, so whatever the inflater throws is translated into that type
  // here.
  try {
    inflated = Tools::UnZipData(bytes.subspan(cursor, packed), 2, raw);
  } catch (const std::exception& e) {
    throw PackError(fmt::format("{} block does not inflate: {}", what, e.what()));
  }
  if (inflated.size() != raw) {
    throw PackError(fmt::format("{} block inflates to {} bytes, declared {}", what, inflated.size(), raw));
  }
  // `packed` includes the two header bytes, so this lands on the first byte after the block.
  cursor += packed;
  return inflated;
}

// Legacy grid cells whose key is not in the table read as an empty vector.
const LevelMeta::TileVector& EmptyVector() {
  // One immutable vector is shared by all such cells, which gives them a valid pointer instead of
  // null.
  static const LevelMeta::TileVector empty = std::make_shared<const PropertyVector>();
  return empty;
}
}  // namespace

bool LevelLoad::Load(std::string_view file) {
  auto bytes = engine::Resources::LoadBytes(file);
  if (!bytes) {
    engine::Log::Error("LevelLoad: no level pack \"{}\"", file);
    return false;
  }
  return LoadBytes(std::move(*bytes), file);
}

bool LevelLoad::LoadBytes(std::vector<uint8_t> bytes, std::string_view name) {
  *this = LevelLoad();
  name_ = name;
  // The bytes must be stored before parsing and kept afterwards: buffIndex holds offsets into
  // `content`, and Decode reads from it long after the load.
  content = std::move(bytes);
  try {
    return Parse(content);
  } catch (const PackError& e) {
    engine::Log::Error("LevelLoad {}: unreadable pack: {}", name_, e.what());
    // The name is carried over the reset so that later log lines still tell which pack failed,
    // while half-filled tables are dropped.
    std::string kept = std::move(name_);
    *this = LevelLoad();
    name_ = std::move(kept);
    return false;
  }
}

bool LevelLoad::Parse(Bytes bytes) {
  uint64_t cursor = 0;
  // This also proves that six bytes exist before the string view is laid over them.
  Step(bytes, 6, cursor, "magic");
  std::string_view magic(reinterpret_cast<const char*>(bytes.data()), 6);
  if (magic == "ZELBIN") {
    // Here keys count from 1 and words are 32 bits wide in the legacy form. `version` stays 0,
    // which sends later decoding down the in-place route.
    ParseInPlace(bytes, cursor, 1, false, true);
    return true;
  }
  if (magic != "ZELVER") {
    engine::Log::Warning("LevelLoad {}: unknown magic, the pack holds no levels", name_);
    // An unknown magic still counts as a successful load; the index stays empty, so every level
    // lookup answers null.
    return true;
  }
  version = Get<uint16_t>(bytes, cursor, "version");
  if (version < kFirstBlockVersion) {
    // These packs number 64-bit words from key 0, and only versions up to 2 still need the legacy
    // shift.
    ParseInPlace(bytes, cursor, 0, true, version <= 2);
    return true;
  }
  uint32_t n = Get<uint32_t>(bytes, cursor, "key count");
  uint32_t levels = Get<uint32_t>(bytes, cursor, "level count");
  std::vector<uint8_t> starBlock = ReadBlock(bytes, cursor, "difficulty-star");
  std::vector<uint8_t> difficultyBlock = ReadBlock(bytes, cursor, "difficulty");
  std::vector<uint8_t> keyBlock = ReadBlock(bytes, cursor, "key table");
  // Both counts come straight from the header, so they are checked against the inflated sizes
  // before the tables are cut to them. Blocks longer than needed are accepted and their tail is
  // ignored.
  if (starBlock.size() < levels || difficultyBlock.size() < levels) {
    throw PackError(fmt::format("difficulty tables hold fewer than {} levels", levels));
  }
  if (keyBlock.size() < uint64_t{n} * 8) throw PackError(fmt::format("key table holds fewer than {} words", n));
  stars.assign(starBlock.begin(), starBlock.begin() + levels);
  difficulties.assign(difficultyBlock.begin(), difficultyBlock.begin() + levels);
  ReadKeyTable(Bytes(keyBlock).first(uint64_t{n} * 8), 0, true, false);
  IndexLevels(bytes, levels, cursor);
  return true;
}

void LevelLoad::ParseInPlace(Bytes bytes, uint64_t cursor, int firstKey, bool wide, bool legacy) {
  // Computed in 64 bits, since a damaged 32-bit count times 8 could wrap and pass the check below.
  uint64_t size = uint64_t{Get<uint32_t>(bytes, cursor, "key count")} * (wide ? 8 : 4);
  if (size > BytesUtil::Remaining(bytes, cursor)) throw PackError("key table runs past the end");
  ReadKeyTable(bytes.subspan(cursor, size), firstKey, wide, legacy);
  cursor += size;
  uint32_t levels = Get<uint32_t>(bytes, cursor, "level count");
  // Every record takes more than one byte, so a larger count is damage, not a reason to allocate.
  if (levels > BytesUtil::Remaining(bytes, cursor)) throw PackError(fmt::format("{} levels cannot fit the pack", levels));
  // The tables need their full size before indexing, because BytesToIndex writes into them the
  // difficulty bytes it finds in records up to version 4.
  stars.assign(levels, 0);
  difficulties.assign(levels, 0);
  IndexLevels(bytes, levels, cursor);
}

void LevelLoad::ReadKeyTable(Bytes words, int firstKey, bool wide, bool legacy) {
  size_t count = words.size() / (wide ? 8 : 4);
  // With keys counted from 1, 65535 words are the most that fit, the last one taking key 65535.
  if (count + firstKey > kMaxKeys) throw PackError(fmt::format("{} keys exceed the 16-bit key range", count));
  uint64_t cursor = 0;
  for (size_t i = 0; i < count; ++i) {
    uint64_t word = wide ? Get<uint64_t>(words, cursor, "key table") : Get<uint32_t>(words, cursor, "key table");
    // The low five bits stay and the rest moves up by three: 0x123 splits into 9 and 3 and becomes
    // 0x903.
    if (legacy) word = AttributeWord::Old(word);
    // Cells that name the same key share this one vector, which is why it is const.
    propertyMapping[static_cast<uint16_t>(i + firstKey)] = std::make_shared<const PropertyVector>(AttributeWord::Unpack(word));
  }
}

void LevelLoad::IndexLevels(Bytes bytes, uint32_t levels, uint64_t cursor) {
  for (uint32_t i = 0; i < levels; ++i) {
    // The start is saved first because stepping moves the cursor, even when it fails partway
    // through a record.
    uint64_t start = cursor;
    if (!StepOverLevel(bytes, static_cast<int>(i), cursor)) {
      engine::Log::Error("LevelLoad {}: level {} is cut off; the pack ends before levels {} to {}", name_, i + 1, i + 1, levels);
      // The next record can only be found from the end of this one, so a single cut-off record
      // ends the index.
      return;
    }
    buffIndex[static_cast<int>(i)] = start;
  }
}

bool LevelLoad::StepOverLevel(Bytes bytes, int level, uint64_t& cursor) {
  if (version < kFirstBlockVersion) return BytesToIndex(bytes, level, cursor);
  uint32_t raw = 0;
  uint32_t packed = 0;
  // Only the sizes are looked at here. A block with damaged contents is still indexed and fails
  // later, when its level is asked for.
  return BytesUtil::Read(bytes, raw, cursor) && BytesUtil::Read(bytes, packed, cursor) && BytesUtil::Skip(bytes, packed, cursor);
}

// Walks the fields in the same order as BytesToLevelMeta but keeps only the difficulty bytes. `r`
// is the record's own version, separate from the pack's `version`.
bool LevelLoad::BytesToIndex(Bytes bytes, int level, uint64_t& cursor) {
  try {
    uint32_t r = Get<uint32_t>(bytes, cursor, "record version");
    Step(bytes, 12, cursor, "thresholds");
    if (r > 6) Step(bytes, 12, cursor, "weights");
    uint64_t magazine = r < 4 ? 5 : Get<uint16_t>(bytes, cursor, "magazine count");
    // Four bytes for each magazine entry, then 12 of colour switches and one for the shots.
    // Records below version 4 have a fixed five entries, which makes 5 * 4 + 13 = 33 bytes.
    Step(bytes, magazine * 4 + 12 + 1, cursor, "magazine");
    if (r <= 4) {
      uint8_t difficulty = Get<uint8_t>(bytes, cursor, "difficulty");
      uint8_t star = Get<uint8_t>(bytes, cursor, "difficulty stars");
      // For a level outside the tables the two bytes are dropped, but the record is still stepped
      // over.
      if (level >= 0 && static_cast<size_t>(level) < stars.size()) {
        difficulties[level] = difficulty;
        stars[level] = star;
      }
      // One byte for the double-random flag, then the tutorial id: absent in version 0, four bytes
      // in versions 1 to 3, eight in version 4.
      Step(bytes, 1 + (r == 0 ? 0 : r <= 3 ? 4 : 8), cursor, "tutorial id");
    } else {
      Step(bytes, 3 + 8, cursor, "tutorial id");
    }
    if (r >= 6) Step(bytes, uint64_t{Get<uint8_t>(bytes, cursor, "serial count")} * 16, cursor, "serial groups");
    if (r >= 2) {
      uint64_t rows = Get<uint16_t>(bytes, cursor, "rows");
      uint64_t cols = Get<uint16_t>(bytes, cursor, "cols");
      // The factors are 64-bit, so even 65535 x 65535 cells cannot wrap. The grid limits are not
      // checked here; an oversized grid is indexed but refused by the decoder.
      Step(bytes, rows * cols * 2, cursor, "cell keys");
      return true;
    }
    uint32_t h = Get<uint16_t>(bytes, cursor, "cell count");
    // Cells are stored in whole rows of 11, so the count is rounded up: 23 cells give 33 / 11 = 3
    // rows, or 33 stored cells.
    for (uint32_t cell = 0; cell < (h + 10) / 11 * 11; ++cell) {
      // A zero key byte is followed by a four-byte inline word; any other key stands alone.
      if (Get<uint8_t>(bytes, cursor, "legacy cell") == 0) Step(bytes, 4, cursor, "legacy cell");
    }
    return true;
  } catch (const PackError&) {
    return false;
  }
}

std::shared_ptr<LevelMeta> LevelLoad::BytesToLevelMeta(Bytes bytes, uint64_t& cursor, std::string* error) const {
  auto meta = std::make_shared<LevelMeta>();
  try {
    LevelMeta& m = *meta;
    m.version = Get<uint32_t>(bytes, cursor, "record version");
    uint32_t r = m.version;
    for (uint32_t& t : m.starThreshold) t = Get<uint32_t>(bytes, cursor, "thresholds");
    if (r > 6) {
      for (uint32_t& w : m.weights) w = Get<uint32_t>(bytes, cursor, "weights");
    }
    uint16_t magazine = r < 4 ? 5 : Get<uint16_t>(bytes, cursor, "magazine count");
    for (uint16_t i = 0; i < magazine; ++i) {
      uint32_t ball = Get<uint32_t>(bytes, cursor, "magazine");
      // Zero entries are left out, so the magazine can end up shorter than the stored count.
      if (ball != 0) m.magazine.push_back(ball);
    }
    for (uint16_t& open : m.isOpenBallRandom) open = Get<uint16_t>(bytes, cursor, "colour switches");
    m.remainingbubble = Get<uint8_t>(bytes, cursor, "shots");
    m.levelDiff = Get<uint8_t>(bytes, cursor, "difficulty");
    m.levelDiffStars = Get<uint8_t>(bytes, cursor, "difficulty stars");
    m.isOpenDoubleRand = Get<uint8_t>(bytes, cursor, "double random") != 0;
    if (r >= 4) {
      m.teachID = Get<uint64_t>(bytes, cursor, "tutorial id");
    } else if (r >= 1) {
      // The older four-byte id is stepped over and teachID keeps its initial value.
      Step(bytes, 4, cursor, "tutorial id");
    }
    if (r >= 6) {
      uint8_t groups = Get<uint8_t>(bytes, cursor, "serial count");
      for (uint8_t g = 0; g < groups; ++g) {
        LevelMeta::SerialGroup group{};
        for (auto& point : group) {
          for (int32_t& v : point) v = Get<int32_t>(bytes, cursor, "serial groups");
        }
        m.serials.push_back(group);
      }
    }
    if (r >= 2) {
      uint16_t rows = Get<uint16_t>(bytes, cursor, "rows");
      uint16_t cols = Get<uint16_t>(bytes, cursor, "cols");
      // Must come before the loops, which use rows and cols to index the fixed-size grid.
      if (rows > LevelMeta::MAX_ROW || cols > LevelMeta::MAX_COL) {
        throw PackError(fmt::format("grid of {} x {} exceeds {} x {}", rows, cols, LevelMeta::MAX_ROW, LevelMeta::MAX_COL));
      }
      int32_t used = 0;
      for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
          uint16_t key = Get<uint16_t>(bytes, cursor, "cell keys");
          auto found = propertyMapping.find(key);
          // Unlike in the legacy grid below, an unknown key here fails the whole level.
          if (found == propertyMapping.end()) {
            throw PackError(fmt::format("cell ({}, {}) names key {}, which is not in the key table", row, col, key));
          }
          m.tiles[row][col] = found->second;
          if ((*found->second)[Index(Property::eBall)] != 0) ++used;
        }
      }
      m.mapline_count = rows;
      // The stored thresholds are replaced only now, when the number of cells holding a ball is
      // final. The legacy branch keeps the stored ones.
      m.starThreshold = m.ThresholdsFor(used);
      return meta;
    }
    uint32_t h = Get<uint16_t>(bytes, cursor, "cell count");
    int rows = static_cast<int>((h + 10) / 11);
    if (rows > LevelMeta::MAX_ROW) throw PackError(fmt::format("legacy grid of {} rows exceeds {}", rows, LevelMeta::MAX_ROW));
    for (int row = 0; row < rows; ++row) {
      // BytesToIndex counts 11 cells to a row, so the two walks agree only while MAX_COL is 11.
      for (int col = 0; col < LevelMeta::MAX_COL; ++col) {
        uint8_t key = Get<uint8_t>(bytes, cursor, "legacy cell");
        if (key == 0) {
          // Inline words are cut to 32 bits after the legacy shift, as stored packs expect.
          auto word = static_cast<uint32_t>(AttributeWord::Old(Get<uint32_t>(bytes, cursor, "legacy cell")));
          m.tiles[row][col] = std::make_shared<const PropertyVector>(AttributeWord::Unpack(word));
          continue;
        }
        auto found = propertyMapping.find(key);
        m.tiles[row][col] = found != propertyMapping.end() ? found->second : EmptyVector();
      }
    }
    m.mapline_count = rows;
    return meta;
  } catch (const PackError& e) {
    // The partly filled level is dropped, and the cursor stays where reading stopped.
    if (error) *error = e.what();
    return nullptr;
  }
}

void LevelLoad::IntToProperty(uint64_t attr, PropertyVector& property) { property = AttributeWord::Unpack(attr); }

std::shared_ptr<LevelMeta> LevelLoad::Decode(int index, std::string& error) const {
  // at() throws std::out_of_range for a level that is not indexed, which the handlers here do not
  // catch, so the caller has to check first as GetLevelMeta does.
  uint64_t cursor = buffIndex.at(index);
  if (version < kFirstBlockVersion) return BytesToLevelMeta(content, cursor, &error);
  std::vector<uint8_t> record;
  try {
    record = ReadBlock(content, cursor, "level");
  } catch (const PackError& e) {
    error = e.what();
    return nullptr;
  }
  // An inflated record is a buffer of its own, so decoding starts at 0 and not at the offset
  // within `content`.
  uint64_t start = 0;
  return BytesToLevelMeta(record, start, &error);
}

std::shared_ptr<LevelMeta> LevelLoad::GetLevelMeta(int32_t levelId) {
  int index = levelId - 1;
  if (auto cached = levelMetas.find(index); cached != levelMetas.end()) return cached->second;
  if (levelId < 1 || !buffIndex.contains(index)) {
    engine::Log::Error("LevelLoad {}: level {} is not in the pack ({} levels)", name_, levelId, GetLevelCount());
    return nullptr;
  }
  std::string error;
  std::shared_ptr<LevelMeta> meta = Decode(index, error);
  if (!meta) {
    engine::Log::Error("LevelLoad {}: level {} cannot be read: {}", name_, levelId, error);
    return nullptr;
  }
  // Only successes are cached; a level that fails is decoded and logged again on each request.
  // Callers share this object with the cache, so a change made by one is seen by the others.
  levelMetas[index] = meta;
  return meta;
}

// Answers from the table alone, so an id can have a difficulty even when its record was cut off
// and never indexed.
uint8_t LevelLoad::GetLevelDifficulty(int32_t levelId) const {
  return levelId >= 1 && static_cast<size_t>(levelId) <= difficulties.size() ? difficulties[levelId - 1] : 0;
}

uint8_t LevelLoad::GetLevelDiffStars(int32_t levelId) const {
  return levelId >= 1 && static_cast<size_t>(levelId) <= stars.size() ? stars[levelId - 1] : 0;
}

}  // namespace qb
