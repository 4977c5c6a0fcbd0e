#pragma once
#include "services/record/ItemType.h"
#include "services/seams/Installed.h"

namespace qb {

// The pop-ups the in-level HUD opens: the pause window over the running level, and the booster
// shop for a booster the player holds none of. The screens that build them install it; without
// one a tap opens nothing.
class IHudWindows : public Installed<IHudWindows> {
 public:
  virtual ~IHudWindows() = default;
  virtual void OpenPause() = 0;
  virtual void OpenItemShop(ItemType itemType) = 0;
};

}  // namespace qb
