/*
 * Copies a tutorial by calling each step's virtual Clone, so the copy shares no step object with
 * the source, and looks up steps by index. A step returned by index stays owned by the tutorial.
 */
#include "corelib/tutor/UI_TutorAtomData.h"

namespace qb {

std::unique_ptr<UI_TutorAtomData> UI_TutorAtomData::Clone(const std::string& name, const std::string& des) const {
  auto copy = std::make_unique<UI_TutorAtomData>(name, des);
  for (const auto& step : dataList_) copy->dataList_.push_back(step->Clone());
  return copy;
}

UI_TutorAtomBaseData* UI_TutorAtomData::GetDataByIndex(int index) const {
  if (index < 0 || index >= GetDataCount()) return nullptr;
  return dataList_[static_cast<size_t>(index)].get();
}

}  // namespace qb
