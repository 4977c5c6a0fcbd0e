/*
 * Walks the pack's ids through the reader and builds one JSON object per level, in insertion
 * order. A level that does not decode still gets its entry, with the logged reason in place of the
 * record fields, so one bad record does not end the dump.
 */
#include "PackDump.h"

#include <fmt/format.h>

#include "CellCode.h"
#include "engine/core/Log.h"

namespace qb::levelpack {

namespace {
nlohmann::ordered_json LevelJson(const LevelMeta& m) {
  nlohmann::ordered_json level;
  level["version"] = m.version;
  level["shots"] = m.remainingbubble;
  level["starThreshold"] = m.starThreshold;
  level["weights"] = m.weights;
  level["magazine"] = m.magazine;
  level["colors"] = m.isOpenBallRandom;
  level["levelDiff"] = m.levelDiff;
  level["levelDiffStars"] = m.levelDiffStars;
  level["doubleRand"] = m.isOpenDoubleRand;
  level["teachID"] = m.teachID;
  level["serials"] = m.serials;
  nlohmann::ordered_json rows = nlohmann::ordered_json::array();
  for (int r = 0; r < m.mapline_count; ++r) {
    // Odd rows start one space in, which shows their half-cell shift in the text.
    std::string line = r % 2 ? " " : "";
    for (int c = 0; c < LevelMeta::MAX_COL; ++c) {
      const auto& cell = m.tiles[r][c];
      // The last column of an odd row is left out only while it is empty; a filled cell there
      // still shows up in the dump.
      if (r % 2 && c == LevelMeta::MAX_COL - 1 && (!cell || *cell == PropertyVector{})) continue;
      line += (c ? " " : "") + CellCode::Format(cell ? *cell : PropertyVector{});
    }
    rows.push_back(line);
  }
  level["rows"] = rows;
  return level;
}
}  // namespace

nlohmann::ordered_json PackDump::ToJson(LevelLoad& pack) {
  nlohmann::ordered_json out;
  out["version"] = pack.Version();
  out["levelCount"] = pack.GetLevelCount();
  nlohmann::ordered_json levels = nlohmann::ordered_json::array();
  for (int id = 1; id <= pack.GetLevelCount(); ++id) {
    std::string error;
    // The reader logs why a level cannot be read; the dump keeps that line for the level.
    engine::Log::Sink previous = engine::Log::SetSink([&error](engine::LogLevel, std::string_view text) { error = text; });
    std::shared_ptr<LevelMeta> meta = pack.GetLevelMeta(id);
    // The sink writes to this iteration's error string, so the previous one must be back before
    // that string goes out of scope.
    engine::Log::SetSink(previous);
    nlohmann::ordered_json level;
    level["id"] = id;
    level["difficulty"] = pack.GetLevelDifficulty(id);
    level["diffStars"] = pack.GetLevelDiffStars(id);
    if (meta) {
      // Adds the record's own levelDiff and levelDiffStars beside the table's difficulty and
      // diffStars, so a mismatch between the two is visible.
      level.update(LevelJson(*meta));
    } else {
      level["error"] = error;
    }
    levels.push_back(level);
  }
  out["levels"] = levels;
  return out;
}

}  // namespace qb::levelpack
