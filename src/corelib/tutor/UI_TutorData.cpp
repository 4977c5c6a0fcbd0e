/*
 * Loads the tutorials and lets them be found, added, deleted, renamed and cloned by name.
 * dataList_ owns the tutorials in document order, while dataDic_ only points into it by name. Each
 * change has to keep both in step, and Init rebuilds the dictionary from the list.
 */
#include "corelib/tutor/UI_TutorData.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/DocumentReader.h"
#include "engine/io/Resources.h"

namespace qb {

std::unique_ptr<UI_TutorData> UI_TutorData::GetData() {
  auto document = engine::Resources::LoadJson("ZelCoreExData/UI_TutorData");
  return document ? FromJson(*document) : nullptr;
}

std::unique_ptr<UI_TutorData> UI_TutorData::FromJson(const nlohmann::json& document) {
  try {
    auto data = std::make_unique<UI_TutorData>();
    const auto& rows = document.at("dataList_");
    for (size_t i = 0; i < rows.size(); ++i) {
      const auto& row = rows[i];
      // "Name" is required, as it is the lookup key: without it at() throws and the whole document
      // is rejected. The description may be missing.
      auto tutor = std::make_unique<UI_TutorAtomData>(row.at("Name").get<std::string>(), row.value("Description", std::string()));
      tutor->dataList_ = UI_TutorAtomBaseData::Kinds().ReadList(row, "dataList_", engine::DocumentReader::At("UI_TutorData.dataList_", i));
      data->dataList_.push_back(std::move(tutor));
    }
    // Run after the last row, since it indexes what the list holds at that moment.
    data->Init();
    return data;
  } catch (const nlohmann::json::exception& error) {
    engine::Log::Error("UI_TutorData is malformed: {}", error.what());
  } catch (const engine::DocumentReader::DocumentError& error) {
    engine::Log::Error("UI_TutorData is malformed: {}", error.what());
  }
  return nullptr;
}

void UI_TutorData::Init() {
  dataDic_.clear();
  // If two rows share a name, the later one is the one found.
  for (const auto& tutor : dataList_) dataDic_[tutor->Name] = tutor.get();
}

UI_TutorAtomData* UI_TutorData::GetTutorAtomData(const std::string& name) const {
  auto it = dataDic_.find(name);
  return it == dataDic_.end() ? nullptr : it->second;
}

bool UI_TutorData::AddTutorAtomData(const std::string& name, const std::string& des) {
  if (IsDataNameExist(name)) return false;
  dataList_.push_back(std::make_unique<UI_TutorAtomData>(name, des));
  // The pointer outlives growth of the list: the vector moves its unique_ptrs, not the tutorials
  // they own.
  dataDic_[name] = dataList_.back().get();
  return true;
}

bool UI_TutorData::DeleteTutorData(const std::string& name) {
  if (!IsDataNameExist(name)) return false;
  dataDic_.erase(name);
  auto it = std::find_if(dataList_.begin(), dataList_.end(), [&](const auto& t) { return t->Name == name; });
  // This destroys the tutorial, so a pointer obtained earlier from GetTutorAtomData must not be
  // used afterwards.
  if (it != dataList_.end()) dataList_.erase(it);
  return true;
}

void UI_TutorData::RenameTutorAtomData(const std::string& srcName, const std::string& newName, const std::string& des) {
  UI_TutorAtomData* tutor = GetTutorAtomData(srcName);
  if (!tutor) return;
  tutor->Name = newName;
  tutor->Description = des;
  // The old key goes before the new one is set. When only the description changes and both names
  // are equal, the reverse order would remove the entry just written.
  dataDic_.erase(srcName);
  dataDic_[newName] = tutor;
}

void UI_TutorData::CloneAndAddTutorAtomDataByName(const std::string& srcName, const std::string& desName, const std::string& des) {
  UI_TutorAtomData* source = GetTutorAtomData(srcName);
  // An unknown source name adds nothing, and the caller is not told.
  if (!source) return;
  dataList_.push_back(source->Clone(desName, des));
  dataDic_[desName] = dataList_.back().get();
}

}  // namespace qb
