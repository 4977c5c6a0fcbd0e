#pragma once
#include <memory>
#include <string>
#include <vector>

#include "corelib/window/UI_WindowRegisterAtomData.h"

namespace qb {

// The window register: every window that may be created by name.
class UI_WindowRegisterData {
 public:
  using Atom = UI_WindowRegisterAtomData;
  static constexpr const char* DataFilePath = "Resources/ZelCoreExData";
  static constexpr const char* DataFileName = "UI_WindowRegisterData.asset";

  // The register at "ZelCoreExData/UI_WindowRegisterData"; nullptr when missing or malformed.
  static std::shared_ptr<UI_WindowRegisterData> getData();

  // Editing, for editor tools: appends a window unless its name is registered.
  void AddNewAtomData(const std::string& name, const std::string& description,
                      std::shared_ptr<engine::Prefab> windowTemplate);
  bool IsDataRegisted(const std::string& name) const;
  // The first record of that name, or nullptr.
  UI_WindowRegisterAtomData* getWindowRegisterAtomData(const std::string& name);

  std::vector<UI_WindowRegisterAtomData> dataList_;
};

}  // namespace qb
