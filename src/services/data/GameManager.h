#pragma once
#include <memory>

#include "engine/core/Routine.h"
#include "foundation/Singleton.h"
#include "services/data/CardGroupConfig.h"
#include "services/data/GlobalGameConfig.h"
#include "services/data/ItemsConfig.h"

namespace qb {

// Loads and keeps the game's three configuration assets, which the loading scene asks for one
// after another once its init steps are done. Each stays none until loaded, and after a failed
// load (which the asset loader logs).
class GameManager : public Singleton<GameManager> {
 public:
  static constexpr const char* kGlobalConfigAddress = "GlobalGameConfig";
  static constexpr const char* kItemsConfigAddress = "ItemsConfig";
  static constexpr const char* kCardGroupConfigAddress = "CardGroupConfig";

  // Routines for the caller to run; each ends once its asset is loaded (or has failed).
  engine::Routine LoadGlobalConfig();
  engine::Routine LoadItemsConfig();
  engine::Routine LoadCardGroupConfig();

  const std::shared_ptr<GlobalGameConfig>& GlobalConfig() const { return _globalConfig; }
  const std::shared_ptr<qb::CardGroupConfig>& CardGroupConfig() const { return _cardGroupConfig; }
  const std::shared_ptr<qb::ItemsConfig>& ItemsConfig() const { return _itemsConfig; }

 private:
  template <class T>
  static engine::Routine LoadInto(const char* address, std::shared_ptr<T>& field);

  std::shared_ptr<GlobalGameConfig> _globalConfig;
  std::shared_ptr<qb::CardGroupConfig> _cardGroupConfig;
  std::shared_ptr<qb::ItemsConfig> _itemsConfig;
};

}  // namespace qb
