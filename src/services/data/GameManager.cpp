/*
 * Loads each configuration asset by address into its own field, through one shared coroutine. The
 * public methods only create and return that routine.
 */
#include "services/data/GameManager.h"

#include "corelib/asset/AssetRefManager.h"

namespace qb {

template <class T>
engine::Routine GameManager::LoadInto(const char* address, std::shared_ptr<T>& field) {
  AssetRefManager* assets = AssetRefManager::GetInstance();
  if (!assets) co_return;
  // The callback holds a reference to the manager's field, so the manager must outlive the load.
  co_await assets->LoadAssetAsync<T>(address, [&field](std::shared_ptr<T> loaded) { field = std::move(loaded); });
}

engine::Routine GameManager::LoadGlobalConfig() { return LoadInto(kGlobalConfigAddress, _globalConfig); }

engine::Routine GameManager::LoadItemsConfig() { return LoadInto(kItemsConfigAddress, _itemsConfig); }

engine::Routine GameManager::LoadCardGroupConfig() { return LoadInto(kCardGroupConfigAddress, _cardGroupConfig); }

}  // namespace qb
