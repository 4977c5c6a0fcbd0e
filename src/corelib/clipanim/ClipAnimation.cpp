/*
 * Plays frame animations by building a mesh of textured quads. In Update, Tick counts time and
 * moves to the next sequence; in LateUpdate, UpdateMesh picks the frame, writes its quads and
 * groups them into submeshes by texture. Tick and the setters ask for a rebuild through
 * UpdateMesh_ and ForceUpdateMesh_, which are cleared once the mesh is rebuilt. Both steps wait
 * for Initialize to set valid. Suits swap entries of RunningMaterialList_, which the next rebuild
 * hands to the renderer.
 */
#include "corelib/clipanim/ClipAnimation.h"

#include <array>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace qb {
namespace {

// How a flip code places a module: the half size's axes swap for quarter turns, the texture may
// be mirrored, and the module turns by a base angle (degrees).
struct FlipPlacement {
  bool swapAxes;
  bool mirror;
  int angle;
  bool known = true;
};

// Code 5, for example, mirrors and turns by 180 degrees, which amounts to a top-to-bottom flip. A
// code outside 0 to 7 comes back with known false; BuildQuad then uses a zero half size, which
// centres the module on its position.
FlipPlacement Placement(int code) {
  static constexpr std::array<FlipPlacement, 8> kCodes{{
      {false, false, 0}, {true, false, 270}, {false, false, 180}, {true, false, 90},
      {false, true, 0}, {false, true, 180}, {true, true, 90}, {true, true, 270},
  }};
  if (code < 0 || code >= static_cast<int>(kCodes.size())) return {false, false, 0, false};
  return kCodes[static_cast<size_t>(code)];
}

// Scales follow the module's quarter turn for these codes.
bool SwapsScales(int code) { return code == 1 || code == 3 || code == 6 || code == 7; }

// Sine and cosine per whole degree, kept for the run.
struct DegreeTable {
  std::array<float, 360> sin{}, cos{};
  DegreeTable() {
    for (int d = 0; d < 360; ++d) {
      double radians = d * std::numbers::pi / 180;
      sin[static_cast<size_t>(d)] = static_cast<float>(std::sin(radians));
      cos[static_cast<size_t>(d)] = static_cast<float>(std::cos(radians));
    }
  }
  static const DegreeTable& Get() {
    static const DegreeTable table;
    return table;
  }
};

// Clamping comes first so that a value out of range cannot wrap in the byte: 1.2 gives 255, and
// 0.5 gives 127.5, rounded to 128.
uint8_t Channel(float value) { return static_cast<uint8_t>(std::nearbyint(std::clamp(value, 0.0f, 1.0f) * 255)); }

}  // namespace

void ClipAnimation::PlayAction(int actionID, bool doSameActionCheck, int sequenceID, float sequenceDuration) {
  // With the check on, asking for the current action again changes nothing: a paused one stays
  // paused and a finished one is not restarted.
  if (doSameActionCheck && actionID == CurrentActionID_) return;
  RestartAt(actionID, sequenceID, sequenceDuration);
}

void ClipAnimation::PlayAction(int actionID, PlayType playType, bool doSameActionCheck, int sequenceID, float sequenceDuration) {
  // A different play type counts as a new request, so the same action starts again.
  if (doSameActionCheck && actionID == CurrentActionID_ && playType == PlayType_) return;
  PlayType_ = playType;
  RestartAt(actionID, sequenceID, sequenceDuration);
}

// Takes sequenceDuration as time already spent in the sequence. Clearing IsPlayEndWhenNotCircle_
// lets an eNotCircle action report its end once more.
void ClipAnimation::RestartAt(int actionID, int sequenceID, float sequenceDuration) {
  CurrentActionID_ = actionID;
  CurrentSequenceID_ = sequenceID;
  CurrentSequenceDuration_ = sequenceDuration;
  ForceUpdateMesh_ = true;
  PauseAnimation_ = false;
  IsPlayEndWhenNotCircle_ = false;
}

void ClipAnimation::SetOverrideFlipY(bool flip) {
  OverrideFlipY_ = flip;
  // From here on UpdateMesh follows OverrideFlipY_ even when it is false, and FlipY_ has no say.
  UseOverrideFlip_ = true;
  ForceUpdateMesh_ = true;
}

void ClipAnimation::SetOverrideActionData(int overrideAction, int overrideSequence, PlayType playType) {
  OverrideActionID_ = overrideAction;
  OverrideSequenceID_ = overrideSequence;
  OverridePlayType_ = playType;
  ForceUpdateMesh_ = true;
}

