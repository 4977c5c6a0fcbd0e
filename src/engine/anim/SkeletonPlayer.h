#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Geometry.h"
#include "engine/render/DrawContext.h"

namespace engine {

class Fields;

// The skeletal runtime behind both presentations (SkeletonAnimation in the world,
// SkeletonGraphic on a canvas): skeleton data, one posed skeleton and its animation state, the
// template options, and the per-frame step. Each frame, unless frozen, the state advances by the
// frame's game time (real time with unscaledTime) and the skeleton is posed; skeletal
// components run before ordinary components, so these see the frame's pose.
//
//   auto* anim = object->AddComponent<SkeletonAnimation>();
//   anim->Initialize("Skeletons/example");
//   anim->skeleton()->SetSkin("red");
//   auto entry = anim->state()->SetAnimation(0, "die", false);
//
// Template fields: "skeletonData" (a resource path), "skin", "animation" (started on track 0 at
// creation), "loop", "timeScale", "unscaledTime", "freeze".
class SkeletonPlayer {
 public:
  virtual ~SkeletonPlayer() = default;

  // Builds the skeleton and state anew: the initial skin, the set-up pose, then the initial
  // animation. False (nothing built) without data.
  bool Initialize(std::shared_ptr<const SkeletonData> data);
  bool Initialize(std::string_view dataPath);
  bool valid() const { return skeleton_ != nullptr; }
  const std::shared_ptr<const SkeletonData>& skeletonData() const { return data_; }
  // nullptr until initialised.
  Skeleton* skeleton() const { return skeleton_.get(); }
  AnimationState* state() const { return state_.get(); }

  const std::string& initialSkinName() const { return skinName_; }
  void SetInitialSkinName(std::string name) { skinName_ = std::move(name); }
  // The animation of track 0's current entry; "" when none plays.
  const std::string& animationName() const;
  // Sets the animation on track 0 with the loop flag; "" clears the track.
  void SetAnimationName(std::string_view name);
  bool loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  // The animation state's time scale (kept for a state built later).
  float timeScale() const;
  void SetTimeScale(float scale);
  bool unscaledTime() const { return unscaledTime_; }
  void SetUnscaledTime(bool unscaled) { unscaledTime_ = unscaled; }
  // A frozen player neither advances nor poses in its per-frame step.
  bool freeze() const { return freeze_; }
  void SetFreeze(bool freeze) { freeze_ = freeze; }

  // Jumps every track forward by seconds (times the state's time scale) in one step, then poses.
  void Advance(float seconds);
  // Poses the skeleton from the state as it is now.
  void UpdatePose();

 protected:
  void ReadPlayerFields(const Fields& fields);
  // Builds from the template's fields, when they name skeleton data.
  void InitializeFromFields();
  // The per-frame step.
  void Tick();
  // Draws every slot's attachment in slot order, skeleton space mapped by skeletonToWorld; grey
  // draws the grey copies of the pictures.
  void DrawSkeleton(DrawContext& context, const Mat4& skeletonToWorld, Color tint, bool grey = false) const;
  // The world box around the attachments; false when nothing is drawn.
  bool SkeletonBounds(const Mat4& skeletonToWorld, Bounds& bounds) const;

 private:
  template <typename Visit>
  void ForEachQuad(const Mat4& skeletonToWorld, Visit visit) const;
  // Slots showing an attachment whose sprite no atlas holds.
  int MissingAttachments() const;

  std::string dataPath_;
  std::string skinName_;
  std::string startAnimation_;
  bool loop_ = false;
  float timeScale_ = 1;
  bool unscaledTime_ = false;
  bool freeze_ = false;
  std::shared_ptr<const SkeletonData> data_;
  std::unique_ptr<Skeleton> skeleton_;
  std::unique_ptr<AnimationState> state_;
};

}  // namespace engine
