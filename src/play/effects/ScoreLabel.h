#pragma once
#include <cstdint>

#include "scene/CCNode.h"
#include "scene/actions/VoFiniteTimeAction.h"

namespace qb {

// The floating number of a score: a world text whose clip ends it (the clip's end event calls
// End).
class ScoreLabel : public CCNode {
 public:
  void SetString(int32_t value);
  // Runs the actions in sequence on the label (a 0.1 s wait when there are none).
  void Show(VoActionList actions);
  // Stops the clip where it is and removes the label.
  void End();

 protected:
  // Hears the clip's "End" event.
  void OnCreated() override;
};

}  // namespace qb
