#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "corelib/clipanim/ClipAnimationDataAsset.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/Mesh.h"

namespace engine {
class MeshFilter;
class MeshRenderer;
}  // namespace engine

namespace qb {

// Shows a frame animation on its object through the object's mesh filter and mesh renderer:
// ticks through the current action's sequences once a frame and, after every update, rebuilds
// the mesh when the shown frame changed (one quad per sprite, one submesh per run of sprites
// that share a texture). A timeline can take over the shown frame through the override fields.
class ClipAnimation : public engine::Component {
 public:
  enum PlayType { eCircle = 0, eNotCircle = 1, eHold = 2 };

  // A play-once action reached its end (reported once until the next PlayAction).
  engine::Event<>& OnPlayOverWhenNotCircle() { return _OnPlayOverWhenNotCircle; }

  void PlayAction(int actionID, bool doSameActionCheck) { PlayAction(actionID, doSameActionCheck, 0, 0); }
  void PlayAction(int actionID, bool doSameActionCheck, int sequenceID, float sequenceDuration);
  void PlayAction(int actionID, PlayType playType, bool doSameActionCheck) { PlayAction(actionID, playType, doSameActionCheck, 0, 0); }
  void PlayAction(int actionID, PlayType playType, bool doSameActionCheck, int sequenceID, float sequenceDuration);
  int CurrentActionID() const { return CurrentActionID_; }
  void SetCurrentActionID(int actionID) { PlayAction(actionID, false); }
  int GetCurrentActionID() const { return CurrentActionID_; }

  void SetPlayType(PlayType type) { PlayType_ = type; }
  PlayType GetPlayType() const { return PlayType_; }
  void Pause() { PauseAnimation_ = true; }
  void Resume() { PauseAnimation_ = false; }
  bool IsPause() const { return PauseAnimation_; }
  // Takes effect at the next mesh rebuild.
  void SetFlipY(bool flip) { FlipY_ = flip; }
  bool IsFlipY() const { return FlipY_; }
  void SetOverrideFlipY(bool flip);
  bool GetOverrideFlipY() const { return OverrideFlipY_; }
  void DisableOverrideFlipY() { UseOverrideFlip_ = false; }
  void SetOverrideActionData(int overrideAction, int overrideSequence, PlayType playType);
  void DisableOverrideActionData();
  bool UsesOverrideFlip() const { return UseOverrideFlip_; }
  int OverrideActionID() const { return OverrideActionID_; }
  int OverrideSequenceID() const { return OverrideSequenceID_; }
  PlayType OverridePlayType() const { return OverridePlayType_; }
  // Rebuilds the mesh at the next rebuild even when the frame stays the same.
  void ForceUpdateMesh() { ForceUpdateMesh_ = true; }

  int GetCurrentSequenceID() const { return CurrentSequenceID_; }
  float GetCurrentSequenceDuration() const { return CurrentSequenceDuration_; }
  ClipAnimationData* GetClipAnimationData() const { return ClipAnimationData_; }
  // The frame the mesh shows; -1 before the first build.
  int GetShownFrameID() const { return PreFrameID_; }
  float TimeScale() const { return TimeScale_; }
  void SetTimeScale(float scale) { TimeScale_ = scale; }
  float ZSpacing() const { return ZSpacing_; }
  void SetZSpacing(float spacing) { ZSpacing_ = spacing; }

  // The renderer's sorting; empty and 0 without a renderer.
  std::string GetSortingLayerName() const;
  void SetSortingLayerName(const std::string& name);
  int GetOrderInLayer() const;
  void SetOrderInLayer(int order);

  ClipAnimationDataAsset* GetClipAnimationDataAsset() const { return SourceClipAnimationDataAsset_.get(); }
  // A different asset restarts at action 0 with no suits.
  void SetClipAnimationDataAsset(std::shared_ptr<ClipAnimationDataAsset> asset);
  void Initialize(bool overwrite);
  bool IsValid() const { return valid; }

  // Suits: per texture, an alternative material (a negative index puts back the source one).
  void SetSuit(int suitPositionIndex, int suitChangeIndex);
  int GetSuit(int suitIndex) const;
  void RefreshSuit(int suitIndex);
  void ClearAllSuitInfo();

  // Editor helpers.
  int GetCurrentSequenceMaxValue() const;
  bool IsShowSequenceIDInInspector() const { return PlayType_ == eHold; }
  void Begin();

  // The tick and the rebuild the frame hooks run; public for tools that drive a player.
  void Tick();
  void UpdateMesh();

 protected:
  void Awake() override { Initialize(false); }
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override { valid = false; }

 private:
  bool OverrideActive() const { return OverrideActionID_ >= 0 && OverrideSequenceID_ >= 0; }
  int ChooseFrame() const;
  int NextSequence(int s);
  void BuildQuad(int quadIndex, int sprite, bool mirror, float z);
  void ApplySubmeshes(bool drewAny, int submesh);
  void RestartAt(int actionID, int sequenceID, float sequenceDuration);
  const std::shared_ptr<engine::Material>* SourceMaterial(int texture) const;
  // The running material of a texture: its suit's, or its source one for a negative or missing suit.
  void PutRunningMaterial(int texture, int suit);

  engine::Event<> _OnPlayOverWhenNotCircle;
  std::shared_ptr<ClipAnimationDataAsset> SourceClipAnimationDataAsset_;
  PlayType PlayType_ = eCircle;
  bool FlipY_ = false;
  int CurrentActionID_ = 0;
  int OverrideActionID_ = -1;
  int OverrideSequenceID_ = -1;  // with eHold the sequence, otherwise ticks since the action began
  bool OverrideFlipY_ = false;
  bool UseOverrideFlip_ = false;
  PlayType OverridePlayType_ = eCircle;
  int CurrentSequenceID_ = 0;
  std::vector<engine::Vec3> vertexBuffer = std::vector<engine::Vec3>(4);
  std::vector<engine::Vec2> uvBuffer = std::vector<engine::Vec2>(4);
  std::vector<engine::Color32> colorBuffer = std::vector<engine::Color32>(4);
  std::vector<std::shared_ptr<engine::Material>> materialBuffer = std::vector<std::shared_ptr<engine::Material>>(1);
  std::vector<std::vector<int>> submeshes;
  std::vector<int> materialIndexBuffer;
  bool valid = false;
  int PreSequenceID_ = 0;
  int PreFrameID_ = -1;
  float CurrentSequenceDuration_ = 0;
  bool UpdateMesh_ = true;
  bool ForceUpdateMesh_ = false;
  bool PauseAnimation_ = false;
  bool IsPlayEndWhenNotCircle_ = false;
  engine::MeshFilter* MeshFilter_ = nullptr;
  engine::MeshRenderer* MeshRenderer_ = nullptr;
  std::shared_ptr<engine::Mesh> mesh_;
  ClipAnimationData* ClipAnimationData_ = nullptr;
  std::vector<std::shared_ptr<engine::Material>> RunningMaterialList_;
  float TimeScale_ = 1;
  float ZSpacing_ = 0;
  std::map<int, int> SuitChangeDic_;
};

}  // namespace qb
