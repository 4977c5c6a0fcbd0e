#pragma once
#include "events/ModelSeam.h"
#include "screens/seams/IScreensCardSystem.h"

namespace qb {

class CardSystem;

// The card collection as the screens ask it, answered by its model; installed while the model
// lives.
class CardScreens : public ModelSeam<IScreensCardSystem, CardSystem> {
 public:
  using ModelSeam::ModelSeam;
  bool IsCardOpen(int32_t topLevel) const override;
  bool IsTeach(int32_t topLevel) const override;
  bool IsShowRed() const override;
  std::optional<NewCardData> GetRangeCardId(CardType type) override;
};

}  // namespace qb
