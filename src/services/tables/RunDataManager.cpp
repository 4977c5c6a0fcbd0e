/*
 * Turns the JSON documents of the data folder into typed tables and keeps them in a shared list.
 * Load passes each listed path to ReadTable, which picks the class by the document's "type", names
 * the new table and lets it read its own fields. A rejected document yields null and costs only
 * its own table, so the rest still load.
 */
#include "services/tables/RunDataManager.h"

#include <functional>
#include <map>

#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "services/tables/RDChallengeData.h"
#include "services/tables/RDDailyBonusData.h"
#include "services/tables/RDDailyTaskData.h"
#include "services/tables/RDDrillData.h"
#include "services/tables/RDHelpData.h"
#include "services/tables/RDItemData.h"
#include "services/tables/RDLeaderBoardData.h"
#include "services/tables/RDLevelPropData.h"
#include "services/tables/RDShopData.h"
#include "services/tables/RDTeachData.h"
#include "services/tables/RDUnicornData.h"

namespace qb {

namespace {
using Maker = std::function<std::shared_ptr<RunDataAsset>()>;

template <class T>
std::pair<const std::string, Maker> Kind(const char* name) {
  return {name, [] { return std::make_shared<T>(); }};
}

// A new, empty table of the class a document names; none for an unknown name.
std::shared_ptr<RunDataAsset> MakeTable(const std::string& type) {
  // Built on the first call and reused. It holds makers, not tables, so two documents of one type
  // give two separate tables. A new table class needs a line here, or its documents are skipped.
  static const std::map<std::string, Maker, std::less<>> kTables{
      Kind<RDChallengeData>("RDChallengeData"),
      Kind<RDDailyBonusData>("RDDailyBonusData"),
      Kind<RDDailyTaskData>("RDDailyTaskData"),
      Kind<RDDrillData>("RDDrillData"),
      Kind<RDHelpData>("RDHelpData"),
      Kind<RDItemData>("RDItemData"),
      Kind<RDLeaderBoardData>("RDLeaderBoardData"),
      Kind<RDLevelPropData>("RDLevelPropData"),
      Kind<RDShopData>("RDShopData"),
      Kind<RDTeachData>("RDTeachData"),
      Kind<RDUnicornData>("RDUnicornData"),
  };
  auto it = kTables.find(type);
  return it == kTables.end() ? nullptr : it->second();
}

// The part after the last slash, so "RunData/RDShopData" gives "RDShopData"; a path without a
// slash is kept whole.
std::string NameOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}
}  // namespace

void RunDataManager::Load() {
  if (isLoad) return;
  for (const std::string& path : engine::Resources::List(kFolder)) {
    if (std::shared_ptr<RunDataAsset> table = ReadTable(path)) {
      // Logged before the push, since the move leaves the pointer null.
      engine::Log::Debug("---- RunDataManager : {}", table->name);
      runDataCache.push_back(std::move(table));
    }
  }
  // Set even when documents were skipped, so a later Load does not retry them.
  isLoad = true;
}

std::shared_ptr<RunDataAsset> RunDataManager::ReadTable(const std::string& path) {
  // A document that does not parse is logged by the loader.
  std::optional<nlohmann::json> document = engine::Resources::LoadJson(path);
  if (!document) {
    engine::Log::Error("RunDataManager : {} is skipped: it is not a JSON document", path);
    return nullptr;
  }
  // A document that is not an object takes end() here, so it is rejected below just like one whose
  // type is missing, not a string or unknown.
  auto type = document->is_object() ? document->find("type") : document->end();
  std::string kind = type != document->end() && type->is_string() ? type->get<std::string>() : "";
  std::shared_ptr<RunDataAsset> table = MakeTable(kind);
  if (!table) {
    engine::Log::Error("RunDataManager : {} is skipped: \"type\" names no data table (\"{}\")", path, kind);
    return nullptr;
  }
  // The name must be set before Read, which hands it to the field reader.
  table->name = NameOf(path);
  try {
    table->Read(*document);
  } catch (const engine::DocumentReader::DocumentError& error) {
    // The table may be partly filled by now; returning null drops it whole.
    engine::Log::Error("RunDataManager : {} is skipped: {}", path, error.what());
    return nullptr;
  }
  return table;
}

}  // namespace qb
