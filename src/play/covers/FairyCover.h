#pragma once
#include "play/piece/Cover.h"

namespace qb {

class CCParticle;

// A fairy on the ball that flies off leaving a trail of powder.
class FairyCover : public Cover {
 public:
  static constexpr float kTrailLinger = 0.5f;
  static constexpr float kTrailFade = 0.1f;
  static constexpr int32_t kDeathOrder = 100;

  // Starts at a random point of its flutter, so that fairies do not flutter in step.
  bool Init() override;
  // Flies up above the board; the callback gets 0 when the show ends and the trail starts.
  void Active(const Argument& argument) override;
  using Cover::Active;
  void SetBranch(const Argument& argument) override { EndsAt(argument); }
  using Cover::SetBranch;
  // The trail lingers half a second on the board, then fades.
  void Die(const Argument& argument) override;
  using Cover::Die;
  CCParticle* Trail() const { return trail.Get(); }

 private:
  void StartTrail();

  engine::Handle<CCParticle> trail;
};

}  // namespace qb
