#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string_view>

#include "board/model/FirstPassType.h"
#include "board/model/LevelType.h"
#include "board/pack/LevelLoad.h"

namespace qb {

// The level catalogue: one pack reader per level type, loaded on demand from its fixed resource
// and kept for the whole run. Lookups never load a pack themselves; on a type whose pack is not
// loaded they answer none or 0. Main thread only.
class LevelManager {
 public:
  static constexpr int32_t MAX_LEVEL_COUNT = 2500;
  static const std::map<LevelType, std::string_view> FILE_NAMES;

  static LevelManager& GetInstance();
  // Tests start from a fresh catalogue.
  static void ResetInstance();

  // The loaded pack of `type`, reading it on first use; none when its resource is missing or
  // unreadable (nothing is kept, so a later call tries again).
  LevelLoad* Load(LevelType type);
  LevelLoad* At(LevelType type) const;

  // Challenge lookups take a 0-based running index that cycles through the challenge pack;
  // other types take the 1-based level id.
  std::shared_ptr<LevelMeta> GetLevelMeta(int32_t levelId, LevelType type);
  int32_t GetLevelDifficulty(int32_t levelId, LevelType type) const;
  int32_t GetLevelDiffStars(int32_t levelId, LevelType type) const;
  int32_t GetLevelCount(LevelType type) const;
  // The pack id for a lookup; 0 (no level) for a negative challenge index.
  int32_t Clamp(int32_t levelId, LevelType type) const;

  FirstPassType FirstPassLevel = FirstPassType::eDefault;

 private:
  std::map<LevelType, std::unique_ptr<LevelLoad>> levels;
};

}  // namespace qb
