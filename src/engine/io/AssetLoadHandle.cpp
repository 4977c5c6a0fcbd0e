/*
 * Carries out one asset load lazily and remembers its outcome. The status, error and result
 * getters first call Finish, which does nothing until IsDone allows it, then loads by kind and
 * ends in Succeed or Fail. The outcome fields are mutable because this happens inside const
 * getters. The load itself runs synchronously in whichever call first finds the handle done.
 */
#include "engine/io/AssetLoadHandle.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/Prefab.h"
#include "engine/core/Time.h"
#include "engine/io/DataAsset.h"
#include "engine/io/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteAtlas.h"

namespace engine {

namespace {
// The last name of a resource path: "Config/GlobalGameConfig" -> "GlobalGameConfig".
std::string LastName(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}
}  // namespace

// The error text must be stored before Finish runs, because a synchronous handle without a request
// fails right here and reads it.
AssetLoadHandle::AssetLoadHandle(std::string key, std::shared_ptr<const Request> request, std::string error, bool async)
    : key_(std::move(key)), request_(std::move(request)), frame_(Time::frameCount()), waited_(!async) {
  error_ = std::move(error);
  Finish();
}

// A handle asked for in frame 10 is done once the frame count reads 11, unless it was waited for
// or no engine exists.
bool AssetLoadHandle::IsDone() const { return waited_ || !Engine::Instance() || Time::frameCount() > frame_; }

void AssetLoadHandle::WaitForCompletion() {
  waited_ = true;
  Finish();
}

AssetLoadStatus AssetLoadHandle::Status() const {
  Finish();
  return status_;
}

std::string_view AssetLoadHandle::StatusName() const {
  switch (Status()) {
    case AssetLoadStatus::Succeeded:
      return "Succeeded";
    case AssetLoadStatus::Failed:
      return "Failed";
    case AssetLoadStatus::None:
      break;
  }
  return "None";
}

// The text for an unknown key is held from construction but stays hidden until the status is
// Failed.
const std::string& AssetLoadHandle::Error() const {
  Finish();
  static const std::string none;
  return status_ == AssetLoadStatus::Failed ? error_ : none;
}

const void* AssetLoadHandle::ResultAddress() const {
  Finish();
  return result_.get();
}

// Releasing before the load has run cancels it, as Finish then returns early and the status stays
// None. After a success the status remains Succeeded.
void AssetLoadHandle::Release() {
  released_ = true;
  result_.reset();
  type_ = nullptr;
}

// Records the exact type beside the untyped pointer. Result compares against it before casting, so
// asking for a base class of T gives none.
template <typename T>
void AssetLoadHandle::Succeed(std::shared_ptr<T> result) const {
  status_ = AssetLoadStatus::Succeeded;
  type_ = &typeid(T);
  result_ = std::move(result);
}

void AssetLoadHandle::Finish() const {
  if (finished_ || released_ || !IsDone()) return;
  // Set before loading, so a failed load is not tried again by the next getter.
  finished_ = true;
  if (!request_) return Fail(error_);
  const std::string& path = request_->path;
  switch (request_->kind) {
    case AssetKind::Data:
      if (auto document = Resources::LoadJson(path)) return Succeed(std::make_shared<DataAsset>(LastName(path), *document));
      // Loading gives nothing in both cases, so Exists is asked to tell a malformed document from
      // an absent one.
      return Fail(Resources::Exists(path) ? "\"" + path + "\" is not valid JSON" : "\"" + path + "\" was not found");
    case AssetKind::Template:
      // A copy of its own: the caller may add components to it without touching other users.
      if (auto loaded = Prefab::Load(path)) return Succeed(std::make_shared<Prefab>(loaded->document()));
      return Fail("template \"" + path + "\" was not found");
    case AssetKind::Sprite:
      if (auto sprite = SpriteAtlas::Find(path, request_->sprite)) return Succeed(sprite);
      return Fail("sprite \"" + request_->sprite + "\" of atlas \"" + path + "\" was not found");
    case AssetKind::Audio:
      if (auto clip = AudioClip::Load(path)) return Succeed(clip);
      return Fail("sound \"" + path + "\" was not found");
    case AssetKind::Material:
      return Succeed(Material::Shared(path));
  }
}

void AssetLoadHandle::Fail(std::string error) const {
  status_ = AssetLoadStatus::Failed;
  error_ = std::move(error);
}

}  // namespace engine
