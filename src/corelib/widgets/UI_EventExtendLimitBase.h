#pragma once
#include "engine/core/Component.h"

namespace qb {

// A gate on the same object as a UI_EventExtend: while IsApply answers false, every pointer
// event of that component is ignored, callbacks included. The base lets all through.
class UI_EventExtendLimitBase : public engine::Component {
 public:
  virtual bool IsApply() { return true; }
};

}  // namespace qb
