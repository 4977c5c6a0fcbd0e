/*
 * Builds a skeleton and its animation state from shared data, steps both each frame, and turns the
 * posed slots into textured quads. Advance moves the state's clocks and UpdatePose carries the
 * result into the skeleton's world matrices, which drawing and bounds then read through
 * ForEachQuad, so both cover the same slots. Options set before Initialize wait in plain members
 * and take effect when it builds. Until then, stepping does nothing and no quads are produced.
 */
#include "engine/anim/SkeletonPlayer.h"

#include "engine/core/Prefab.h"
#include "engine/core/Time.h"
#include "engine/render/GreyBitmaps.h"
#include "engine/render/Sprite.h"

namespace engine {

namespace {
// animationName returns a reference, so its empty answer needs a string that outlives the call.
const std::string kNone;

// The attachment's rectangle (the sprite's, pivot at the origin, stretched to the attachment's
// size when it has one) and its placement on the bone.
Rect AttachmentRect(const SkeletonData::Attachment& a, const Sprite& sprite) {
  Rect r = sprite.localRect();
  Vec2 own = sprite.size();
  // Offset and width scale by the same factor, which keeps the pivot at the origin: with own.x 50
  // and a.size.x 100, k is 2, and a rectangle from -25 to 25 becomes -50 to 50. A zero own size
  // skips the division.
  if (a.size.x > 0 && own.x > 0) {
    float k = a.size.x / own.x;
    r.x *= k;
    r.width *= k;
  }
  if (a.size.y > 0 && own.y > 0) {
    float k = a.size.y / own.y;
    r.y *= k;
    r.height *= k;
  }
  return r;
}

Mat4 AttachmentMatrix(const SkeletonData::Attachment& a) {
  return Mat4::TRS({a.x, a.y, 0}, Quat::Euler(0, 0, a.rotation), {a.scaleX, a.scaleY, 1});
}
}  // namespace

bool SkeletonPlayer::Initialize(std::shared_ptr<const SkeletonData> data) {
  // Null data returns before any member changes, so a skeleton built earlier stays in place.
  if (!data) return false;
  data_ = std::move(data);
  skeleton_ = std::make_unique<Skeleton>(data_);
  state_ = std::make_unique<AnimationState>(data_);
  // A new state knows nothing of a scale set earlier, so the stored one is handed over here.
  state_->SetTimeScale(timeScale_);
  if (!skinName_.empty()) skeleton_->SetSkin(skinName_);
  skeleton_->SetToSetupPose();
  if (!startAnimation_.empty()) state_->SetAnimation(0, startAnimation_, loop_);
  // Posing at once gives drawing and bounds usable matrices before the first Tick.
  UpdatePose();
  return true;
}

bool SkeletonPlayer::Initialize(std::string_view dataPath) {
  dataPath_ = dataPath;
  return Initialize(SkeletonData::Load(dataPath));
}

const std::string& SkeletonPlayer::animationName() const {
  auto entry = state_ ? state_->GetCurrent(0) : nullptr;
  return entry ? entry->animationName() : kNone;
}

void SkeletonPlayer::SetAnimationName(std::string_view name) {
  if (!state_) return;
  // The loop flag is read at this moment; a later SetLoop leaves the playing entry as it is.
  if (name.empty())
    state_->ClearTrack(0);
  else
    state_->SetAnimation(0, name, loop_);
}

// The live state wins because callers can change its scale through state(), which does not update
// timeScale_.
float SkeletonPlayer::timeScale() const { return state_ ? state_->timeScale() : timeScale_; }

void SkeletonPlayer::SetTimeScale(float scale) {
  timeScale_ = scale;
  if (state_) state_->SetTimeScale(scale);
}

void SkeletonPlayer::Advance(float seconds) {
  if (!state_) return;
  state_->Update(seconds);
  UpdatePose();
}

void SkeletonPlayer::UpdatePose() {
  if (!state_ || !skeleton_) return;
  state_->Apply(*skeleton_);
  // World matrices derive from the pose just applied; without this step ForEachQuad would read
  // those of the previous pose.
  skeleton_->UpdateWorldTransform();
}

void SkeletonPlayer::ReadPlayerFields(const Fields& fields) {
  fields.Read("skeletonData", dataPath_);
  fields.Read("skin", skinName_);
  fields.Read("animation", startAnimation_);
  fields.Read("loop", loop_);
  fields.Read("timeScale", timeScale_);
  fields.Read("unscaledTime", unscaledTime_);
  fields.Read("freeze", freeze_);
}

void SkeletonPlayer::InitializeFromFields() {
  // A player already built in code keeps its skeleton.
  if (!valid() && !dataPath_.empty()) Initialize(std::string_view(dataPath_));
}

void SkeletonPlayer::Tick() {
  if (freeze_ || !state_) return;
  Advance(unscaledTime_ ? Time::unscaledDeltaTime() : Time::deltaTime());
}

template <typename Visit>
void SkeletonPlayer::ForEachQuad(const Mat4& skeletonToWorld, Visit visit) const {
  if (!skeleton_) return;
  for (const Slot& slot : skeleton_->slots()) {
    const auto* attachment = slot.attachment();
    if (!attachment) continue;
    const auto& sprite = attachment->ResolveSprite();
    if (!sprite) continue;
    // Read right to left: attachment to bone, bone to skeleton, skeleton to the caller's space.
    // Reordering the factors would turn attachments about the wrong origin.
    Mat4 m = skeletonToWorld * slot.bone().WorldMatrix() * AttachmentMatrix(*attachment);
    visit(m, AttachmentRect(*attachment, *sprite), *sprite, slot.color * attachment->color);
  }
}

int SkeletonPlayer::MissingAttachments() const {
  int missing = 0;
  if (skeleton_)
    for (const Slot& slot : skeleton_->slots())
      if (const auto* attachment = slot.attachment(); attachment && !attachment->ResolveSprite()) ++missing;
  return missing;
}

void SkeletonPlayer::DrawSkeleton(DrawContext& context, const Mat4& skeletonToWorld, Color tint, bool grey) const {
  Color skeletonTint = skeleton_ ? skeleton_->color * tint : tint;
  // ForEachQuad silently skips these slots, so they are reported separately.
  context.CountMissingSprites(MissingAttachments());
  ForEachQuad(skeletonToWorld, [&](const Mat4& m, Rect rect, const Sprite& sprite, Color color) {
    context.CountSprite(&sprite);
    const Bitmap* texture = sprite.texture().get();
    if (grey && texture) texture = GreyBitmaps::Of(*texture);
    context.AddRect(m, rect, sprite.uvTopLeft(), sprite.uvBottomRight(), texture, color * skeletonTint);
  });
}

bool SkeletonPlayer::SkeletonBounds(const Mat4& skeletonToWorld, Bounds& bounds) const {
  bool any = false;
  ForEachQuad(skeletonToWorld, [&](const Mat4& m, Rect rect, const Sprite&, Color) {
    Vec3 corners[4];
    MapCorners(m, rect, corners);
    for (const Vec3& corner : corners) {
      // The first corner restarts the box at zero size, so neither the origin nor the caller's old
      // value gets included. Without quads, bounds is left untouched.
      if (!any) bounds = {corner, {}};
      bounds.Encapsulate(corner);
      any = true;
    }
  });
  return any;
}

}  // namespace engine
