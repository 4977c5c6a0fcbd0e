/*
 * Plays one board element's introduction and returns control through Finish, whether the animation
 * completes or cannot play at all. InitData sets the title and skin, attaches the listeners and
 * then starts the animation. From then until Finish, following_ lets LateUpdate place the title on
 * the skeleton's slot.
 */
#include "screens/hud/New_elements.h"

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonEvent.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "scene/MarrowGraphic_Extend.h"
#include "scene/TextLabelExtend.h"

namespace qb {

void New_elements::Deserialize(const engine::Fields& fields) {
  SrcType = fields.ComponentRef<MarrowGraphic_Extend>("SrcType");
  tb = fields.ComponentRef<engine::Text>("tb");
}

void New_elements::InitData(RDTeachData::TeachData teachData, std::function<void()> callback) {
  callback_ = std::move(callback);
  gameObject()->SetActive(true);
  if (tb) TextLabelExtend::SetTextEx(tb.Get(), teachData.teach_title);
  engine::SkeletonGraphic* graphic = SrcType ? SrcType->GetMarrowGraphic() : nullptr;
  const engine::Skeleton* skeleton = graphic ? graphic->skeleton() : nullptr;
  // An introduction that cannot play would hold the level's start for good.
  if (!skeleton || !skeleton->data().FindAnimation(teachData.animationName)) {
    if (graphic) engine::Log::Warning("New_elements: no animation \"{}\"", teachData.animationName);
    Finish();
    return;
  }
  // The English skin; the skeleton keeps its state, whose notices the extension forwards.
  graphic->SetInitialSkinName("en");
  if (engine::Skeleton* skeleton = graphic->skeleton()) {
    skeleton->SetSkin("en");
    skeleton->SetSlotsToSetupPose();
  }
  following_ = true;
  SrcType->SetEvent([this](engine::TrackEntry&, const engine::SkeletonEvent& event) {
    if (!tb) return;
    // An alpha of -1 stands for every other event and starts no fade; "name_in" gives 1 and
    // "name_out" gives 0.
    float alpha = event.name() == "name_in" ? 1.0f : event.name() == "name_out" ? 0.0f : -1.0f;
    if (alpha >= 0) engine::Tweens::Fade(tb.Get(), alpha, kTitleFadeSeconds)->SetEase(engine::Ease::InOutSine);
  });
  // Both listeners are attached before the animation starts, so none of its notices can be missed.
  SrcType->SetComplete([this](engine::TrackEntry&) { Finish(); });
  SrcType->SetAnimation(0, teachData.animationName, false);
}

void New_elements::LateUpdate() {
  if (!following_ || !tb || !SrcType) return;
  engine::SkeletonGraphic* graphic = SrcType->GetMarrowGraphic();
  const engine::Skeleton* skeleton = graphic ? graphic->skeleton() : nullptr;
  const engine::Slot* slot = skeleton ? skeleton->FindSlot("name") : nullptr;
  if (!slot) return;
  const engine::Bone& bone = slot->bone();
  // Bone coordinates are scaled by 100 into the label's units: a bone at x 1.2 puts the title at
  // 120.
  tb->transform()->SetLocalPosition({bone.worldX() * 100, bone.worldY() * 100, 0});
  tb->transform()->SetLocalScale({bone.worldScaleX(), bone.worldScaleY(), 0});
}

void New_elements::Finish() {
  following_ = false;
  // The callback leaves the member before it is called, so a second Finish calls nothing. The
  // object is hidden only after the callback returns.
  auto callback = std::move(callback_);
  callback_ = nullptr;
  if (callback) callback();
  gameObject()->SetActive(false);
}

}  // namespace qb
