#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "corelib/tutor/UI_TutorAtomData.h"

namespace qb {

// Every tutorial of the game, from "ZelCoreExData/UI_TutorData" among the resources:
// {"dataList_": [{"Name", "Description", "dataList_": [{"$type": "UI_TutorStart", ...}, ...]}]}.
class UI_TutorData {
 public:
  // Null when the document is missing or malformed (logged).
  static std::unique_ptr<UI_TutorData> GetData();
  static std::unique_ptr<UI_TutorData> FromJson(const nlohmann::json& document);
  // Rebuilds the name map from the list, in list order.
  void Init();
  void ClearData() { dataDic_.clear(); }
  bool IsDataNameExist(const std::string& name) const { return dataDic_.contains(name); }
  UI_TutorAtomData* GetTutorAtomData(const std::string& name) const;
  // Editing operations for tools.
  bool AddTutorAtomData(const std::string& name, const std::string& des);
  bool DeleteTutorData(const std::string& name);
  void RenameTutorAtomData(const std::string& srcName, const std::string& newName, const std::string& des);
  void CloneAndAddTutorAtomDataByName(const std::string& srcName, const std::string& desName, const std::string& des);

  std::vector<std::unique_ptr<UI_TutorAtomData>> dataList_;

 private:
  std::map<std::string, UI_TutorAtomData*, std::less<>> dataDic_;
};

}  // namespace qb
