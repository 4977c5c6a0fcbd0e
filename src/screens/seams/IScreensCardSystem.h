#pragma once
#include <cstdint>
#include <optional>

#include "services/data/CardData.h"
#include "services/data/NewCardData.h"
#include "services/seams/Installed.h"

namespace qb {

// The card collection as the screens see it: whether it is open, its tutorial and red dot, and
// the draw that a road gift hands to the card reveal window. Installed by the live events.
class IScreensCardSystem : public Installed<IScreensCardSystem> {
 public:
  virtual ~IScreensCardSystem() = default;
  // The collection opens at a top level.
  virtual bool IsCardOpen(int32_t topLevel) const = 0;
  // Its tutorial is due at the opening level until it has run.
  virtual bool IsTeach(int32_t topLevel) const = 0;
  virtual bool IsShowRed() const = 0;
  // A card of the type, preferring unowned ones; none while the collection is closed.
  virtual std::optional<NewCardData> GetRangeCardId(CardType type) = 0;
};

}  // namespace qb
