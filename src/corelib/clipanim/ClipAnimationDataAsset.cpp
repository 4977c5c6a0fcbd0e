/*
 * Parses the asset's binary on demand and hands out the cached tables until they are cleared or
 * the binary is unset. The cache isn't compared with the binary, so Clear must follow a
 * replacement. The scale lives on the asset and is copied into the tables after parsing and again
 * on each edit.
 */
#include "corelib/clipanim/ClipAnimationDataAsset.h"

#include "corelib/clipanim/ZelBinaryReader.h"
#include "engine/core/Log.h"

namespace qb {

ClipAnimationData* ClipAnimationDataAsset::GetClipAnimationData(bool quiet) {
  if (!ClipAnimationBin_) {
    if (!quiet) engine::Log::Error("ClipAnimationBin file not set for ClipAnimationDataAsset: {}", name_);
    ClipAnimationData_.reset();
    return nullptr;
  }
  if (ClipAnimationData_) return ClipAnimationData_.get();
  try {
    // A throwing parse skips the assignment, so the pointer stays null and no half-read tables are
    // kept.
    ClipAnimationData_ = ReadClipAnimationData(*ClipAnimationBin_);
    ClipAnimationData_->DefaultScale_ = DefaultScale_;
    return ClipAnimationData_.get();
  } catch (const ZelBinaryReadError& error) {
    if (!quiet) engine::Log::Error("Error reading ClipAnimationBin file for ClipAnimationDataAsset: {}\n{}\n", name_, error.what());
    return nullptr;
  }
}

std::unique_ptr<ClipAnimationData> ClipAnimationDataAsset::ReadClipAnimationData(std::span<const uint8_t> bytes) {
  auto data = std::make_unique<ClipAnimationData>();
  ZelBinaryReader reader(bytes);
  data->ReadData(reader);
  return data;
}

std::vector<ClipAnimationMaterialInfo> ClipAnimationDataAsset::ReadMaterialsInfo(ZelBinaryReader& ibr) {
  std::vector<ClipAnimationMaterialInfo> slots;
  ibr.ReadByte();
  int textures = ibr.ReadByte();
  SourceMaterialList_.assign(static_cast<size_t>(textures), nullptr);
  for (int k = 0; k < textures; ++k) {
    // A first texture with two suits gives the index triples (0, -1, -1), (-1, 0, 0) and (-1, 0,
    // 1): its own slot precedes its suits.
    slots.push_back({ibr.ReadStringUTF(), this, k, -1, -1});
    int suits = ibr.ReadByte();
    if (suits == 0) continue;
    SuitMaterialsDic_[k].assign(static_cast<size_t>(suits), nullptr);
    for (int j = 0; j < suits; ++j) slots.push_back({ibr.ReadStringUTF() + ".png", this, -1, k, j});
  }
  return slots;
}

void ClipAnimationDataAsset::DefaultScaleChanged() {
  if (ClipAnimationData_) ClipAnimationData_->DefaultScale_ = DefaultScale_;
}

}  // namespace qb
