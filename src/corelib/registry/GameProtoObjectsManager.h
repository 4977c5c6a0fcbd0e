#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Prefab.h"
#include "foundation/Singleton.h"

namespace qb {

// One row of the proto table: a template by name, its resource path and its group.
struct GameProtoObjectData {
  std::string mName_;
  std::string mPath_;
  std::string mDescription_;
  std::string mGroup_;
};

// The editor-made proto table, "ZelCoreExData/GameProtoObjects" among the resources:
// {"mDatas_": [{"mName_", "mPath_", "mDescription_", "mGroup_"}, ...], "mGroupNames_": [...]}.
struct GameProtoObjectDatas {
  static constexpr std::string_view DataFilePath = "Resources/ZelCoreExData";
  static constexpr std::string_view DataFileName = "GameProtoObjects.asset";
  // Null when the document is missing or malformed (logged).
  static std::unique_ptr<GameProtoObjectDatas> getData();
  static std::unique_ptr<GameProtoObjectDatas> FromJson(const nlohmann::json& document);

  std::vector<GameProtoObjectData> mDatas_;
  std::vector<std::string> mGroupNames_;
};

// Templates listed in the proto table, loaded on first request and kept by index and by name
// until released.
class GameProtoObjectsManager : public Singleton<GameProtoObjectsManager> {
 public:
  // Hooked to run once after the first scene has loaded.
  static void InitWhenEngineStart();
  void InitWhenGameProtoObjectsRefresh();
  // Tests and tools: the table given instead of the resources'.
  void InitWithTable(std::unique_ptr<GameProtoObjectDatas> table);

  // Null for an index outside the table, or a row whose template is missing (logged).
  std::shared_ptr<engine::Prefab> GetProtoObject(int index);
  std::shared_ptr<engine::Prefab> GetProtoObject(const std::string& name);
  bool IsProtoObjectLoaded(int index) const { return mProtoObjecIntFinder_.contains(index); }
  bool IsProtoObjectLoaded(const std::string& name) const { return mProtoObjectStringFinder_.contains(name); }
  void ReleaseProtoObject(int index);
  void ReleaseProtoObject(const std::string& name);
  // Releases every row of the group (exact match); nothing else is left to collect here.
  void ReleaseProtoObjectByGroup(const std::string& group, bool systemGC);

 private:
  std::unique_ptr<GameProtoObjectDatas> mDatas;
  std::set<std::shared_ptr<engine::Prefab>> mProtoObjectHashSaver_;
  std::map<int, std::shared_ptr<engine::Prefab>> mProtoObjecIntFinder_;
  std::map<std::string, std::shared_ptr<engine::Prefab>, std::less<>> mProtoObjectStringFinder_;
  std::map<std::string, int, std::less<>> mNameToIndexDic_;
};

}  // namespace qb
