#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace qb {

// Destroys a set of objects when it is itself destroyed.
class ReleaseObjectsHelper : public engine::Component {
 public:
  // Adds the object once (a second add changes nothing).
  void AddReleaseObject(engine::Object* obj);

 protected:
  // Destroys every object of the set that still exists, logging each.
  void OnDestroy() override;

 private:
  std::vector<engine::Handle<engine::Object>> mWaitForRelease_;
};

}  // namespace qb
