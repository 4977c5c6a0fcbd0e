#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace qb {

// Shows its linked objects whenever its own object becomes active.
class SceneObjectVisibleLink : public engine::Component {
 public:
  // Hides every linked object (bound in layouts).
  void On();

  std::vector<engine::Handle<engine::GameObject>> mLinkedObjectList_;

 protected:
  void OnEnable() override;

 private:
  void SetLinkedActive(bool active);
};

}  // namespace qb
