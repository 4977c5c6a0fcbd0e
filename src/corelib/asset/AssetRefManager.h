#pragma once
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Routine.h"
#include "engine/io/AssetCatalog.h"
#include "engine/io/AssetReference.h"
#include "engine/io/DataAsset.h"
#include "foundation/Dictionary.h"
#include "foundation/Singleton.h"

namespace qb {

// A game record read from a catalogue data asset (a configuration asset): T::FromDataAsset
// gives it, or nullptr (logged) when the document does not fit.
template <class T>
concept DataRecord = requires(const engine::DataAsset& asset) {
  { T::FromDataAsset(asset) } -> std::convertible_to<std::shared_ptr<T>>;
};

// Loads catalogue assets by address or by asset reference (whose key is its GUID) with one load
// handle and one reference count per key, and releases the handle when the count falls to zero.
// T is the asset's type: an engine asset (engine::Prefab for a template, Sprite, AudioClip,
// Material, DataAsset) or a DataRecord read from a data asset once per key. Data assets are
// counted per load. Templates are counted per live instance: the loaded template carries an
// AssetRefAutoRelease with its key, so every instance adds a reference while it lives. Loads of
// one key that overlap share the first one's handle.
class AssetRefManager : public Singleton<AssetRefManager> {
 public:
  template <class T>
  using Callback = std::function<void(std::shared_ptr<T>)>;

  // Synchronous: the asset, or nullptr on failure (logged).
  template <class T>
  std::shared_ptr<T> LoadAsset(const std::string& key) {
    return Load<T>(key, false);
  }
  template <class T>
  std::shared_ptr<T> LoadAsset(const engine::AssetReference& assetRef) {
    return Load<T>(assetRef.guid, true);
  }
  // A routine for the caller to run: loads and calls back with the asset, or with nullptr on
  // failure; a cached key calls back before the routine first waits. The callback may be empty.
  template <class T>
  engine::Routine LoadAssetAsync(std::string key, Callback<T> loadResultCallBack) {
    return LoadRoutine<T>(std::move(key), false, std::move(loadResultCallBack));
  }
  template <class T>
  engine::Routine LoadAssetAsync(engine::AssetReference assetRef, Callback<T> loadResultCallBack) {
    return LoadRoutine<T>(std::move(assetRef.guid), true, std::move(loadResultCallBack));
  }

  // The template loaded, then instantiated once; nullptr when the load failed.
  engine::GameObject* InstantiateSceneObject(const std::string& key);
  engine::GameObject* InstantiateSceneObject(const engine::AssetReference& assetRef);
  engine::Routine InstantiateSceneObjectAsync(std::string key,
                                              std::function<void(engine::GameObject*)> loadResultCallBack);
  engine::Routine InstantiateSceneObjectAsync(engine::AssetReference assetRef,
                                              std::function<void(engine::GameObject*)> loadResultCallBack);

  // Gives back one reference of the key; true only when that released its handle.
  bool Release(const std::string& key);
  // The same for a loaded asset (not an instance made from it); false for anything else.
  template <class T>
  bool Release(const std::shared_ptr<T>& asset) {
    return ReleaseAsset(asset.get());
  }
  // Adds to the count of a key that has one; nothing otherwise.
  void IncreaseRefCountByKey(const std::string& key, int val);
  // 0 for a key without a count.
  int GetRefCountByKey(const std::string& key) const;

  static constexpr const char* kAutoReleaseType = "AssetRefAutoRelease";

 private:
  // How a failed load is logged: a format of the key and the status name, at a level.
  struct FailureLine {
    const char* format;
    engine::LogLevel level;
  };
  static constexpr FailureLine kLoadFailed{"AssetRefManager LoadAsset Falied: {} {}", engine::LogLevel::Error};
  static constexpr FailureLine kAsyncByReferenceFailed{"AssetRefManager LoadAssetAsync Falied: {} {}",
                                                       engine::LogLevel::Error};
  static constexpr FailureLine kAsyncByAddressFailed{
      "<color=#ff0000>AssetRefManager LoadAssetAsync Falied: {} {}</color>", engine::LogLevel::Info};

