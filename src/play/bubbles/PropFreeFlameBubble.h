#pragma once
#include "play/piece/Bubble.h"

namespace qb {

class CCParticle;

// The free fire ball: a rocket that trails smoke as it flies.
class PropFreeFlameBubble : public Bubble {
 public:
  static constexpr float kTailLinger = 0.5f;

  bool Init() override;
  void Show(const Argument& argument) override;
  using Bubble::Show;
  void OnShoot(const Argument& argument) override;
  // The smoke lingers half a second on the play layer, unless a black hole takes the rocket
  // (the smoke goes with it then).
  void Die(const Argument& argument) override;
  using Bubble::Die;
  CCParticle* Tail() const { return tail.Get(); }

 private:
  engine::Handle<CCParticle> tail;
};

}  // namespace qb
