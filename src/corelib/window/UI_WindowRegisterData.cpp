/*
 * Finds window records by name with a linear scan of one list, and appends a record only when its
 * name is not there yet.
 */
#include "corelib/window/UI_WindowRegisterData.h"

#include <algorithm>

#include "corelib/window/RegisterAssetLoader.h"

namespace qb {

std::shared_ptr<UI_WindowRegisterData> UI_WindowRegisterData::getData() {
  return RegisterAssetLoader::Load<UI_WindowRegisterData>();
}

void UI_WindowRegisterData::AddNewAtomData(const std::string& name, const std::string& description,
                                           std::shared_ptr<engine::Prefab> windowTemplate) {
  // A duplicate name is dropped silently, so the first record keeps its description and template.
  if (!IsDataRegisted(name)) dataList_.emplace_back(name, description, std::move(windowTemplate));
}

bool UI_WindowRegisterData::IsDataRegisted(const std::string& name) const {
  return std::any_of(dataList_.begin(), dataList_.end(), [&](const Atom& a) { return a.registName_ == name; });
}

// The pointer aims into dataList_, so an append that reallocates the vector invalidates it.
UI_WindowRegisterAtomData* UI_WindowRegisterData::getWindowRegisterAtomData(const std::string& name) {
  for (Atom& atom : dataList_)
    if (atom.registName_ == name) return &atom;
  return nullptr;
}

}  // namespace qb
