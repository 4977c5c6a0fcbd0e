#pragma once
#include "play/piece/Cover.h"

namespace qb {

// The mark of a ball that holds fire energy; its look never changes.
class FireCover : public Cover {
 public:
  bool Init() override {
    GetConfig().sprite.name = "fire_energy";
    GetConfig().zorder = kAttachment;
    return Cover::Init();
  }
};

}  // namespace qb
