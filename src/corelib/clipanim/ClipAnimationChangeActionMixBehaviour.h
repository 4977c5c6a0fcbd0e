#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/timeline/PlayableBehaviour.h"

namespace qb {

class ClipAnimation;

// The mixer of a play-action track: each evaluated frame, the last clip at full weight decides
// the bound player's frame through its override (none while clips blend or outside them, so the
// player runs its own action then).
class ClipAnimationChangeActionMixBehaviour : public engine::PlayableBehaviour {
 public:
  void ProcessFrame(engine::Playable& node, const engine::FrameData& info, engine::Object* playerData) override;
  void PreviewEditModePose(engine::Playable& node, ClipAnimation* clipAnimationComponent);

  int TimeLineFpsRate_ = 0;
  double TotalDuration_ = 0;
  engine::Handle<ClipAnimation> ClipAnimation_;
  std::vector<float> ClipStartEndTimeList_;  // start and end of each clip, in clip order
};

}  // namespace qb
