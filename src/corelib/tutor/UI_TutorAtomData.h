#pragma once
#include <memory>
#include <string>
#include <vector>

#include "corelib/tutor/UI_TutorAtomBaseData.h"

namespace qb {

// One tutorial: its name (the key the game runs it by) and its ordered steps.
class UI_TutorAtomData {
 public:
  UI_TutorAtomData(std::string name, std::string des) : Name(std::move(name)), Description(std::move(des)) {}

  // A copy under another name whose steps are the Clones of these.
  std::unique_ptr<UI_TutorAtomData> Clone(const std::string& name, const std::string& des) const;
  int GetDataCount() const { return static_cast<int>(dataList_.size()); }
  // Null below 0 or past the last step.
  UI_TutorAtomBaseData* GetDataByIndex(int index) const;

  std::string Name;
  std::string Description;
  std::vector<std::unique_ptr<UI_TutorAtomBaseData>> dataList_;
};

}  // namespace qb
