#pragma once
#include "play/piece/Cover.h"

namespace qb {

// A block that stops the shots meeting the ball. Its own look joins the cover kinds' art.
class BlockCover : public Cover {
 public:
  bool Init() override {
    GetConfig().zorder = kLayer1;
    return Cover::Init();
  }
};

}  // namespace qb
