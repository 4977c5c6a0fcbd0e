#pragma once
#include <string>

#include "engine/anim/Bone.h"
#include "engine/anim/SkeletonData.h"

namespace engine {

// A slot of a posed skeleton: the bone it sits on, its colour and the attachment it shows (by
// name, resolved through the skeleton's skin, then the default skin).
class Slot {
 public:
  Slot(const SkeletonData::SlotData& data, Bone& bone) : color(data.color), data_(&data), bone_(&bone) {}

  const SkeletonData::SlotData& data() const { return *data_; }
  const std::string& name() const { return data_->name; }
  Bone& bone() const { return *bone_; }

  Color color = Color::White();
  // "" shows nothing.
  const std::string& attachmentName() const { return attachmentName_; }
  // The attachment drawn; nullptr when the name is empty or no skin holds it.
  const SkeletonData::Attachment* attachment() const { return attachment_; }


 private:
  friend class Skeleton;
  const SkeletonData::SlotData* data_;
  Bone* bone_;
  std::string attachmentName_;
  const SkeletonData::Attachment* attachment_ = nullptr;
};

}  // namespace engine
