#pragma once
#include "engine/anim/ClipPlayer.h"

namespace engine {

// A clip player whose default clip plays from the start of its object's life, at a speed that
// can be changed while it plays; speed 0 stops it where it is.
//
//   auto* animator = label->GetComponent<Animator>();
//   animator->SetSpeed(0);
class Animator : public ClipPlayer {
 public:
  float speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }

  // Fields of ClipPlayer, and "speed".
  void Deserialize(const Fields& fields) override;
};

}  // namespace engine
