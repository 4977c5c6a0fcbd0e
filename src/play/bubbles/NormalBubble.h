#pragma once
#include <string>

#include "play/piece/Bubble.h"

namespace qb {

// A ball of one of the six colours, or the grey stone. Its picture follows the player's
// colour-blind mode; its removal effect follows the cause.
class NormalBubble : public Bubble {
 public:
  bool Init() override;
  void OnShoot(const Argument& argument) override;
  void Die(const Argument& argument) override;
  using Bubble::Die;
  // Repaints the ball: the change animation plays over it while the new picture fades in, or
  // the picture changes at once without that art.
  void Dye(int32_t color) override;
  using Bubble::Dye;
  void SetTypeId(BallType type) override;
  // The colour's picture for the current mode; a grey stone takes one of its three at random.
  std::string GetSpriteName() const;

  void DieByMatching(const Argument& argument);
  void DieByFlame(const Argument& argument);
  void DieByLava(const Argument& argument);

 private:
  bool IsGrey() const { return GetTypeId() == BallType::eGrey; }
  // The particle on the ball's parent at its world position, on the effect layer.
  CCParticle* PlayEffectParticle(std::string_view name);
  void RemoveSprite(Config::Sprite& slot);
};

}  // namespace qb
