#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "scene/CCNode.h"
#include "scene/MarrowPlayback.h"

namespace qb {

// The node of a world-space skeletal animation (the skeletal component on the same object,
// added first when missing). It plays animations on tracks, plays the sounds that animation
// events name, forwards completions and events to the game, switches skins, answers questions
// about slots and ties other nodes to slots so that they follow a bone every frame.
class CCMarrow : public CCNode {
 public:
  using CompleteListener = MarrowPlayback::CompleteListener;
  using EventListener = MarrowPlayback::EventListener;

  // A slot with tied nodes, in the order they were tied.
  struct SlotNode {
    engine::Slot* slot = nullptr;
    std::vector<engine::Handle<CCNode>> nodeList;
  };

  // A copy of the cached skeletal template of that name, else of a skeletal template loaded
  // from that resource path; its object is named name. None when neither exists (logged once
  // per name).
  static CCMarrow* Create(std::string_view name);
  // Questions about the cached template of that name.
  static bool Exist(std::string_view file);
  static bool Exist(std::string_view file, std::string_view animation);
  static bool ExistSound(std::string_view file, std::string_view sound);

  const engine::SkeletonClip* FindAnimation(std::string_view animationName);
  // Replaces what plays on the track; the entry's events play their sounds. None without a
  // skeleton or for an unknown animation.
  std::shared_ptr<engine::TrackEntry> SetAnimation(int trackIndex, std::string_view animationName, bool loop);
  // Queues the animation delay seconds after what plays on the track.
  std::shared_ptr<engine::TrackEntry> AddAnimation(int trackIndex, std::string_view animationName, bool loop,
                                                   float delay = 0);
  std::shared_ptr<engine::TrackEntry> GetCurrent(int trackIndex = 0);
  // 0 when there is no such animation.
  float GetAnimationDuration(std::string_view animationName);
  // The duration of what plays on the track; 0 (logged) when nothing does.
  float GetAnimationDuration(int trackIndex = 0);
  static float GetAnimationDuration(const engine::TrackEntry& entry) { return entry.duration(); }
  static float GetAnimationDuration(const engine::SkeletonClip& animation) { return animation.duration(); }
  // Jumps every track forward by time seconds in one step.
  void SetTime(float time);
  void SetSkin(std::string_view skin);
  // The skeleton's scale y becomes -1, or 1.
  void SetSkeletonFlipY(bool isFlipY);

  // Node-wide handlers: every completion of any entry on any track, every animation event.
  void SetCompleteListener(CompleteListener callback) { onComplete = std::move(callback); }
  void SetEventNameListener(EventListener callback) { onEvent = std::move(callback); }
  static void AddTrackEventNameListener(engine::TrackEntry& entry, EventListener listener);
  static void AddTrackCompleteListener(engine::TrackEntry& entry, CompleteListener callback);
  // The node removes itself the first time any of its animations completes (until another
  // complete listener replaces this one).
  void AutoRemove();

  engine::Slot* GetSlot(std::string_view slotName);
  // The slot's bone local (x, y); (0, 0) for a missing slot.
  engine::Vec2 GetSlotPosition(std::string_view slotName);
  // The slot's bone local scale; 1 for a missing slot.
  float GetSlotScaleX(std::string_view slotName);
  float GetSlotScaleY(std::string_view slotName);
  // The slot's bone world scale; (1, 1) for a missing slot.
  engine::Vec2 GetSlotScale(std::string_view slotName);
  // The slot's record, made on first request; none when the skeleton has no such slot.
  SlotNode* GetSlotNode(std::string_view slotName);
  // Makes node a child of this one (the cascades apply) that follows the slot's bone from now
  // on; nothing when the slot is missing.
  void AddSlotNode(CCNode* node, std::string_view slotName);
  // Removes every node tied to the slot, in tie order; the record stays.
  void RemoveSlotNodes(std::string_view slotName);
  // Places node on the bone: position at the bone's world position, scale its world scale (z
  // 0), rotation the bone's own rotation.
  void UpdateSlotNode(CCNode& node, const engine::Slot& slot);

  engine::SkeletonAnimation* skeletonAnimation();

  CompleteListener onComplete;
  EventListener onEvent;

 protected:
  void OnCreated() override;
  // Subscribes the node-wide handlers; a completion before the first frame is not forwarded.
  void Start() override;
  // Tied nodes follow their bones (after the skeleton has posed this frame).
  void Update() override;

 private:
  engine::Skeleton* skeleton();
  const engine::Bone* SlotBone(std::string_view slotName);

  engine::Handle<engine::SkeletonAnimation> skeletonAnimation_;
  std::map<std::string, SlotNode, std::less<>> slotNodes;
};

}  // namespace qb
