/*
 * Ties the engine's clip player to one stored completion handler. Player() finds or adds the clip
 * player on first need and hooks its "Complete" event, so Play only has to swap the handler and
 * start it.
 */
#include "scene/CCAnimation.h"

#include "engine/core/GameObject.h"

namespace qb {

void CCAnimation::Awake() { Player(); }

engine::ClipPlayer* CCAnimation::Player() {
  if (engine::ClipPlayer* cached = _animation.Get()) return cached;
  auto* player = GetComponent<engine::ClipPlayer>();
  if (!player) player = gameObject()->AddComponent<engine::ClipPlayer>();
  // The receiver holds a handle because the player can outlive this component.
  engine::Handle<CCAnimation> self(this);
  player->AddEventReceiver("Complete", [self](const engine::AnimationClip::Event&) {
    if (CCAnimation* animation = self.Get()) animation->Complete();
  });
  _animation = player;
  return player;
}

void CCAnimation::Play(ActionCallback onComplete) {
  OnComplete = std::move(onComplete);
  Player()->Play();
}

void CCAnimation::SetDefaultClip(std::shared_ptr<engine::AnimationClip> clip) { Player()->SetClip(std::move(clip)); }

void CCAnimation::AddClip(std::shared_ptr<engine::AnimationClip> clip, std::string newName) {
  Player()->AddClip(std::move(clip), std::move(newName));
}

void CCAnimation::Complete() {
  if (OnComplete) OnComplete();
}

// Reads the handle rather than calling Player(), so asking adds nothing; with no player the answer
// is false.
bool CCAnimation::IsLoop() const {
  const engine::ClipPlayer* player = _animation.Get();
  return player && player->IsLooping();
}

void CCAnimation::RemoveSelf() {
  engine::ClipPlayer* player = _animation.Get();
  engine::Destroy(this);
  engine::Destroy(player);
}

}  // namespace qb