  struct Entry {
    std::shared_ptr<engine::AssetLoadHandle> handle;
    // The DataRecord read from the handle's data asset, once.
    std::shared_ptr<void> record{};
    const std::type_info* recordType = nullptr;
  };

  template <class T>
  static constexpr bool IsTemplate() {
    return std::is_same_v<T, engine::Prefab>;
  }

  template <class T>
  std::shared_ptr<T> Load(const std::string& key, bool byGuid) {
    if (Entry* cached = Cached(key, IsTemplate<T>())) return ResultAs<T>(*cached);
    auto handle = StartLoad(key, byGuid, false);
    return Finish<T>(key, handle, kLoadFailed);
  }

  template <class T>
  engine::Routine LoadRoutine(std::string key, bool byGuid, Callback<T> callback) {
    if (Entry* cached = Cached(key, IsTemplate<T>())) {
      if (callback) callback(ResultAs<T>(*cached));
      co_return;
    }
    auto handle = StartLoad(key, byGuid, true);
    co_await engine::Wait::Done(handle);
    // An overlapping load of the key may have stored the shared handle meanwhile.
    std::shared_ptr<T> result;
    if (Entry* cached = Cached(key, IsTemplate<T>()))
      result = ResultAs<T>(*cached);
    else
      result = Finish<T>(key, handle, byGuid ? kAsyncByReferenceFailed : kAsyncByAddressFailed);
    if (callback) callback(std::move(result));
  }

  // A completed handle: stored under the key on success (reading the record of a DataRecord),
  // released and logged on failure.
  template <class T>
  std::shared_ptr<T> Finish(const std::string& key, const std::shared_ptr<engine::AssetLoadHandle>& handle,
                            const FailureLine& failure) {
    EndLoading(key);
    if (!Succeeded(*handle)) {
      Fail(key, *handle, failure, handle->StatusName());
      return nullptr;
    }
    std::shared_ptr<void> record{};
    if constexpr (DataRecord<T>) {
      auto data = handle->Result<engine::DataAsset>();
      record = data ? T::FromDataAsset(*data) : nullptr;
      // A data asset that is no such record counts as a failed load.
      if (!record) {
        Fail(key, *handle, failure, "Failed");
        return nullptr;
      }
    }
    Entry& entry = Store(key, handle, IsTemplate<T>());
    if (record) Remember(entry, std::move(record), typeid(T), key);
    return ResultAs<T>(entry);
  }

  template <class T>
  static std::shared_ptr<T> ResultAs(const Entry& entry) {
    if constexpr (DataRecord<T>)
      return entry.recordType && *entry.recordType == typeid(T) ? std::static_pointer_cast<T>(entry.record) : nullptr;
    else
      return entry.handle->Result<T>();
  }

  // The stored entry of the key, counting one more reference for an asset that is no template.
  Entry* Cached(const std::string& key, bool isTemplate);
  // A new load, or the one of the key under way (waited for when synchronous).
  std::shared_ptr<engine::AssetLoadHandle> StartLoad(const std::string& key, bool byGuid, bool async);
  void EndLoading(const std::string& key) { mLoadingDic_.erase(key); }
  static bool Succeeded(const engine::AssetLoadHandle& handle);
  static void Fail(const std::string& key, engine::AssetLoadHandle& handle, const FailureLine& failure,
                   std::string_view status);
  Entry& Store(const std::string& key, const std::shared_ptr<engine::AssetLoadHandle>& handle, bool isTemplate);
  void Remember(Entry& entry, std::shared_ptr<void> record, const std::type_info& type, const std::string& key);
  bool ReleaseAsset(const void* asset);
  engine::Routine InstantiateRoutine(std::string key, bool byGuid,
                                     std::function<void(engine::GameObject*)> loadResultCallBack);

  Dictionary<std::string, Entry> mAOSaveDic;
  Dictionary<std::string, int32_t> mAORefCountDic_;
  // Loaded assets (and records read from them) by identity, to their key.
  std::unordered_map<const void*, std::string> mObjNameFinderDic_;
  // Loads under way, which later loads of the key join.
  Dictionary<std::string, std::shared_ptr<engine::AssetLoadHandle>> mLoadingDic_;
};

}  // namespace qb
