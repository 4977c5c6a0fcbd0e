/*
 * Holds a cover's property and stage on a node of its own and starts that node's death when the
 * stage is set to 0 or less.
 */
#include "play/standin/HeadlessCover.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"

namespace qb {

HeadlessCover* HeadlessCover::Create(Property property, int32_t branch) {
  auto* cover = engine::GameObject::Create(fmt::format("Cover {}", static_cast<int32_t>(property)))->AddComponent<HeadlessCover>();
  cover->property_ = property;
  cover->branch_ = branch;
  return cover;
}

bool HeadlessCover::HasKind(Property p) {
  int32_t index = static_cast<int32_t>(p);
  return index >= 1 && index <= 29 && p != Property::eIronLockOld && p != Property::eChameleon && p != Property::eMask &&
         p != Property::eBombEnergy && p != Property::eUFOSite;
}

void HeadlessCover::SetBranch(int32_t branch) {
  branch_ = branch;
  // The IsDied check keeps a second stage of 0 from starting the death again.
  if (branch <= 0 && !IsDied()) Die();
}

}  // namespace qb
