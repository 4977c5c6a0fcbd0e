#pragma once
#include <memory>
#include <string>
#include <vector>

#include "corelib/window/UI_LayerRegisterAtomData.h"

namespace qb {

// The layer register: the named UI layers in drawing order.
class UI_LayerRegisterData {
 public:
  using Atom = UI_LayerRegisterAtomData;
  static constexpr const char* DataFilePath = "Resources/ZelCoreEx";
  static constexpr const char* DataFileName = "UI_LayerRegisterData.asset";

  // The register at "ZelCoreEx/UI_LayerRegisterData"; nullptr when missing or malformed.
  static std::shared_ptr<UI_LayerRegisterData> getData();

  // Editing, for editor tools: appends a layer unless its name is registered.
  void AddNewAtomData(const std::string& name, const std::string& description);
  bool IsDataRegisted(const std::string& name) const;

  std::vector<UI_LayerRegisterAtomData> dataList_;
};

}  // namespace qb
