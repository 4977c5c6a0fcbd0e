/*
 * Collects handles to objects and destroys them together with the component.
 */
#include "corelib/asset/ReleaseObjectsHelper.h"

#include <algorithm>
#include <string>

#include "corelib/ext/SceneObjectExtension.h"
#include "engine/core/Log.h"

namespace qb {

void ReleaseObjectsHelper::AddReleaseObject(engine::Object* obj) {
  if (!obj || std::find(mWaitForRelease_.begin(), mWaitForRelease_.end(), obj) != mWaitForRelease_.end()) return;
  mWaitForRelease_.emplace_back(obj);
}

void ReleaseObjectsHelper::OnDestroy() {
  // The set holds handles rather than pointers, so an object that was destroyed earlier gives null
  // here and is passed over.
  for (const auto& handle : mWaitForRelease_)
    if (engine::Object* object = handle.Get()) {
      engine::Log::Info("<color=#00ff00>Will Release {}</color>", SceneObjectExtension::NameOf(object));
      engine::Destroy(object);
    }
  mWaitForRelease_.clear();
}

}  // namespace qb
