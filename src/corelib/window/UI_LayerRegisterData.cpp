/*
 * Loads the layer register and appends layers under unique names; the order of dataList_ matters,
 * because UI_Manager turns a record's position into its layer index.
 */
#include "corelib/window/UI_LayerRegisterData.h"

#include <algorithm>

#include "corelib/window/RegisterAssetLoader.h"

namespace qb {

std::shared_ptr<UI_LayerRegisterData> UI_LayerRegisterData::getData() {
  return RegisterAssetLoader::Load<UI_LayerRegisterData>();
}

void UI_LayerRegisterData::AddNewAtomData(const std::string& name, const std::string& description) {
  if (!IsDataRegisted(name)) dataList_.emplace_back(name, description);
}

// The comparison is exact, so upper and lower case differ.
bool UI_LayerRegisterData::IsDataRegisted(const std::string& name) const {
  return std::any_of(dataList_.begin(), dataList_.end(), [&](const Atom& a) { return a.registName_ == name; });
}

}  // namespace qb
