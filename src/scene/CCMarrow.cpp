/*
 * Puts a skeletal animation behind the node interface and keeps other nodes attached to its slots.
 * Track calls pass through skeletonAnimation(), which finds or adds the component, and on to
 * MarrowPlayback. Start connects the animation state to this node, whose onComplete and onEvent
 * hold the node-wide handlers. Slot queries go from the skeleton to the slot to its bone and fall
 * back to neutral values when a link is missing. Tied nodes are kept as handles in slotNodes, and
 * Update places them again each frame.
 */
#include "scene/CCMarrow.h"

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonTemplate.h"
#include "engine/core/Log.h"
#include "scene/AssetManager.h"

namespace qb {

CCMarrow* CCMarrow::Create(std::string_view name) {
  CCMarrow* node = AssetManager::GetInstance().InstantiateMarrow(name);
  if (!node) node = AssetManager::InstantiateResource<CCMarrow>(name);
  if (!node) {
    AssetManager::GetInstance().ReportMissing("Prefabs/Marrow", name);
    return nullptr;
  }
  node->gameObject()->SetName(std::string(name));
  return node;
}

// Asks the cache alone, so Create can still succeed through the resource path when this returns
// false.
bool CCMarrow::Exist(std::string_view file) { return AssetManager::GetInstance().GetMarrow(file) != nullptr; }

bool CCMarrow::Exist(std::string_view file, std::string_view animation) {
  return engine::SkeletonTemplate::HasAnimation(AssetManager::GetInstance().GetMarrow(file).get(), animation);
}

bool CCMarrow::ExistSound(std::string_view file, std::string_view sound) {
  return engine::SkeletonTemplate::HasSound(AssetManager::GetInstance().GetMarrow(file).get(), sound);
}

void CCMarrow::OnCreated() {
  skeletonAnimation();
  CCNode::OnCreated();
}

void CCMarrow::Start() {
  if (engine::SkeletonAnimation* animation = skeletonAnimation(); animation && animation->state())
    MarrowPlayback::Forward(*animation->state(), this);
}

engine::SkeletonAnimation* CCMarrow::skeletonAnimation() {
  // Once the cached component is destroyed the handle gives null, and the next call searches again
  // or adds a new one.
  if (engine::SkeletonAnimation* cached = skeletonAnimation_.Get()) return cached;
  auto* animation = GetComponent<engine::SkeletonAnimation>();
  if (!animation) animation = gameObject()->AddComponent<engine::SkeletonAnimation>();
  skeletonAnimation_ = animation;
  return animation;
}

engine::Skeleton* CCMarrow::skeleton() { return skeletonAnimation()->skeleton(); }

const engine::SkeletonClip* CCMarrow::FindAnimation(std::string_view animationName) {
  const auto& data = skeletonAnimation()->skeletonData();
  return data ? data->FindAnimation(animationName) : nullptr;
}

std::shared_ptr<engine::TrackEntry> CCMarrow::SetAnimation(int trackIndex, std::string_view animationName, bool loop) {
  return MarrowPlayback::SetAnimation(skeletonAnimation(), trackIndex, animationName, loop);
}

std::shared_ptr<engine::TrackEntry> CCMarrow::AddAnimation(int trackIndex, std::string_view animationName, bool loop,
                                                           float delay) {
  return MarrowPlayback::AddAnimation(skeletonAnimation(), trackIndex, animationName, loop, delay);
}

std::shared_ptr<engine::TrackEntry> CCMarrow::GetCurrent(int trackIndex) {
  return MarrowPlayback::GetCurrent(skeletonAnimation(), trackIndex);
}

float CCMarrow::GetAnimationDuration(std::string_view animationName) {
  const engine::SkeletonClip* animation = FindAnimation(animationName);
  return animation ? animation->duration() : 0;
}

float CCMarrow::GetAnimationDuration(int trackIndex) {
  if (auto entry = GetCurrent(trackIndex)) return entry->duration();
  engine::Log::Error("CCMarrow \"{}\": nothing plays on track {}", gameObject()->name(), trackIndex);
  return 0;
}

void CCMarrow::SetTime(float time) { skeletonAnimation()->Advance(time); }

void CCMarrow::SetSkin(std::string_view skin) {
  if (engine::Skeleton* s = skeleton()) s->SetSkin(skin);
}

void CCMarrow::SetSkeletonFlipY(bool isFlipY) {
  // Assigns instead of multiplying, so repeating a call changes nothing, and another y scale is
  // overwritten: 0.5 becomes 1 when isFlipY is false.
  if (engine::Skeleton* s = skeleton()) s->scaleY = isFlipY ? -1.0f : 1.0f;
}

void CCMarrow::AddTrackEventNameListener(engine::TrackEntry& entry, EventListener listener) {
  entry.onEvent().Add(std::move(listener));
}

void CCMarrow::AddTrackCompleteListener(engine::TrackEntry& entry, CompleteListener callback) {
  entry.onComplete().Add(std::move(callback));
}

void CCMarrow::AutoRemove() {
  engine::Handle<CCMarrow> self(this);
  // Takes the one node-wide completion slot, so a handler set earlier is dropped, while listeners
  // added to single track entries are separate and stay.
  onComplete = [self](engine::TrackEntry&) {
    if (CCMarrow* node = self.Get()) node->RemoveFromParent();
  };
}

engine::Slot* CCMarrow::GetSlot(std::string_view slotName) {
  engine::Skeleton* s = skeleton();
  return s ? s->FindSlot(slotName) : nullptr;
}

const engine::Bone* CCMarrow::SlotBone(std::string_view slotName) {
  const engine::Slot* slot = GetSlot(slotName);
  return slot ? &slot->bone() : nullptr;
}

engine::Vec2 CCMarrow::GetSlotPosition(std::string_view slotName) {
  const engine::Bone* bone = SlotBone(slotName);
  return bone ? engine::Vec2{bone->x, bone->y} : engine::Vec2{0, 0};
}

float CCMarrow::GetSlotScaleX(std::string_view slotName) {
  const engine::Bone* bone = SlotBone(slotName);
  return bone ? bone->scaleX : 1.0f;
}

float CCMarrow::GetSlotScaleY(std::string_view slotName) {
  const engine::Bone* bone = SlotBone(slotName);
  return bone ? bone->scaleY : 1.0f;
}

engine::Vec2 CCMarrow::GetSlotScale(std::string_view slotName) {
  const engine::Bone* bone = SlotBone(slotName);
  return bone ? engine::Vec2{bone->worldScaleX(), bone->worldScaleY()} : engine::Vec2{1, 1};
}

// The slot is checked before the map, so an unknown name leaves no record behind. The returned
// pointer stays valid while other records are added, because std::map does not move its elements,
// and the slot in it is refreshed by each call.
CCMarrow::SlotNode* CCMarrow::GetSlotNode(std::string_view slotName) {
  engine::Slot* slot = GetSlot(slotName);
  if (!slot) return nullptr;
  auto it = slotNodes.find(slotName);
  if (it == slotNodes.end()) it = slotNodes.emplace(std::string(slotName), SlotNode{}).first;
  it->second.slot = slot;
  return &it->second;
}

// The node must not be null. When the slot is missing it is left as it was, without a new parent.
void CCMarrow::AddSlotNode(CCNode* node, std::string_view slotName) {
  SlotNode* record = GetSlotNode(slotName);
  if (!record) return;
  AddChild(node);
  record->nodeList.emplace_back(node);
  // Placed right away, so the node does not wait for the next Update to reach its bone.
  UpdateSlotNode(*node, *record->slot);
}

void CCMarrow::RemoveSlotNodes(std::string_view slotName) {
  auto it = slotNodes.find(slotName);
  if (it == slotNodes.end()) return;
  for (const engine::Handle<CCNode>& node : it->second.nodeList)
    if (CCNode* live = node.Get()) live->RemoveFromParent();
  // RemoveFromParent destroys the objects only at the end of the frame, so the list is emptied
  // here to keep Update from placing them meanwhile.
  it->second.nodeList.clear();
}

// The bone's world values are written as the node's local position and scale, relative to its
// parent, which AddSlotNode has made this node.
void CCMarrow::UpdateSlotNode(CCNode& node, const engine::Slot& slot) {
  const engine::Bone& bone = slot.bone();
  node.SetPosition(bone.worldPosition());
  node.SetScale(engine::Vec2{bone.worldScaleX(), bone.worldScaleY()});
  node.SetRotation(bone.rotation);
}

void CCMarrow::Update() {
  engine::Skeleton* s = skeleton();
  for (auto& [name, record] : slotNodes) {
    // Looked up again each frame: the slot belongs to the skeleton the component has now.
    record.slot = s ? s->FindSlot(name) : nullptr;
    // A record without a slot keeps its nodes where they last were, and they follow again if a
    // later skeleton has a slot of that name.
    if (!record.slot) continue;
    const engine::Bone& bone = record.slot->bone();
    engine::Log::Debug("({:.1f}, {:.1f})", bone.worldX(), bone.worldY());
    // Tied nodes that removed themselves drop out.
    std::erase_if(record.nodeList, [](const engine::Handle<CCNode>& node) { return !node; });
    // The erase just above removed the empty handles, which is why this loop can dereference
    // without a check.
    for (const engine::Handle<CCNode>& node : record.nodeList) UpdateSlotNode(*node, *record.slot);
  }
}

}  // namespace qb
