/*
 * Ties each level type to a pack resource, owns the loaded packs and passes level lookups on to
 * them. Load has to succeed for a type before its lookups can find anything; they fetch the pack
 * through At and convert the id through Clamp. ResetInstance destroys the manager with its packs,
 * so references and LevelLoad pointers obtained earlier must not be used after it.
 */
#include "board/pack/LevelManager.h"

#include "engine/core/Log.h"

namespace qb {

namespace {
// Held by pointer so that a reset can empty it and the next GetInstance builds a new manager.
std::unique_ptr<LevelManager>& Instance() {
  static std::unique_ptr<LevelManager> instance;
  return instance;
}
}  // namespace

const std::map<LevelType, std::string_view> LevelManager::FILE_NAMES = {
    {LevelType::eNormal, "Stage/normal_stage"},       {LevelType::eNormalA, "Stage/normal_stage_a"},
    {LevelType::eHard, "Stage/hard_stage"},           {LevelType::eChallenge, "Stage/chanllenge_stage"},
    {LevelType::eEvent, "Stage/event_stage"},         {LevelType::eQuick, "Stage/bonusl_stage"},
};

LevelManager& LevelManager::GetInstance() {
  if (!Instance()) Instance() = std::make_unique<LevelManager>();
  return *Instance();
}

void LevelManager::ResetInstance() { Instance().reset(); }

LevelLoad* LevelManager::Load(LevelType type) {
  if (LevelLoad* loaded = At(type)) return loaded;
  auto name = FILE_NAMES.find(type);
  if (name == FILE_NAMES.end()) {
    engine::Log::Error("LevelManager: level type {} has no pack", static_cast<int32_t>(type));
    return nullptr;
  }
  auto pack = std::make_unique<LevelLoad>();
  if (!pack->Load(name->second)) return nullptr;
  // The pointer is taken before the move and stays valid, since moving a unique_ptr does not move
  // the pack itself.
  LevelLoad* result = pack.get();
  levels[type] = std::move(pack);
  return result;
}

LevelLoad* LevelManager::At(LevelType type) const {
  auto found = levels.find(type);
  return found == levels.end() ? nullptr : found->second.get();
}

int32_t LevelManager::Clamp(int32_t levelId, LevelType type) const {
  if (type != LevelType::eChallenge) return levelId;
  if (levelId < 0) return 0;
  int32_t count = GetLevelCount(type);
  // With 40 levels, index 0 gives id 1, 39 gives 40 and 40 starts again at 1. The test for 0
  // avoids a modulo by zero.
  return count == 0 ? levelId + 1 : levelId % count + 1;
}

std::shared_ptr<LevelMeta> LevelManager::GetLevelMeta(int32_t levelId, LevelType type) {
  LevelLoad* pack = At(type);
  if (!pack) {
    engine::Log::Error("LevelManager: level {} asked of type {}, whose pack is not loaded", levelId, static_cast<int32_t>(type));
    return nullptr;
  }
  return pack->GetLevelMeta(Clamp(levelId, type));
}

int32_t LevelManager::GetLevelDifficulty(int32_t levelId, LevelType type) const {
  const LevelLoad* pack = At(type);
  return pack ? pack->GetLevelDifficulty(Clamp(levelId, type)) : 0;
}

int32_t LevelManager::GetLevelDiffStars(int32_t levelId, LevelType type) const {
  const LevelLoad* pack = At(type);
  return pack ? pack->GetLevelDiffStars(Clamp(levelId, type)) : 0;
}

int32_t LevelManager::GetLevelCount(LevelType type) const {
  const LevelLoad* pack = At(type);
  return pack ? pack->GetLevelCount() : 0;
}

}  // namespace qb
