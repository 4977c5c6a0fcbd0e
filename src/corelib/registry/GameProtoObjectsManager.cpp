/*
 * Reads the proto table from JSON and serves its templates, loading each on demand. A name is
 * first turned into a row index, and both kinds of request then run through the index overloads,
 * so loading and releasing each happen in one place. A loaded template is held by three containers
 * together, and release has to take it out of all of them.
 */
#include "corelib/registry/GameProtoObjectsManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/Resources.h"

namespace qb {

std::unique_ptr<GameProtoObjectDatas> GameProtoObjectDatas::getData() {
  auto document = engine::Resources::LoadJson("ZelCoreExData/GameProtoObjects");
  return document ? FromJson(*document) : nullptr;
}

// A missing row field becomes an empty string, but a missing "mDatas_" or a field of the wrong
// type throws. The whole table is then given up, not just the bad row.
std::unique_ptr<GameProtoObjectDatas> GameProtoObjectDatas::FromJson(const nlohmann::json& document) {
  try {
    auto table = std::make_unique<GameProtoObjectDatas>();
    for (const auto& row : document.at("mDatas_"))
      table->mDatas_.push_back({row.value("mName_", std::string()), row.value("mPath_", std::string()),
                                row.value("mDescription_", std::string()), row.value("mGroup_", std::string())});
    table->mGroupNames_ = document.value("mGroupNames_", std::vector<std::string>());
    return table;
  } catch (const nlohmann::json::exception& error) {
    engine::Log::Error("GameProtoObjects is malformed: {}", error.what());
    return nullptr;
  }
}

void GameProtoObjectsManager::InitWhenEngineStart() {
  if (auto* manager = GetInstance()) manager->InitWhenGameProtoObjectsRefresh();
}

void GameProtoObjectsManager::InitWhenGameProtoObjectsRefresh() { InitWithTable(GameProtoObjectDatas::getData()); }

void GameProtoObjectsManager::InitWithTable(std::unique_ptr<GameProtoObjectDatas> table) {
  mDatas = std::move(table);
  mNameToIndexDic_.clear();
  if (!mDatas) return;
  // With duplicate names the last row wins: if rows 0 and 2 share a name, the name leads to 2 and
  // row 0 can be reached by index only.
  for (size_t i = 0; i < mDatas->mDatas_.size(); ++i) mNameToIndexDic_[mDatas->mDatas_[i].mName_] = static_cast<int>(i);
}

std::shared_ptr<engine::Prefab> GameProtoObjectsManager::GetProtoObject(int index) {
  if (!mDatas || index < 0 || static_cast<size_t>(index) >= mDatas->mDatas_.size()) return nullptr;
  if (auto it = mProtoObjecIntFinder_.find(index); it != mProtoObjecIntFinder_.end()) return it->second;
  const GameProtoObjectData& row = mDatas->mDatas_[static_cast<size_t>(index)];
  auto loaded = engine::Prefab::Load(row.mPath_);
  // A failed load is not remembered, so the next request for the row tries again and logs again.
  if (!loaded) {
    engine::Log::Error("kor============ GetProtoObject Failed : [{}]", row.mName_);
    return nullptr;
  }
  mProtoObjectHashSaver_.insert(loaded);
  mProtoObjecIntFinder_[index] = loaded;
  mProtoObjectStringFinder_[row.mName_] = loaded;
  return loaded;
}

std::shared_ptr<engine::Prefab> GameProtoObjectsManager::GetProtoObject(const std::string& name) {
  auto it = mNameToIndexDic_.find(name);
  return it == mNameToIndexDic_.end() ? nullptr : GetProtoObject(it->second);
}

// Drops only the manager's own references; a template still held by a caller's shared pointer
// lives on. A row that is not loaded is left alone.
void GameProtoObjectsManager::ReleaseProtoObject(int index) {
  if (!mDatas) return;
  auto it = mProtoObjecIntFinder_.find(index);
  if (it == mProtoObjecIntFinder_.end()) return;
  mProtoObjectHashSaver_.erase(it->second);
  // Erasing ends the iterator, so the set entry is removed before this and the name below is
  // looked up by index.
  mProtoObjecIntFinder_.erase(it);
  mProtoObjectStringFinder_.erase(mDatas->mDatas_[static_cast<size_t>(index)].mName_);
}

void GameProtoObjectsManager::ReleaseProtoObject(const std::string& name) {
  auto it = mNameToIndexDic_.find(name);
  if (it != mNameToIndexDic_.end()) ReleaseProtoObject(it->second);
}

void GameProtoObjectsManager::ReleaseProtoObjectByGroup(const std::string& group, bool /*systemGC*/) {
  if (!mDatas) return;
  // Rows of the group that were never loaded cost only a lookup, since the release by index
  // returns early for them.
  for (size_t i = 0; i < mDatas->mDatas_.size(); ++i)
    if (mDatas->mDatas_[i].mGroup_ == group) ReleaseProtoObject(static_cast<int>(i));
}

}  // namespace qb
