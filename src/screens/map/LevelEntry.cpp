/*
 * Turns a level number into a start, trying the window first and falling back to a scene load with
 * the level stored in GameData.
 */
#include "screens/map/LevelEntry.h"

#include <algorithm>
#include <string>

#include "board/pack/LevelManager.h"
#include "corelib/window/UI_Manager.h"
#include "corelib/window/UI_ManagerEx.h"
#include "screens/cover/ShellScenes.h"
#include "screens/levelstart/UIFormStandby.h"
#include "screens/shell/CustomSceneManager.h"
#include "services/data/GameData.h"

namespace qb {

bool LevelEntry::OpenStandby(int levelId) {
  UI_Manager* manager = UI_Manager::Existing();
  UIFormStandby* standby = manager ? UI_ManagerEx::PopUpForm<UIFormStandby>(manager) : nullptr;
  if (standby) standby->InitWith(levelId, LevelType::eNormal);
  return standby != nullptr;
}

void LevelEntry::Open(int levelId) {
  // Numbers outside the range are pulled in: 0 opens level 1.
  int level = std::clamp(levelId, 1, LevelManager::MAX_LEVEL_COUNT);
  if (OpenStandby(level)) return;
  // Set before the load so that the level is in place when the scene comes up.
  GameData::currentLevelId = level;
  if (CustomSceneManager* scenes = CustomSceneManager::GetInstance())
    scenes->LoadScene(std::string(ShellScenes::kGameScene), true);
}

}  // namespace qb
