#pragma once
#include <vector>

#include "corelib/clipanim/ClipAnimation.h"
#include "engine/timeline/PlayableBehaviour.h"

namespace qb {

// One play-action clip of a timeline: the action it shows and how (looping, once, or held on
// one sequence). The track's mixer reads it.
class ClipAnimationChangeActionBehaviour : public engine::PlayableBehaviour {
 public:
  int ActionID_ = 0;
  ClipAnimation::PlayType PlayType_ = ClipAnimation::eCircle;
  int SequenceID_ = 0;

  // Editor helpers: the sequence field is shown only for a held clip.
  void ResetSequenceID() { SequenceID_ = 0; }
  int GetSequenceMaxValue() const { return 0; }
  bool PlayTypeIsHold() const { return PlayType_ == ClipAnimation::eHold; }
};

}  // namespace qb
