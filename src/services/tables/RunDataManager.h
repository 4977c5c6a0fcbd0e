#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Singleton.h"
#include "services/tables/RunDataAsset.h"

namespace qb {

// The editor-made data tables: every document of the resources folder "RunData", loaded once
// (at the loading scene's step 15) and handed out by table class.
class RunDataManager : public Singleton<RunDataManager> {
 public:
  static constexpr std::string_view kFolder = "RunData";

  // Once: reads every document of the folder in listing order and keeps each table, logging
  // its name. A document that does not parse, names no known table or holds a field of the
  // wrong kind is logged and skipped.
  void Load();

  // The first kept table of class T, or none.
  template <class T>
  std::shared_ptr<T> GetRunDataAsset() const {
    for (const auto& asset : runDataCache)
      if (auto table = std::dynamic_pointer_cast<T>(asset)) return table;
    return nullptr;
  }

  std::vector<std::shared_ptr<RunDataAsset>> runDataCache;
  bool isLoad = false;

 private:
  static std::shared_ptr<RunDataAsset> ReadTable(const std::string& path);
};

}  // namespace qb
