#pragma once
#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Component.h"
#include "scene/actions/ActionTypes.h"

namespace qb {

// Plays one keyframed clip on its object and calls back when the clip's "Complete" event
// fires (the clips played this way end with one). Its object always carries the engine's clip
// player (added first when missing). CCNode::RunAimation uses it.
class CCAnimation : public engine::Component {
 public:
  // Plays the default clip; onComplete replaces the previous handler.
  void Play(ActionCallback onComplete = nullptr);
  void SetDefaultClip(std::shared_ptr<engine::AnimationClip> clip);
  void AddClip(std::shared_ptr<engine::AnimationClip> clip, std::string newName);
  // Calls the completion handler when set; the clip's end event calls it.
  void Complete();
  bool IsLoop() const;
  // Destroys this component, then the clip player.
  void RemoveSelf();

 protected:
  void Awake() override;

 private:
  engine::ClipPlayer* Player();

  engine::Handle<engine::ClipPlayer> _animation;
  ActionCallback OnComplete;
};

}  // namespace qb
