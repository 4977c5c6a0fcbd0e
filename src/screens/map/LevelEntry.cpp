#include "screens/map/LevelEntry.h"

#include <algorithm>
#include <string>

#include "board/pack/LevelManager.h"
#include "screens/cover/ShellScenes.h"
#include "screens/shell/CustomSceneManager.h"
#include "services/data/GameData.h"

namespace qb {

void LevelEntry::Open(int levelId) {
  GameData::currentLevelId = std::clamp(levelId, 1, LevelManager::MAX_LEVEL_COUNT);
  if (CustomSceneManager* scenes = CustomSceneManager::GetInstance())
    scenes->LoadScene(std::string(ShellScenes::kGameScene), true);
}

}  // namespace qb
