/*
 * Keeps one checked flag and draws it in one of three looks. Clicks and submits go through Toggle
 * to Set, which stores the flag, lets the group uncheck its other boxes, redraws and then raises
 * the event. Membership has two parts: the stored group handle, and the registration in that
 * group, which is dropped on disable and renewed on enable. The authoring methods build, find and
 * resize the child that carries the sprite or skeletal look.
 */
#include "corelib/widgets/UI_CheckBox.h"

#include "corelib/widgets/UI_CheckBoxGroup.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace qb {

namespace {
// The size of a freshly built skeletal look.
constexpr engine::Vec2 kMarrowSize{100, 30};
}  // namespace

UI_CheckBoxGroup* UI_CheckBox::group() const { return m_Group.Get(); }

engine::SkeletonGraphic* UI_CheckBox::marrowGraphic() const { return m_MarrowGraphic.Get(); }

// The flag is stored before the group is told, and the group unchecks the others before this box
// redraws. If A is checked and B gets checked, A raises false first and B raises true after it.
// The group's call back into Set passes false, so it does not notify the group again.
void UI_CheckBox::Set(bool value, bool sendCallback, bool checkValueChange) {
  if (checkValueChange && value == m_IsChecked) return;
  m_IsChecked = value;
  UI_CheckBoxGroup* g = group();
  if (g && gameObject()->activeInHierarchy() && m_IsChecked && !g->allowSwitchOff()) {
    m_IsChecked = true;
    g->NotifyToggleOn(this);
  }
  ShowState();
  if (sendCallback) onValueChanged_.Invoke(m_IsChecked);
}

void UI_CheckBox::ShowState() {
  switch (m_CheckBoxShowType) {
    case CheckBoxShowType::eSceneObject: ShowSceneObjects(); break;
    case CheckBoxShowType::eMarrow: ShowMarrow(); break;
    case CheckBoxShowType::eSprite: ShowSprite(); break;
  }
}

// An empty handle is skipped, so a box may have an object for just one of its states.
void UI_CheckBox::ShowSceneObjects() {
  engine::Transform* shown = (m_IsChecked ? mCheckedSceneObject : mUnCheckedSceneObject).Get();
  engine::Transform* hidden = (m_IsChecked ? mUnCheckedSceneObject : mCheckedSceneObject).Get();
  if (shown) shown->gameObject()->SetActive(true);
  if (hidden) hidden->gameObject()->SetActive(false);
}

void UI_CheckBox::ShowMarrow() {
  engine::SkeletonGraphic* graphic = marrowGraphic();
  if (!graphic || !m_MarrowDataAsset) return;
  // The graphic is initialized only when its data differs or it is not valid, so ordinary state
  // changes reuse the skeleton. If it is still not valid afterwards, the method gives up before
  // touching the skeleton.
  if (graphic->skeletonData() != m_MarrowDataAsset || !graphic->valid()) graphic->Initialize(m_MarrowDataAsset);
  if (!graphic->valid()) return;
  graphic->skeleton()->SetSkin(m_IsChecked ? m_MarrowCheckedSkinName : m_MarrowUnCheckedSkinName);
  // The reset comes after the skin change and before the new animation, so the pose of the
  // previous state does not carry over.
  graphic->skeleton()->SetToSetupPose();
  // Default options stand in when the advanced ones are off: white, looping, speed 1, scaled time
  // and not frozen.
  MarrowOptions plain;
  const MarrowOptions& options = !m_useMarrowAdvanceOptions ? plain : m_IsChecked ? m_CheckedMarrowOptions : m_UnCheckedMarrowOptions;
  graphic->SetLoop(options.m_Loop);
  graphic->state()->SetAnimation(0, m_IsChecked ? m_MarrowCheckedAnimationName : m_MarrowUnCheckedAnimationName, options.m_Loop);
  graphic->SetTimeScale(options.m_TimeScale);
  graphic->SetUnscaledTime(options.m_UnScaleTime);
  graphic->SetColor(options.m_Color);
  graphic->SetFreeze(options.m_Freeze);
  graphic->UpdatePose();
}

void UI_CheckBox::ShowSprite() {
  engine::Image* img = image();
  if (!img) return;
  img->SetSprite(m_IsChecked ? m_checkedSprite : m_unCheckedSprite);
  // With the options off only the sprite changes, so colour, type and fill stay as they were last
  // set on the image.
  if (m_useSpriteAdvanceOptions) (m_IsChecked ? m_CheckSpriteOptions : m_UnCheckSpriteOptions).SynchronousToImage(*img);
}

// Leaves the old group before joining the new one. With setMemberValue false the stored handle
// stays, so a null group means leaving for now. The old group is read before the handle changes:
// moving a checked, active box to a different group unchecks the others there, while passing the
// stored group again only registers the box.
void UI_CheckBox::SetToggleGroup(UI_CheckBoxGroup* newGroup, bool setMemberValue) {
  UI_CheckBoxGroup* old = group();
  if (old && old != newGroup) old->UnregisterToggle(this);
  if (setMemberValue) m_Group = newGroup;
  bool active = isActiveAndEnabled();
  if (newGroup && active) newGroup->RegisterToggle(this);
  if (newGroup && newGroup != old && m_IsChecked && active) newGroup->NotifyToggleOn(this);
}

void UI_CheckBox::Toggle() {
  if (IsActiveAndInteractable()) Set(!m_IsChecked, true, true);
}

void UI_CheckBox::OnPointerClick(engine::PointerEventData& data) {
  if (data.button != engine::PointerEventData::InputButton::Left) return;
  // Having a group is enough to stop the click; the group's allowSwitchOff is not asked.
  if (m_IsChecked && group()) return;
  Toggle();
}

