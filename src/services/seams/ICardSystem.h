#pragma once

#include "services/seams/Installed.h"

namespace qb {

// The card collection as a cloud copy replaces its record.
class ICardSystem : public Installed<ICardSystem> {
 public:
  virtual ~ICardSystem() = default;
  // Takes the player record's card record as the working record.
  virtual void Load() = 0;
};

}  // namespace qb