void ClipAnimation::DisableOverrideActionData() {
  // Tick stood still during the override, so the component's own action goes on from the sequence
  // and time it had reached.
  OverrideActionID_ = -1;
  OverrideSequenceID_ = -1;
  ForceUpdateMesh_ = true;
}

std::string ClipAnimation::GetSortingLayerName() const { return MeshRenderer_ ? MeshRenderer_->sortingLayerName() : std::string(); }

void ClipAnimation::SetSortingLayerName(const std::string& name) {
  if (MeshRenderer_) MeshRenderer_->SetSortingLayerName(name);
}

int ClipAnimation::GetOrderInLayer() const { return MeshRenderer_ ? MeshRenderer_->sortingOrder() : 0; }

void ClipAnimation::SetOrderInLayer(int order) {
  if (MeshRenderer_) MeshRenderer_->SetSortingOrder(order);
}

void ClipAnimation::SetClipAnimationDataAsset(std::shared_ptr<ClipAnimationDataAsset> asset) {
  if (asset == SourceClipAnimationDataAsset_) return;
  SourceClipAnimationDataAsset_ = std::move(asset);
  // The frame number, suits and material slots belong to the old asset, so they are dropped before
  // Initialize builds from the new one.
  PreFrameID_ = -1;
  RestartAt(0, 0, 0);
  SuitChangeDic_.clear();
  materialBuffer.clear();
  Initialize(true);
}

void ClipAnimation::Initialize(bool overwrite) {
  if (valid && !overwrite) return;
  if (MeshFilter_) MeshFilter_->SetMesh(nullptr);
  // Stays false when there is no asset or no data, and then Update and LateUpdate do nothing.
  valid = false;
  mesh_.reset();
  ClipAnimationData_ = nullptr;
  MeshRenderer_ = GetComponent<engine::MeshRenderer>();
  if (MeshRenderer_ && MeshRenderer_->enabled()) MeshRenderer_->SetSharedMaterial(nullptr);
  if (!SourceClipAnimationDataAsset_) return;
  ClipAnimationData_ = SourceClipAnimationDataAsset_->GetClipAnimationData(false);
  if (!ClipAnimationData_) return;
  valid = true;
  MeshFilter_ = GetComponent<engine::MeshFilter>();
  mesh_ = std::make_shared<engine::Mesh>();
  if (MeshFilter_) MeshFilter_->SetMesh(mesh_);
  // Suits are written to this list, while the asset's own list stays as the source to go back to.
  RunningMaterialList_ = SourceClipAnimationDataAsset_->SourceMaterialList_;
  ForceUpdateMesh_ = true;
  UpdateMesh();
}

void ClipAnimation::Start() {
  // Suits chosen before the first frame apply to the fresh material list.
  for (const auto& [texture, suit] : SuitChangeDic_) RefreshSuit(texture);
}

void ClipAnimation::Update() {
  if (valid) Tick();
}

void ClipAnimation::LateUpdate() {
  if (valid) UpdateMesh();
}

void ClipAnimation::Tick() {
  if (OverrideActive() || PauseAnimation_ || !ClipAnimationData_) return;
  // Time is counted in calls of Tick, not seconds: from 0, with a duration of 3 and TimeScale_ 1,
  // the sequence changes on the third call.
  CurrentSequenceDuration_ += TimeScale_;
  int d = ClipAnimationData_->GetSequenceDuration(ClipAnimationData_->GetSequenceIndex(CurrentActionID_, CurrentSequenceID_));
  if (d < 0) return;
  if (CurrentSequenceDuration_ < static_cast<float>(d)) {
    UpdateMesh_ = false;
    return;
  }
  // Time beyond the duration is dropped, and at most one sequence passes per call, however large
  // TimeScale_ is.
  CurrentSequenceDuration_ = 0;
  PreSequenceID_ = CurrentSequenceID_;
  CurrentSequenceID_ = NextSequence(CurrentSequenceID_);
  // A sequence that stays the same, as with eHold, asks for no redraw.
  if (CurrentSequenceID_ != PreSequenceID_) UpdateMesh_ = true;
}

