#pragma once
#include <memory>
#include <string>
#include <vector>

#include "corelib/window/UI_SceneRegisterAtomData.h"

namespace qb {

// The scene register: the windows each scene opens when it loads.
class UI_SceneRegisterData {
 public:
  using Atom = UI_SceneRegisterAtomData;
  static constexpr const char* DataFilePath = "Resources/ZelCoreExData";
  static constexpr const char* DataFileName = "UI_SceneRegisterData.asset";

  // The register at "ZelCoreExData/UI_SceneRegisterData"; nullptr when missing or malformed.
  static std::shared_ptr<UI_SceneRegisterData> getData();

  // Editing, for editor tools. A path registered already is logged as an error and not added.
  void AddNewSceneRegisterAtomData(const std::string& scenePath);
  bool IsSceneRegisted(const std::string& scenePath) const;

  std::vector<UI_SceneRegisterAtomData> dataList_;
};

}  // namespace qb
