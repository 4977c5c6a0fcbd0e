#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class PlayableDirector;
}

namespace qb {

// Plays a timeline director when its object starts, at once or after a delay: the director of
// its own object, or the one named in mPD_ when mUseCustomPD_ is set.
class PlayableDirectorControl : public engine::Component {
 public:
  bool mUseCustomPD_ = false;
  engine::Handle<engine::PlayableDirector> mPD_;
  float mDelayTime_ = 0;

  // Fields: "mUseCustomPD_", "mPD_" (an object of the template), "mDelayTime_".
  void Deserialize(const engine::Fields& fields) override;

 protected:
  void Start() override;
};

}  // namespace qb
