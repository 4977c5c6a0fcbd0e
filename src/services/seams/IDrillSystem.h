#pragma once

#include "services/seams/Installed.h"

namespace qb {

// The drilling event as a cloud copy resets it.
class IDrillSystem : public Installed<IDrillSystem> {
 public:
  virtual ~IDrillSystem() = default;
  // Recomputes the next chest row and rebuilds the brick layout of its record.
  virtual void ResetLayoutData() = 0;
};

}  // namespace qb
