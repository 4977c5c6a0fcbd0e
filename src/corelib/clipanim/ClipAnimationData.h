#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Math.h"

namespace qb {

class ZelBinaryReader;

// The parsed tables of one frame animation: textures cut into modules, frames that place modules
// as sprites (optionally through a transform row), actions made of sequences that each show one
// frame for a number of ticks.
class ClipAnimationData {
 public:
  // Kinds of key-frame data the format names; nothing reads them.
  enum KeyFrameBaseType { eHurtState = 0, eStiffFrame = 1, eModeDis = 2, eReverse1 = 3, eReverse2 = 4, eSoundIndex = 5, eFlyData = 6 };

  // Reads the whole binary (big-endian, no header) and checks every index against its table;
  // throws ZelBinaryReadError on a short or malformed file.
  void ReadData(ZelBinaryReader& ibr);

  int GetActionCount() const { return ActionCount_; }
  int GetActionSequenceCount(int actionID) const;
  int GetActionSequenceOffset(int actionID) const;
  // The action's first sequence plus sequenceID (actionID from 0 to the action count).
  int GetSequenceIndex(int actionID, int sequenceID) const;
  // -1 for a sequence outside the table.
  int GetSequenceDuration(int seqID) const;
  // -1 for an action or sequence outside the tables.
  int GetFrameID(int actionID, int sequenceID) const;
  // The frame shown adIndex ticks into the action; circlePlay loops the action.
  int GetFrameIDByAdditiveDuration(int action, int adIndex, bool circlePlay) const;
  int GetActionTotalDuration(int actionID) const;

  int GetFrameSpriteCount(int frameID) const { return FrameSpriteCountArray_[frameID]; }
  int GetFrameSpriteOffset(int frameID) const { return FrameSpriteOffsetArray_[frameID]; }
  int GetSpriteFlip(int i) const { return SpriteFlipArray_[i]; }
  int GetSpriteModuleID(int i) const { return SpriteModuleArray_[i]; }
  engine::Vec2 GetSpritePosition(int i) const { return SpritePositionArray_[i]; }
  int GetSpriteExDataIndex(int i) const { return SpriteRotateIndexArray_[i]; }
  int GetModuleImageIndex(int m) const { return ModuleMappingTextureIndexArray_[m]; }
  const engine::Rect& GetModuleRect(int m) const { return ModuleRectArray_[m]; }
  int GetTransformRotation(int t) const { return TransformRotationArray_[t]; }
  float GetTransformScaleX(int t) const { return TransformScaleXArray_[t]; }
  float GetTransformScaleY(int t) const { return TransformScaleYArray_[t]; }
  const engine::Color& GetTransformColor(int t) const { return TransformColorArray_[t]; }
  const std::string& GetSourceImageName(int imageIndex) const { return SourceTextureNamesArray_[imageIndex]; }

  uint16_t UsedTextureCount_ = 0;
  std::vector<std::string> SourceTextureNamesArray_;
  // No list for a texture without suits.
  std::vector<std::optional<std::vector<std::string>>> SuitTextureNamesArray_;
  uint16_t ModuleCount_ = 0;
  std::vector<uint8_t> ModuleMappingTextureIndexArray_;
  std::vector<engine::Rect> ModuleRectArray_;  // x, y from the texture's top-left, in pixels
  uint16_t FrameCount_ = 0;
  std::vector<uint8_t> FrameBoxIndexArray_;  // collision then attack box, per frame
  std::vector<uint8_t> FrameSpriteCountArray_;
  std::vector<uint16_t> FrameSpriteOffsetArray_;
  int FrameSpriteMaxCount_ = 0;
  uint16_t SpriteCount_ = 0;
  std::vector<uint8_t> SpriteFlipArray_;
  std::vector<uint16_t> SpriteModuleArray_;
  std::vector<engine::Vec2> SpritePositionArray_;  // top-left corner, y growing downwards
  std::vector<int16_t> SpriteParticleArray_;
  std::vector<int16_t> SpriteEffectArray_;
  std::vector<int16_t> SpriteRotateIndexArray_;  // transform row, -1 for none
  std::vector<int16_t> SpriteSkeletonArray_;
  uint16_t ActionCount_ = 0;
  std::vector<uint8_t> ActionMechModelIndexArray_;
  std::vector<uint8_t> ActionSequenceCountArray_;
  std::vector<uint16_t> ActionSequenceOffsetArray_;
  std::vector<int> ActionTotalDurationArray_;
  uint16_t SequenceCount_ = 0;
  std::vector<uint8_t> SequenceDurationArray_;
  std::vector<uint16_t> SequenceFrameIndexArray_;
  std::vector<int16_t> SequenceSoundIndexArray_;
  std::vector<int16_t> SequenceReservelValueArray_;
  std::vector<int16_t> SequenceFlyDataArray_;
  std::vector<bool> FrameNeedToDealArray_;
  std::map<int, int16_t> KeyFrameBaseDataDic_;
  std::map<int, int16_t> KeyFrameCustomDataDic_;
  std::map<int, engine::Rect> KeyFrameCustomZoneDataDic_;
  uint16_t CollisionBoxCount_ = 0;
  uint16_t AttackBoxCount_ = 0;
  std::vector<engine::Rect> CollisionRectArray_;
  std::vector<engine::Rect> AttackRectArray_;
  int16_t MechCount_ = 0;
  std::vector<uint8_t> MechModelArray_;
  int16_t TransformSpriteCount_ = 0;
  std::vector<int16_t> TransformRotationArray_;  // whole degrees
  std::vector<float> TransformScaleXArray_;
  std::vector<float> TransformScaleYArray_;
  std::vector<int> TransformOpacityArray_;
  std::vector<engine::Color> TransformColorArray_;
  float DefaultScale_ = 0.01f;  // world units per pixel
  std::string Name_;

 private:
  void ReadTextures(ZelBinaryReader& ibr);
  void ReadModules(ZelBinaryReader& ibr);
  static void SkipReservedTable(ZelBinaryReader& ibr);
  void ReadFrames(ZelBinaryReader& ibr);
  void ReadSprites(ZelBinaryReader& ibr);
  void ReadActions(ZelBinaryReader& ibr);
  void ReadSequences(ZelBinaryReader& ibr);
  void ReadBoxes(ZelBinaryReader& ibr);
  void ReadTransforms(ZelBinaryReader& ibr);
  void CheckIndices() const;
  void ComputeTotalDurations();
};

}  // namespace qb
