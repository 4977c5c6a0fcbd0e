/*
 * Builds posable bones and slots from shared skeleton data and keeps the slots' attachments in
 * step with the chosen skin. Slots store an attachment name beside the resolved pointer, so a skin
 * change can look the same names up again. Callers pose bones and slots first, then call
 * UpdateWorldTransform, since apart from the constructor no other method here recomputes world
 * transforms.
 */
#include "engine/anim/Skeleton.h"

#include "engine/core/Log.h"

namespace engine {

namespace {
template <typename List>
auto* FindByName(List& list, std::string_view name) {
  for (auto& item : list)
    if (item.name() == name) return &item;
  return static_cast<decltype(&list.front())>(nullptr);
}
}  // namespace

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
  // Bones point at their parents inside the vector: it never grows after this.
  bones_.reserve(data_->bones().size());
  // A parent's index is below its child's, so the element whose address is taken already exists.
  for (const auto& bone : data_->bones())
    bones_.emplace_back(bone, bone.parent >= 0 ? &bones_[static_cast<size_t>(bone.parent)] : nullptr);
  slots_.reserve(data_->slots().size());
  for (const auto& slot : data_->slots()) slots_.emplace_back(slot, bones_[static_cast<size_t>(slot.bone)]);
  SetSlotsToSetupPose();
  UpdateWorldTransform();
}

Bone* Skeleton::FindBone(std::string_view name) { return FindByName(bones_, name); }
const Bone* Skeleton::FindBone(std::string_view name) const { return FindByName(bones_, name); }
Slot* Skeleton::FindSlot(std::string_view name) { return FindByName(slots_, name); }
const Slot* Skeleton::FindSlot(std::string_view name) const { return FindByName(slots_, name); }

bool Skeleton::SetSkin(std::string_view name) {
  const SkeletonData::Skin* skin = data_->FindSkin(name);
  if (!skin) {
    Log::Error("Skeleton \"{}\" has no skin \"{}\"", data_->name(), name);
    return false;
  }
  // Points into data_, whose shared ownership keeps the skin alive as long as this skeleton.
  skin_ = skin;
  for (Slot& slot : slots_) Resolve(slot);
  return true;
}

void Skeleton::SetToSetupPose() {
  SetBonesToSetupPose();
  SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
  for (Bone& bone : bones_) bone.SetToSetupPose();
}

void Skeleton::SetSlotsToSetupPose() {
  for (Slot& slot : slots_) {
    slot.color = slot.data().color;
    SetAttachment(slot, slot.data().attachment);
  }
}

void Skeleton::SetAttachment(Slot& slot, std::string_view attachmentName) {
  // Poses are rebuilt every frame: keep the resolved attachment when the name is unchanged.
  if (slot.attachmentName_ == attachmentName && (slot.attachment_ || attachmentName.empty())) return;
  // A name that found nothing is looked up again on the next call, because the early return needs
  // a resolved attachment or an empty name.
  slot.attachmentName_ = attachmentName;
  Resolve(slot);
}

void Skeleton::Resolve(Slot& slot) const {
  slot.attachment_ = nullptr;
  if (slot.attachmentName_.empty()) return;
  // The index comes from the slot's address, so the slot must be an element of this skeleton's
  // slots_; a copy would give a meaningless index.
  int index = static_cast<int>(&slot - slots_.data());
  if (skin_) slot.attachment_ = skin_->Find(index, slot.attachmentName_);
  if (!slot.attachment_)
    if (const auto* fallback = data_->defaultSkin()) slot.attachment_ = fallback->Find(index, slot.attachmentName_);
}

void Skeleton::UpdateWorldTransform() {
  for (Bone& bone : bones_) bone.UpdateWorldTransform(scaleX, scaleY);
}

}  // namespace engine
