#pragma once
#include "events/SeamInstall.h"
#include "screens/seams/IScreensCardSystem.h"

namespace qb {

class CardSystem;

// The card collection as the screens ask it, answered by its model; installed while the model
// lives.
class CardScreens : public IScreensCardSystem {
 public:
  explicit CardScreens(CardSystem& model) : model_(model) {}
  bool IsCardOpen(int32_t topLevel) const override;
  bool IsTeach(int32_t topLevel) const override;
  bool IsShowRed() const override;
  std::optional<NewCardData> GetRangeCardId(CardType type) override;

 private:
  CardSystem& model_;
  SeamInstall<IScreensCardSystem> seam_{this};
};

}  // namespace qb