int ClipAnimation::NextSequence(int s) {
  int count = ClipAnimationData_->GetActionSequenceCount(CurrentActionID_);
  switch (PlayType_) {
    case eHold:
      return s;
    case eNotCircle:
      if (s + 1 < count) return s + 1;
      // Reached when the last sequence's duration has run out, not when it begins. The flag keeps
      // the event to one call until RestartAt clears it.
      if (!IsPlayEndWhenNotCircle_) {
        IsPlayEndWhenNotCircle_ = true;
        _OnPlayOverWhenNotCircle.Invoke();
      }
      return s;
    case eCircle:
      // With three sequences, 2 is followed by 0. An action without sequences gives 0 instead of a
      // division by zero.
      return count > 0 ? (s + 1) % count : 0;
  }
  return s;
}

int ClipAnimation::ChooseFrame() const {
  const ClipAnimationData& data = *ClipAnimationData_;
  if (!OverrideActive()) return data.GetFrameID(CurrentActionID_, CurrentSequenceID_);
  switch (OverridePlayType_) {
    case eHold:
      return data.GetFrameID(OverrideActionID_, OverrideSequenceID_);
    case eNotCircle:
      // Here OverrideSequenceID_ goes to the lookup by duration instead of serving as a sequence
      // index; only the flag tells eNotCircle from eCircle.
      return data.GetFrameIDByAdditiveDuration(OverrideActionID_, OverrideSequenceID_, false);
    case eCircle:
      return data.GetFrameIDByAdditiveDuration(OverrideActionID_, OverrideSequenceID_, true);
  }
  return 0;
}

void ClipAnimation::UpdateMesh() {
  if (!UpdateMesh_ && !ForceUpdateMesh_) return;
  if (!ClipAnimationData_ && SourceClipAnimationDataAsset_) ClipAnimationData_ = SourceClipAnimationDataAsset_->GetClipAnimationData(true);
  if (!ClipAnimationData_ || !mesh_) return;
  const ClipAnimationData& data = *ClipAnimationData_;
  int frame = ChooseFrame();
  // Different sequences may show the same frame, and then the mesh is already right unless a
  // setter forced a rebuild.
  if (frame == PreFrameID_ && !ForceUpdateMesh_) return;
  PreFrameID_ = frame;
  for (auto& list : submeshes) list.clear();
  materialIndexBuffer.clear();
  // A frame number outside the data gives no quads, which leaves the mesh with empty submeshes.
  int n = frame >= 0 && frame < data.FrameCount_ ? data.GetFrameSpriteCount(frame) : 0;
  size_t needed = 4 * static_cast<size_t>(n);
  // The buffers only grow here. After a frame of 10 quads, one of 3 keeps all 40 vertices, but its
  // triangles use only the first 12.
  if (vertexBuffer.size() < needed) {
    vertexBuffer.resize(needed);
    uvBuffer.resize(needed);
    colorBuffer.resize(needed);
  }
  bool mirror = UseOverrideFlip_ ? OverrideFlipY_ : FlipY_;
  float z = 0;
  int previousTexture = -1, submesh = 0, quad = 0;
  bool drewAny = false;
  for (int k = 0; k < n; ++k) {
    int sprite = data.GetFrameSpriteOffset(frame) + k;
    int texture = data.GetModuleImageIndex(data.GetSpriteModuleID(sprite));
    const auto* source = SourceMaterial(texture);
    // A module without a material is skipped. Its four vertices keep old values, which does no
    // harm because no triangle refers to them.
    if (!source || !*source) continue;
    BuildQuad(k, sprite, mirror, z);
    bool begun = false;
    // Only neighbours in drawing order share a submesh, so a texture may come up again: textures
    // 0, 0, 1, 0 give three submeshes with materials 0, 1, 0.
    if (previousTexture != -1 && texture != previousTexture) {
      ++submesh;
      quad = 0;
      begun = true;
    }
    if (previousTexture == -1 || begun) materialIndexBuffer.push_back(texture);
    previousTexture = texture;
    if (submeshes.size() <= static_cast<size_t>(submesh)) submeshes.resize(static_cast<size_t>(submesh) + 1);
    int v = 4 * k;
    // Corners are stored bottom left, bottom right, top left, top right, and both triangles run
    // the same way round. Indices follow k, so skipped modules leave gaps.
    submeshes[static_cast<size_t>(submesh)].insert(submeshes[static_cast<size_t>(submesh)].end(), {v, v + 2, v + 1, v + 2, v + 3, v + 1});
    ++quad;
    drewAny = true;
    z += ZSpacing_;
  }
  mesh_->AssignVertices(vertexBuffer);
  mesh_->AssignUV(uvBuffer);
  mesh_->AssignColors32(colorBuffer);
  ApplySubmeshes(drewAny, submesh);
  if (MeshRenderer_) MeshRenderer_->AssignSharedMaterials(materialBuffer);
  UpdateMesh_ = false;
  ForceUpdateMesh_ = false;
}

