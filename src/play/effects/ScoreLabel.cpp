/*
 * Shows a score as text and ties its life to an animation clip: OnCreated listens for the clip's
 * end event, which leads to End and the label's removal. The actions given to Show run apart from
 * that clip.
 */
#include "play/effects/ScoreLabel.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/TextMesh.h"
#include "scene/actions/VoDelayTime.h"
#include "scene/actions/instant/VoRemoveSelf.h"

namespace qb {

void ScoreLabel::OnCreated() {
  CCNode::OnCreated();
  auto* animator = gameObject()->GetComponent<engine::Animator>();
  // Without an animator no event arrives, so nothing here calls End.
  if (!animator) return;
  engine::Handle<ScoreLabel> self(this);
  // The receiver holds a handle, so an event after the label is gone does nothing.
  animator->AddEventReceiver("End", [self](const engine::AnimationClip::Event&) {
    if (ScoreLabel* label = self.Get()) label->End();
  });
}

void ScoreLabel::SetString(int32_t value) {
  if (auto* label = gameObject()->GetComponentInChildren<engine::TextMesh>(true)) label->SetText(std::to_string(value));
}

void ScoreLabel::Show(VoActionList actions) {
  if (actions.empty()) actions.push_back(std::make_shared<VoDelayTime>(0.1f));
  RunActions(actions);
}

void ScoreLabel::End() {
  if (auto* animator = gameObject()->GetComponent<engine::Animator>()) animator->SetSpeed(0);
  RunAction(std::make_shared<VoRemoveSelf>());
}

}  // namespace qb
