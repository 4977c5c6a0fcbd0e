#pragma once
#include <string>

#include "screens/offers/GiftOfferWindow.h"

namespace qb {

// The super-pack offer of the home page; inert unless "pack_show" pushes the super pack. It
// stays open after a purchase until the player closes it.
class UIFormSpecialGift : public GiftOfferWindow {
 public:
  std::string GetWindowName() const override { return "UIFormSpecialGift"; }

 protected:
  void Init() override;
};

}  // namespace qb
