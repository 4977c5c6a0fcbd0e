#pragma once
#include "engine/core/Component.h"

namespace engine {

// The banner advertisement in a window: a strip at one of the SDK's nine banner positions
// (1 left top ... 4 middle bottom ... 9 right middle); it takes the touches it covers.
class BannerStandIn : public Component {
 public:
  static BannerStandIn* Show(int position);
  int position() const { return position_; }
  void Close();

 private:
  int position_ = 0;
};

}  // namespace engine
