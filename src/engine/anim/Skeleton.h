#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/Bone.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/Slot.h"

namespace engine {

// A posable instance of skeleton data: bones, slots in drawing order, a skin, a colour that
// tints every slot, and a scale (scaleY -1 flips it upside down).
//
//   Skeleton skeleton(data);
//   skeleton.SetSkin("red");
//   skeleton.SetToSetupPose();
//   skeleton.UpdateWorldTransform();
//   Vec2 p = skeleton.FindBone("head")->worldPosition();
class Skeleton {
 public:
  explicit Skeleton(std::shared_ptr<const SkeletonData> data);
  Skeleton(const Skeleton&) = delete;
  Skeleton& operator=(const Skeleton&) = delete;

  const SkeletonData& data() const { return *data_; }
  const std::shared_ptr<const SkeletonData>& sharedData() const { return data_; }
  std::vector<Bone>& bones() { return bones_; }
  const std::vector<Bone>& bones() const { return bones_; }
  std::vector<Slot>& slots() { return slots_; }
  const std::vector<Slot>& slots() const { return slots_; }
  Bone* FindBone(std::string_view name);
  const Bone* FindBone(std::string_view name) const;
  Slot* FindSlot(std::string_view name);
  const Slot* FindSlot(std::string_view name) const;

  // The skin whose attachments come before the default skin's; none at first.
  const SkeletonData::Skin* skin() const { return skin_; }
  // False (and logged, the skin kept) when the data has no skin of that name.
  bool SetSkin(std::string_view name);

  void SetToSetupPose();
  void SetBonesToSetupPose();
  void SetSlotsToSetupPose();
  // Shows the named attachment on a slot ("" shows nothing).
  void SetAttachment(Slot& slot, std::string_view attachmentName);

  // Recomputes every bone's world transform, parents first.
  void UpdateWorldTransform();

  Color color = Color::White();
  float alpha() const { return color.a; }
  void SetAlpha(float alpha) { color.a = alpha; }
  float scaleX = 1, scaleY = 1;

 private:
  void Resolve(Slot& slot) const;

  std::shared_ptr<const SkeletonData> data_;
  std::vector<Bone> bones_;
  std::vector<Slot> slots_;
  const SkeletonData::Skin* skin_ = nullptr;
};

}  // namespace engine
