#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "corelib/clipanim/ClipAnimationData.h"
#include "corelib/clipanim/ClipAnimationMaterialInfo.h"
#include "engine/render/Material.h"

namespace qb {

class ZelBinaryReader;

// A frame animation as the editor stores it: the tool's binary file, its parsed tables (made on
// first use), the world size of a pixel and one material per source texture and per suit.
class ClipAnimationDataAsset {
 public:
  using MaterialList = std::vector<std::shared_ptr<engine::Material>>;

  explicit ClipAnimationDataAsset(std::string name = "ClipAnimationDataAsset") : name_(std::move(name)) {}

  // The parsed tables, parsing the binary on the first call; null (logged unless quiet) when
  // the binary is missing or unreadable, and then the next call tries again.
  ClipAnimationData* GetClipAnimationData(bool quiet = false);
  // Parses a whole binary; throws ZelBinaryReadError.
  static std::unique_ptr<ClipAnimationData> ReadClipAnimationData(std::span<const uint8_t> bytes);
  // Editor tooling: the material slots of the binary's textures and suits, in file order;
  // resizes SourceMaterialList_ and SuitMaterialsDic_ to match.
  std::vector<ClipAnimationMaterialInfo> ReadMaterialsInfo(ZelBinaryReader& ibr);
  bool IsLoaded() const { return ClipAnimationData_ != nullptr; }
  void Clear() { ClipAnimationData_.reset(); }
  // Editor hook: the parsed tables take the asset's scale.
  void DefaultScaleChanged();

  const std::string& name() const { return name_; }

  std::optional<std::vector<uint8_t>> ClipAnimationBin_;
  std::unique_ptr<ClipAnimationData> ClipAnimationData_;
  float DefaultScale_ = 0.01f;
  MaterialList SourceMaterialList_;  // one per source texture, in texture order
  std::map<int, MaterialList> SuitMaterialsDic_;  // per texture index, its suits in order

 private:
  std::string name_;
};

}  // namespace qb
