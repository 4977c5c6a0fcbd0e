#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Component.h"
#include "scene/MarrowPlayback.h"

namespace qb {

// Does for a skeleton on a canvas what CCMarrow does in the world: event sounds, completion and
// event forwarding, and UI objects tied to slots (one skeleton unit is 100 canvas units). Its
// object always carries the skeletal graphic (added first when missing).
class MarrowGraphic_Extend : public engine::Component {
 public:
  using CompleteListener = MarrowPlayback::CompleteListener;
  using EventListener = MarrowPlayback::EventListener;

  // A slot with tied objects, in the order they were tied.
  struct SlotObject {
    engine::Slot* slot = nullptr;
    std::vector<engine::Handle<engine::GameObject>> childs;
  };

  std::shared_ptr<engine::TrackEntry> GetCurrent(int trackIndex = 0);
  // The entries' events play their sounds.
  std::shared_ptr<engine::TrackEntry> SetAnimation(int trackIndex, std::string_view animationName, bool loop);
  std::shared_ptr<engine::TrackEntry> AddAnimation(int trackIndex, std::string_view animationName, bool loop,
                                                   float delay = 0);
  engine::SkeletonGraphic* GetMarrowGraphic();
  void SetComplete(CompleteListener callback) { onComplete = std::move(callback); }
  void SetEvent(EventListener callback) { onEvent = std::move(callback); }

  // The slot's record, made on first request; none when the skeleton has no such slot.
  SlotObject* GetSlotObject(std::string_view slotName);
  // Parents node to this object (keeping its world position) and has it follow the slot's bone:
  // its world values when worldPositionStays, else its local ones. The flag applies to every
  // tied object of the component from now on.
  void AddSlotObject(engine::GameObject* node, std::string_view slotName, bool worldPositionStays = true);
  // Destroys every object tied to the slot, in tie order; the record stays.
  void RemoveSlotObjects(std::string_view slotName);
  // Position (× 100) and scale (z 0) from the bone, rotation about z by the bone's own rotation,
  // and the bone's matrix element a as the alpha of a label or canvas group on the object.
  void UpdateSlotObject(engine::GameObject& node, const engine::Slot& slot);

  bool worldPositionStays = false;
  CompleteListener onComplete;
  EventListener onEvent;

 protected:
  void Awake() override { GetMarrowGraphic(); }
  // Subscribes the forwarding and gives the entry already playing on track 0 (the template's
  // starting animation) its event sounds.
  void Start() override;
  void Update() override;

 private:
  engine::Handle<engine::SkeletonGraphic> marrowGraphic;
  std::map<std::string, SlotObject, std::less<>> slotObjects;
};

}  // namespace qb
