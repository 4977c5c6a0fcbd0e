/*
 * Keeps UI objects aligned with skeleton slots and passes playback calls on to MarrowPlayback with
 * this object's own graphic. GetMarrowGraphic supplies that graphic to the other methods, adding
 * it when missing. AddSlotObject records a node under its slot name and places it at once; Update
 * then finds each recorded slot again every frame and places its nodes anew through
 * UpdateSlotObject. One worldPositionStays flag governs all tied objects, whichever call set it
 * last.
 */
#include "scene/MarrowGraphic_Extend.h"

#include "engine/anim/Skeleton.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace qb {

namespace {
constexpr float kUnits = engine::SkeletonGraphic::kCanvasUnitsPerUnit;
}  // namespace

engine::SkeletonGraphic* MarrowGraphic_Extend::GetMarrowGraphic() {
  // The handle tests as none once the graphic is destroyed, so the lookup below runs again instead
  // of a dangling pointer being returned.
  if (engine::SkeletonGraphic* cached = marrowGraphic.Get()) return cached;
  auto* graphic = GetComponent<engine::SkeletonGraphic>();
  if (!graphic) graphic = gameObject()->AddComponent<engine::SkeletonGraphic>();
  marrowGraphic = graphic;
  return graphic;
}

void MarrowGraphic_Extend::Start() {
  engine::SkeletonGraphic* graphic = GetMarrowGraphic();
  if (!graphic->state()) return;
  MarrowPlayback::Forward(*graphic->state(), this);
  if (auto entry = graphic->state()->GetCurrent(0)) MarrowPlayback::AddEventSound(*entry);
}

std::shared_ptr<engine::TrackEntry> MarrowGraphic_Extend::GetCurrent(int trackIndex) {
  return MarrowPlayback::GetCurrent(GetMarrowGraphic(), trackIndex);
}

std::shared_ptr<engine::TrackEntry> MarrowGraphic_Extend::SetAnimation(int trackIndex, std::string_view animationName,
                                                                       bool loop) {
  return MarrowPlayback::SetAnimation(GetMarrowGraphic(), trackIndex, animationName, loop);
}

std::shared_ptr<engine::TrackEntry> MarrowGraphic_Extend::AddAnimation(int trackIndex, std::string_view animationName,
                                                                       bool loop, float delay) {
  return MarrowPlayback::AddAnimation(GetMarrowGraphic(), trackIndex, animationName, loop, delay);
}

MarrowGraphic_Extend::SlotObject* MarrowGraphic_Extend::GetSlotObject(std::string_view slotName) {
  engine::Skeleton* skeleton = GetMarrowGraphic()->skeleton();
  engine::Slot* slot = skeleton ? skeleton->FindSlot(slotName) : nullptr;
  if (!slot) return nullptr;
  auto it = slotObjects.find(slotName);
  // Entries of a std::map do not move when others are added, so the returned record pointer stays
  // valid while the record exists.
  if (it == slotObjects.end()) it = slotObjects.emplace(std::string(slotName), SlotObject{}).first;
  it->second.slot = slot;
  return &it->second;
}

void MarrowGraphic_Extend::AddSlotObject(engine::GameObject* node, std::string_view slotName,
                                         bool worldPositionStays) {
  this->worldPositionStays = worldPositionStays;
  SlotObject* record = GetSlotObject(slotName);
  if (!record) return;
  // The local position this leaves is replaced at once by UpdateSlotObject below, so the node
  // jumps to the bone.
  node->transform()->SetParent(transform(), true);
  record->childs.emplace_back(node);
  UpdateSlotObject(*node, *record->slot);
}

void MarrowGraphic_Extend::RemoveSlotObjects(std::string_view slotName) {
  auto it = slotObjects.find(slotName);
  if (it == slotObjects.end()) return;
  for (const engine::Handle<engine::GameObject>& child : it->second.childs) engine::Destroy(child.Get());
  it->second.childs.clear();
}

void MarrowGraphic_Extend::UpdateSlotObject(engine::GameObject& node, const engine::Slot& slot) {
  const engine::Bone& bone = slot.bone();
  engine::Transform* t = node.transform();
  if (worldPositionStays) {
    // A bone at world x 1.5 and y -2 puts the node at 150, -200.
    t->SetLocalPosition({bone.worldX() * kUnits, bone.worldY() * kUnits, 0});
    t->SetLocalScale({bone.worldScaleX(), bone.worldScaleY(), 0});
  } else {
    t->SetLocalPosition({bone.x * kUnits, bone.y * kUnits, 0});
    t->SetLocalScale({bone.scaleX, bone.scaleY, 0});
  }
  // Reading the angles back keeps the node's own x and y tilt; only z follows the bone.
  engine::Vec3 euler = t->localEulerAngles();
  t->SetLocalEulerAngles({euler.x, euler.y, bone.rotation});
  if (auto* label = node.GetComponent<engine::Text>()) {
    engine::Color color = label->color();
    color.a = bone.a();
    label->SetColor(color);
  }
  if (auto* group = node.GetComponent<engine::CanvasGroup>()) group->SetAlpha(bone.a());
}

void MarrowGraphic_Extend::Update() {
  engine::Skeleton* skeleton = GetMarrowGraphic()->skeleton();
  for (auto& [name, record] : slotObjects) {
    // Looked up again each frame: the slot belongs to the skeleton the graphic has now.
    record.slot = skeleton ? skeleton->FindSlot(name) : nullptr;
    // Nodes of a slot the skeleton lacks are left where they are and stay recorded, so they follow
    // again if the slot returns.
    if (!record.slot) continue;
    // Has to come before the loop, which dereferences each handle without a test.
    std::erase_if(record.childs, [](const engine::Handle<engine::GameObject>& child) { return !child; });
    for (const engine::Handle<engine::GameObject>& child : record.childs) UpdateSlotObject(*child, *record.slot);
  }
}

}  // namespace qb
