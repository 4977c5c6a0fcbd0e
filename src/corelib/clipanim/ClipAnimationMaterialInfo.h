#pragma once
#include <string>

namespace qb {

class ClipAnimationDataAsset;

// One texture's material slot of an animation, as editor tooling lists them: a source texture
// (SourceMaterialIndex_) or one suit of a texture (SuitPositionIndex_, SuitChangeIndex_).
struct ClipAnimationMaterialInfo {
  std::string TextureName_;
  ClipAnimationDataAsset* Data_ = nullptr;
  int SourceMaterialIndex_ = -1;
  int SuitPositionIndex_ = -1;
  int SuitChangeIndex_ = -1;
};

}  // namespace qb