// Writes the four vertices, texture coordinates and colours of one module at 4 * quadIndex. The
// buffers must already be large enough and the module's material present; UpdateMesh ensures both.
void ClipAnimation::BuildQuad(int quadIndex, int sprite, bool mirror, float z) {
  const ClipAnimationData& data = *ClipAnimationData_;
  int code = data.GetSpriteFlip(sprite);
  int module = data.GetSpriteModuleID(sprite);
  const engine::Rect& rect = data.GetModuleRect(module);
  float w = rect.width, h = rect.height;
  FlipPlacement place = Placement(code);
  // The half size after the turn keeps the module's top left corner at the sprite position: a 20
  // by 10 module with code 1 has its centre 5 across and 10 down.
  float hx = place.known ? (place.swapAxes ? h : w) / 2 : 0;
  float hy = place.known ? (place.swapAxes ? w : h) / 2 : 0;
  int t = data.GetSpriteExDataIndex(sprite);
  int angle = place.angle;
  float fx = 1, fy = 1;
  engine::Color color = engine::Color::White();
  // An index of -1 means the sprite has no transform of its own and keeps scale 1 and white.
  if (t != -1) {
    angle += data.GetTransformRotation(t);
    fx = data.GetTransformScaleX(t);
    fy = data.GetTransformScaleY(t);
    if (SwapsScales(code)) std::swap(fx, fy);
    color = data.GetTransformColor(t);
  }
  const DegreeTable& table = DegreeTable::Get();
  // The remainder of a negative number is negative in C++, so 360 is added before the second one:
  // -90 becomes 270, and 450 becomes 90. The table has no other entries.
  size_t degree = static_cast<size_t>(((angle % 360) + 360) % 360);
  float sin = table.sin[degree], cos = table.cos[degree];
  float s = data.DefaultScale_;
  engine::Vec2 p = data.GetSpritePosition(sprite);
  // Positions in the data grow downwards and those in the mesh upwards, hence the minus for y.
  float cx = s * (p.x + hx), cy = -s * (p.y + hy);
  // The low edge is the positive one because corner subtracts its second argument; at angle 0 it
  // ends up below the centre. Positive angles turn clockwise.
  float left = -s * fx * w / 2, right = s * fx * w / 2, low = s * fy * h / 2, high = -s * fy * h / 2;
  auto corner = [&](float across, float up) {
    float x = cx + across * cos - up * sin;
    float y = cy - across * sin - up * cos;
    // Negating x after the turn mirrors the whole frame about the component's origin, not each
    // module in its place.
    return engine::Vec3{mirror ? -x : x, y, z};
  };
  size_t v = 4 * static_cast<size_t>(quadIndex);
  vertexBuffer[v] = corner(left, low);
  vertexBuffer[v + 1] = corner(right, low);
  vertexBuffer[v + 2] = corner(left, high);
  vertexBuffer[v + 3] = corner(right, high);

  const auto& texture = (*SourceMaterial(data.GetModuleImageIndex(module)))->mainTexture();
  float tw = texture ? static_cast<float>(texture->width()) : 1, th = texture ? static_cast<float>(texture->height()) : 1;
  // Half a texel is cut from each side so that filtering does not pull in neighbouring parts of
  // the texture. With a width of 100, x 10 and w 20, u runs from 0.105 to 0.295.
  float uMin = (rect.x + 0.5f) / tw, uMax = (rect.x + w - 0.5f) / tw;
  float vMin = (th - rect.y - h + 0.5f) / th, vMax = (th - rect.y - 0.5f) / th;
  if (place.mirror) std::swap(uMin, uMax);
  // v above counts from the texture's bottom; the engine's textures count it from the top.
  uvBuffer[v] = {uMin, 1 - vMin};
  uvBuffer[v + 1] = {uMax, 1 - vMin};
  uvBuffer[v + 2] = {uMin, 1 - vMax};
  uvBuffer[v + 3] = {uMax, 1 - vMax};
  engine::Color32 c{Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
  for (size_t i = 0; i < 4; ++i) colorBuffer[v + i] = c;
}

void ClipAnimation::ApplySubmeshes(bool drewAny, int submesh) {
  static const std::vector<int> EmptySubMesh;
  if (drewAny) {
    size_t m = static_cast<size_t>(submesh) + 1;
    // This buffer does not shrink here, and the submesh count follows it, so each material keeps a
    // submesh. If three were used before and one is now, the other two get empty triangle lists
    // below.
    if (materialBuffer.size() < m) materialBuffer.resize(m);
    mesh_->SetSubMeshCount(static_cast<int>(materialBuffer.size()));
    for (size_t i = 0; i < m; ++i) {
      mesh_->AssignTriangles(submeshes[i], static_cast<int>(i));
      // Indexed by texture, this is where a chosen suit reaches the renderer.
      materialBuffer[i] = RunningMaterialList_[static_cast<size_t>(materialIndexBuffer[i])];
    }
    for (size_t i = m; i < materialBuffer.size(); ++i) mesh_->AssignTriangles(EmptySubMesh, static_cast<int>(i));
    return;
  }
  mesh_->SetSubMeshCount(static_cast<int>(materialBuffer.size()));
  for (size_t i = 0; i < materialBuffer.size(); ++i) mesh_->AssignTriangles(EmptySubMesh, static_cast<int>(i));
}

// Gives null for an index outside the list, but may also point to an empty material, so callers
// test both.
const std::shared_ptr<engine::Material>* ClipAnimation::SourceMaterial(int texture) const {
  if (!SourceClipAnimationDataAsset_ || texture < 0) return nullptr;
  const auto& list = SourceClipAnimationDataAsset_->SourceMaterialList_;
  return static_cast<size_t>(texture) < list.size() ? &list[static_cast<size_t>(texture)] : nullptr;
}

void ClipAnimation::SetSuit(int suitPositionIndex, int suitChangeIndex) {
  if (!SourceClipAnimationDataAsset_) return;
  const auto& suits = SourceClipAnimationDataAsset_->SuitMaterialsDic_;
  auto it = suits.find(suitPositionIndex);
  // A negative index goes back to the asset's own material. A suit that the asset lacks changes
  // neither the record nor the material.
  if (suitChangeIndex < 0 || (it != suits.end() && static_cast<size_t>(suitChangeIndex) < it->second.size())) {
    SuitChangeDic_[suitPositionIndex] = suitChangeIndex;
    PutRunningMaterial(suitPositionIndex, suitChangeIndex);
  }
  ForceUpdateMesh_ = true;
}

int ClipAnimation::GetSuit(int suitIndex) const {
  auto it = SuitChangeDic_.find(suitIndex);
  // A position without a choice gives -1, which PutRunningMaterial takes as the asset's own
  // material.
  return it == SuitChangeDic_.end() ? -1 : it->second;
}

void ClipAnimation::RefreshSuit(int suitIndex) {
  if (!SourceClipAnimationDataAsset_) return;
  PutRunningMaterial(suitIndex, GetSuit(suitIndex));
  ForceUpdateMesh_ = true;
}

void ClipAnimation::ClearAllSuitInfo() {
  if (SourceClipAnimationDataAsset_)
    for (const auto& [texture, suit] : SuitChangeDic_) PutRunningMaterial(texture, -1);
  SuitChangeDic_.clear();
  ForceUpdateMesh_ = true;
}

// Needs SourceClipAnimationDataAsset_ to be set, which its callers check. It changes only the
// running list; recording the choice is left to SetSuit.
void ClipAnimation::PutRunningMaterial(int texture, int suit) {
  if (texture < 0 || static_cast<size_t>(texture) >= RunningMaterialList_.size()) return;
  const auto& suits = SourceClipAnimationDataAsset_->SuitMaterialsDic_;
  auto it = suits.find(texture);
  if (suit >= 0 && it != suits.end() && static_cast<size_t>(suit) < it->second.size()) {
    RunningMaterialList_[static_cast<size_t>(texture)] = it->second[static_cast<size_t>(suit)];
    return;
  }
  // Reached for a negative or unknown suit.
  const auto* source = SourceMaterial(texture);
  RunningMaterialList_[static_cast<size_t>(texture)] = source ? *source : nullptr;
}

int ClipAnimation::GetCurrentSequenceMaxValue() const {
  if (!ClipAnimationData_ || CurrentActionID_ >= ClipAnimationData_->GetActionCount()) return 0;
  // The highest sequence index rather than the count: three sequences give 2, and none gives 0.
  return std::max(ClipAnimationData_->GetActionSequenceCount(CurrentActionID_) - 1, 0);
}

// Emptied buffers make the next rebuild size them anew to what its frame needs.
void ClipAnimation::Begin() {
  vertexBuffer.clear();
  colorBuffer.clear();
  uvBuffer.clear();
}

}  // namespace qb
