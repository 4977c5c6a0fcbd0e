#pragma once
#include "engine/core/Component.h"

namespace qb {

// Put on a refresh-event subscriber that has no UI_Base, so that its destruction unsubscribes it.
class UI_AutoUnregisterRefreshEvent : public engine::Component {
 protected:
  void OnDestroy() override;
};

}  // namespace qb
