#pragma once
#include <string>

#include "screens/offers/GiftOfferWindow.h"

namespace qb {

// The offer of whichever pack "pack_show" pushes: the super pack, or the ad-removal pack, in
// which case the window closes itself once ads are removed.
class UIFormNoAdsGift : public GiftOfferWindow {
 public:
  std::string GetWindowName() const override { return "UIFormNoAdsGift"; }

 protected:
  void Init() override;
};

}  // namespace qb
