#pragma once
#include "engine/core/Component.h"

namespace qb {

// A UI element inside a window. Its refresh-event subscriptions end with it.
class UI_Base : public engine::Component {
 protected:
  void OnDestroy() override;
};

}  // namespace qb
