#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

namespace engine {

// The kinds of asset the catalogue loads, each with its result type.
enum class AssetKind {
  Data,      // DataAsset: a JSON document
  Template,  // Prefab: an object template, this handle's own copy
  Sprite,    // Sprite, from an atlas
  Audio,     // AudioClip
  Material,  // Material, the shared one of that name
};

enum class AssetLoadStatus { None, Succeeded, Failed };

// One load of a catalogue asset (AssetCatalog). An asynchronous load is done from the frame after
// it was asked for (at once without a running engine), so a routine awaits it with
// `co_await Wait::Done(handle)`; a synchronous one is done on return. Until done the status is
// None and there is no result. Release lets go of the result; the handle is then no longer valid.
class AssetLoadHandle {
 public:
  // Made by the catalogue: the key asked by (an address or a GUID), and what loads it (none for
  // a key the catalogue does not have: the load fails with error).
  struct Request {
    AssetKind kind = AssetKind::Data;
    std::string path;
    std::string sprite;
  };
  AssetLoadHandle(std::string key, std::shared_ptr<const Request> request, std::string error, bool async);

  const std::string& key() const { return key_; }
  bool IsDone() const;
  // Finishes the load now (a synchronous wait).
  void WaitForCompletion();
  AssetLoadStatus Status() const;
  // "None", "Succeeded" or "Failed".
  std::string_view StatusName() const;
  // Why the load failed; empty otherwise.
  const std::string& Error() const;
  // The kind of the asset the key names (Data for an unknown key).
  AssetKind Kind() const { return request_ ? request_->kind : AssetKind::Data; }
  // The loaded asset as T; none before success, after Release, or when it is no T.
  template <typename T>
  std::shared_ptr<T> Result() const {
    Finish();
    return type_ && *type_ == typeid(T) ? std::static_pointer_cast<T>(result_) : nullptr;
  }
  // The loaded asset's identity, whatever its type; none as above.
  const void* ResultAddress() const;
  bool IsValid() const { return !released_; }
  void Release();

 private:
  // Loads the asset once the handle is done, the first time anything is asked of it.
  void Finish() const;
  template <typename T>
  void Succeed(std::shared_ptr<T> result) const;
  void Fail(std::string error) const;

  std::string key_;
  std::shared_ptr<const Request> request_;
  uint64_t frame_;  // the frame it was asked in
  bool waited_;     // synchronous, or waited for
  bool released_ = false;
  mutable bool finished_ = false;
  mutable AssetLoadStatus status_ = AssetLoadStatus::None;
  mutable std::string error_;
  mutable std::shared_ptr<void> result_;
  mutable const std::type_info* type_ = nullptr;
};

}  // namespace engine
