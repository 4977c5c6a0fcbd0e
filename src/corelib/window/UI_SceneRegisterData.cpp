/*
 * Loads the scene register through RegisterAssetLoader and lets tools append scenes, scanning
 * dataList_ to refuse a path already there.
 */
#include "corelib/window/UI_SceneRegisterData.h"

#include <algorithm>

#include "corelib/window/RegisterAssetLoader.h"
#include "engine/core/Log.h"

namespace qb {

std::shared_ptr<UI_SceneRegisterData> UI_SceneRegisterData::getData() {
  return RegisterAssetLoader::Load<UI_SceneRegisterData>();
}

void UI_SceneRegisterData::AddNewSceneRegisterAtomData(const std::string& scenePath) {
  if (IsSceneRegisted(scenePath)) {
    engine::Log::Error("已注册场景");
    return;
  }
  // Builds the atom in place from the path, so a new scene starts with no layers.
  dataList_.emplace_back(scenePath);
}

bool UI_SceneRegisterData::IsSceneRegisted(const std::string& scenePath) const {
  return std::any_of(dataList_.begin(), dataList_.end(), [&](const Atom& a) { return a.scenePath_ == scenePath; });
}

}  // namespace qb