void UI_CheckBox::OnSubmit(engine::PointerEventData&) { Toggle(); }

void UI_CheckBox::Awake() {
  Selectable::Awake();
  if (UI_CheckBoxGroup* g = group()) SetToggleGroup(g, false);
  // The value is unchanged here, so the change test must be off or the loaded state would not be
  // drawn. This box raises no event, but if it is checked its group may uncheck others, and those
  // do raise theirs.
  Set(m_IsChecked, false, false);
}

void UI_CheckBox::OnEnable() {
  Selectable::OnEnable();
  SetToggleGroup(group(), false);
}

void UI_CheckBox::OnDisable() {
  // Only the registration goes; m_Group is kept so that OnEnable can join the same group again.
  SetToggleGroup(nullptr, false);
  Selectable::OnDisable();
}

engine::Transform* UI_CheckBox::prototypeObjectTransform() {
  if (!m_PrototypeObjectTransform && !transform()->children().empty()) RefreshPrototypeObjectTransform();
  return m_PrototypeObjectTransform.Get();
}

// Both names are tried because the look may have changed since the child was built. The handles
// are cleared with it, so the next lookup starts afresh.
void UI_CheckBox::RemovePreAddedChild() {
  for (const char* name : {CheckBoxSpriteNodeName, CheckBoxMarrowNodeName})
    if (engine::Transform* child = transform()->Find(name)) engine::DestroyImmediate(child->gameObject());
  m_MarrowGraphic.Reset();
  m_PrototypeObjectTransform.Reset();
}

void UI_CheckBox::GenerateByShowType() {
  RemovePreAddedChild();
  // The scene object look uses two existing objects, so there is nothing to build once the old
  // child is removed.
  if (m_CheckBoxShowType == CheckBoxShowType::eSceneObject) return;
  bool sprite = m_CheckBoxShowType == CheckBoxShowType::eSprite;
  auto* child = engine::GameObject::Create(sprite ? CheckBoxSpriteNodeName : CheckBoxMarrowNodeName, transform());
  auto* rect = child->AddComponent<engine::RectTransform>();
  if (sprite) {
    SetTargetGraphic(child->AddComponent<engine::Image>());
  } else {
    rect->SetSizeDelta(kMarrowSize);
    auto* graphic = child->AddComponent<engine::SkeletonGraphic>();
    SetTargetGraphic(graphic);
    m_MarrowGraphic = graphic;
  }
  rect->SetAnchoredPosition({0, 0});
  m_PrototypeObjectTransform = child->transform();
}

void UI_CheckBox::RefreshPrototypeObjectTransform() {
  if (m_CheckBoxShowType == CheckBoxShowType::eSceneObject) return;
  m_PrototypeObjectTransform =
      transform()->Find(m_CheckBoxShowType == CheckBoxShowType::eSprite ? CheckBoxSpriteNodeName : CheckBoxMarrowNodeName);
}

// Gives the visual child the box's own size and centres its anchored position: a box of 160 by 40
// sets a size delta of 160 by 40. It does nothing if either rectangle is missing.
void UI_CheckBox::SynchronousRectTransformToChild() {
  if (m_CheckBoxShowType == CheckBoxShowType::eSceneObject) return;
  engine::Transform* child = prototypeObjectTransform();
  auto* own = GetComponent<engine::RectTransform>();
  auto* childRect = child ? child->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
  if (!own || !childRect) return;
  childRect->SetSizeDelta(own->rect().size());
  childRect->SetAnchoredPosition({0, 0});
}

void UI_CheckBox::Deserialize(const engine::Fields& fields) {
  Selectable::Deserialize(fields);
  fields.Read("isChecked", m_IsChecked);
  if (fields.Has("group")) m_Group = fields.ComponentRef<UI_CheckBoxGroup>("group");
  int type = 0;
  // A number outside 0 to 2 is ignored and the current look stays, so 3 leaves a new box on
  // sprites.
  if (fields.Read("checkBoxShowType", type) && type >= 0 && type <= 2) m_CheckBoxShowType = static_cast<CheckBoxShowType>(type);
  for (auto [key, slot] : {std::pair{"checkedSceneObject", &mCheckedSceneObject}, std::pair{"uncheckedSceneObject", &mUnCheckedSceneObject}})
    if (engine::GameObject* o = fields.ObjectRef(key)) *slot = o->transform();
  // The atlas name must be read before the two sprites, which are both looked up in it.
  std::string atlas = "Art/ui";
  fields.Read("atlas", atlas);
  std::string name;
  if (fields.Read("checkedSprite", name)) m_checkedSprite = engine::SpriteAtlas::Find(atlas, name);
  if (fields.Read("unCheckedSprite", name)) m_unCheckedSprite = engine::SpriteAtlas::Find(atlas, name);
  if (fields.Read("marrowDataAsset", name)) m_MarrowDataAsset = engine::SkeletonData::Load(name);
  fields.Read("marrowCheckedSkinName", m_MarrowCheckedSkinName);
  fields.Read("marrowUnCheckedSkinName", m_MarrowUnCheckedSkinName);
  fields.Read("marrowCheckedAnimationName", m_MarrowCheckedAnimationName);
  fields.Read("marrowUnCheckedAnimationName", m_MarrowUnCheckedAnimationName);
  if (engine::GameObject* marrow = fields.ObjectRef("marrowGraphic")) m_MarrowGraphic = marrow->GetComponent<engine::SkeletonGraphic>();
}

}  // namespace qb
