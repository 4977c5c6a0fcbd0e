#pragma once
#include "play/piece/Cover.h"

namespace qb {

// A chain round the ball that loses a link with each hit, animated by its own skeleton when
// that art exists.
class LockCover : public Cover {
 public:
  bool Init() override;
  void SetBranch(const Argument& argument) override;
  using Cover::SetBranch;
  void Die(const Argument& argument) override;
  using Cover::Die;
  // The stand and die animations of the current stage.
  void UpdateMarrow();

 private:
  bool Skeletal() const { return GetConfig().marrow.name == kChain; }
  // The crack of the lost stage as an effect above the board; the stand-in burst without it.
  void PlayCrack(const Argument& argument, Callback done);
  static constexpr const char* kChain = "ball_chain";
};

}  // namespace qb
