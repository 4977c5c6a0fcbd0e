/*
 * Shows the banner once and then removes its node. Play keeps the callback and waits delay_time;
 * PlayMarrow then activates the node, attaches the event listener and starts the animation. While
 * following_ is set, LateUpdate copies the slot's scale and place to the label, and the "fade_out"
 * event ends that and runs the closing sequence.
 */
#include "screens/hud/PopAllBubbles.h"

#include "engine/anim/SkeletonEvent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scene/CCMarrow.h"
#include "scene/actions/composite/VoSequence.h"
#include "scene/actions/display/VoFadeOut.h"
#include "scene/actions/instant/PelCallFunc.h"
#include "scene/actions/instant/VoRemoveSelf.h"

namespace qb {

namespace {

constexpr const char* kSlot = "text";

}  // namespace

void PopAllBubbles::Deserialize(const engine::Fields& fields) {
  CCNode::Deserialize(fields);
  marrow = fields.ComponentRef<CCMarrow>("marrow");
  tb = fields.ComponentRef<engine::Text>("tb");
  fields.Read("delay_time", delay_time);
}

void PopAllBubbles::Play(std::function<void()> callBack) {
  endCallBack = std::move(callBack);
  engine::Tweens::DelayedCall(delay_time, [this] { PlayMarrow(); })->SetTarget(this);
}

void PopAllBubbles::PlayMarrow() {
  gameObject()->SetActive(true);
  if (!marrow) return;
  fading_ = false;
  marrow->SetEventNameListener([this](engine::TrackEntry&, const engine::SkeletonEvent& event) {
    // Handled once: the handler stays with the skeleton but answers no later event.
    if (event.name() != "fade_out" || fading_) return;
    fading_ = true;
    // The label stops following here and keeps its last place while the node fades.
    following_ = false;
    // The sequence carries its own copy of the callback. It is called after the 0.33 second fade
    // and before the node removes itself.
    auto done = endCallBack;
    RunAction(std::make_shared<VoSequence>(VoActionList{std::make_shared<VoFadeOut>(kFadeOutSeconds),
                                                        std::make_shared<PelCallFunc>([done] {
                                                          if (done) done();
                                                        }),
                                                        std::make_shared<VoRemoveSelf>()}));
  });
  if (tb) {
    // The layout's height is read before following begins, because UpdateMarrow overwrites the
    // anchored position and needs the original as its base.
    if (auto* rect = tb->gameObject()->GetComponent<engine::RectTransform>()) oldPositionY = rect->anchoredPosition().y;
    following_ = true;
    engine::Tweens::Fade(tb.Get(), 1, kTextFadeSeconds);
  }
  marrow->SetAnimation(0, "pop_all_bubble", false);
}

void PopAllBubbles::LateUpdate() {
  if (following_) UpdateMarrow();
}

void PopAllBubbles::UpdateMarrow() {
  if (!marrow || !tb) return;
  engine::Vec2 scale = marrow->GetSlotScale(kSlot);
  engine::Vec2 at = marrow->GetSlotPosition(kSlot);
  tb->transform()->SetLocalScale({scale.x, scale.y, 0});
  // The layout's height grows with the scale and the slot's offset is added: with oldPositionY 20,
  // scale.y 1.5 and at.y 0.1 the label lands at 0.5 * 20 + 20 + 10 = 40.
  if (auto* rect = tb->gameObject()->GetComponent<engine::RectTransform>())
    rect->SetAnchoredPosition({at.x * 100, (scale.y - 1) * oldPositionY + oldPositionY + at.y * 100});
}

}  // namespace qb
