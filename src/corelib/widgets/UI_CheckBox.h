#pragma once
#include <memory>
#include <string>

#include "corelib/widgets/ImageOptions.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Selectable.h"

namespace engine {
class SkeletonGraphic;
class Transform;
}  // namespace engine

namespace qb {

class UI_CheckBoxGroup;

// A check box: a selectable with a checked state, a value-changed event and an optional group.
// Its state shows as one of two sprites on its image, as a skin and animation of a UI skeletal
// graphic, or as one of two objects. A click toggles it, except that a checked box of a group
// cannot be unchecked by clicking; a submit always toggles it.
class UI_CheckBox : public engine::Selectable, public engine::IPointerClickHandler, public engine::ISubmitHandler {
 public:
  enum class CheckBoxShowType { eSprite = 0, eMarrow = 1, eSceneObject = 2 };
  using CheckedEvent = engine::Event<bool>;
  static constexpr const char* CheckBoxSpriteNodeName = "CheckBoxSprite";
  static constexpr const char* CheckBoxMarrowNodeName = "CheckBoxMarrow";

  bool isChecked() const { return m_IsChecked; }
  // Stores and shows the state; raises onValueChanged when sendCallback. With checkValueChange
  // an unchanged state does nothing at all.
  void Set(bool value, bool sendCallback = true, bool checkValueChange = true);
  // Shows the current state again, without an event.
  void Refresh() { Set(m_IsChecked, false, false); }

  CheckedEvent& onValueChanged() { return onValueChanged_; }
  UI_CheckBoxGroup* group() const;
  // Stores the group, then joins it without its exclusivity applied.
  void SetGroup(UI_CheckBoxGroup* group) { SetToggleGroup(group, true); }
  void SetToggleGroup(UI_CheckBoxGroup* newGroup, bool setMemberValue);

  CheckBoxShowType checkBoxShowType() const { return m_CheckBoxShowType; }
  void SetCheckBoxShowType(CheckBoxShowType type) { m_CheckBoxShowType = type; }
  engine::Transform* checkedSceneObject() const { return mCheckedSceneObject.Get(); }
  void SetCheckedSceneObject(engine::Transform* t) { mCheckedSceneObject = t; }
  engine::Transform* uncheckedSceneObject() const { return mUnCheckedSceneObject.Get(); }
  void SetUncheckedSceneObject(engine::Transform* t) { mUnCheckedSceneObject = t; }
  const std::shared_ptr<engine::Sprite>& checkedSprite() const { return m_checkedSprite; }
  void SetCheckedSprite(std::shared_ptr<engine::Sprite> s) { m_checkedSprite = std::move(s); }
  const std::shared_ptr<engine::Sprite>& unCheckedSprite() const { return m_unCheckedSprite; }
  void SetUnCheckedSprite(std::shared_ptr<engine::Sprite> s) { m_unCheckedSprite = std::move(s); }
  bool useSpriteAdvanceOptions() const { return m_useSpriteAdvanceOptions; }
  void SetUseSpriteAdvanceOptions(bool use) { m_useSpriteAdvanceOptions = use; }
  ImageOptions& checkSpriteOptions() { return m_CheckSpriteOptions; }
  ImageOptions& unCheckSpriteOptions() { return m_UnCheckSpriteOptions; }
  const std::shared_ptr<const engine::SkeletonData>& marrowDataAsset() const { return m_MarrowDataAsset; }
  void SetMarrowDataAsset(std::shared_ptr<const engine::SkeletonData> data) { m_MarrowDataAsset = std::move(data); }
  const std::shared_ptr<engine::Material>& marrowMaterial() const { return m_MarrowMaterial; }
  void SetMarrowMaterial(std::shared_ptr<engine::Material> m) { m_MarrowMaterial = std::move(m); }
  const std::string& marrowCheckedSkinName() const { return m_MarrowCheckedSkinName; }
  void SetMarrowCheckedSkinName(std::string n) { m_MarrowCheckedSkinName = std::move(n); }
  const std::string& marrowUnCheckedSkinName() const { return m_MarrowUnCheckedSkinName; }
  void SetMarrowUnCheckedSkinName(std::string n) { m_MarrowUnCheckedSkinName = std::move(n); }
  const std::string& marrowCheckedAnimationName() const { return m_MarrowCheckedAnimationName; }
  void SetMarrowCheckedAnimationName(std::string n) { m_MarrowCheckedAnimationName = std::move(n); }
  const std::string& marrowUnCheckedAnimationName() const { return m_MarrowUnCheckedAnimationName; }
  void SetMarrowUnCheckedAnimationName(std::string n) { m_MarrowUnCheckedAnimationName = std::move(n); }
  bool useMarrowAdvanceOptions() const { return m_useMarrowAdvanceOptions; }
  void SetUseMarrowAdvanceOptions(bool use) { m_useMarrowAdvanceOptions = use; }
  MarrowOptions& checkedMarrowOptions() { return m_CheckedMarrowOptions; }
  MarrowOptions& unCheckedMarrowOptions() { return m_UnCheckedMarrowOptions; }
  bool prototypeObjectSizeSynchronousChange() const { return m_PrototypeObjectSizeSynchronousChange; }
  void SetPrototypeObjectSizeSynchronousChange(bool on) { m_PrototypeObjectSizeSynchronousChange = on; }
  // The visual child, looked up when not set and the box has children.
  engine::Transform* prototypeObjectTransform();
  void SetPrototypeObjectTransform(engine::Transform* t) { m_PrototypeObjectTransform = t; }
  engine::SkeletonGraphic* marrowGraphic() const;

  // Authoring: builds the visual child of the chosen look (a sprite image or a skeletal graphic
  // as the target graphic), after removing one built before.
  void GenerateByShowType();
  void RemovePreAddedChild();
  void RefreshPrototypeObjectTransform();
  void SynchronousRectTransformToChild();

  void OnPointerClick(engine::PointerEventData& data) override;
  void OnSubmit(engine::PointerEventData& data) override;

  // Fields of Selectable, and "isChecked", "group" (a path), "checkBoxShowType" (its number),
  // "checkedSceneObject", "uncheckedSceneObject" (paths), "checkedSprite", "unCheckedSprite"
  // with "atlas", "marrowDataAsset" (a skeleton path) and the four skin and animation names.
  void Deserialize(const engine::Fields& fields) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Toggle();
  void ShowState();
  void ShowSceneObjects();
  void ShowMarrow();
  void ShowSprite();

  CheckedEvent onValueChanged_;
  bool m_IsChecked = true;
  bool m_PrototypeObjectSizeSynchronousChange = true;
  engine::Handle<UI_CheckBoxGroup> m_Group;
  CheckBoxShowType m_CheckBoxShowType = CheckBoxShowType::eSprite;
  engine::Handle<engine::Transform> m_PrototypeObjectTransform;
  engine::Handle<engine::Transform> mCheckedSceneObject, mUnCheckedSceneObject;
  std::shared_ptr<engine::Sprite> m_checkedSprite, m_unCheckedSprite;
  bool m_useSpriteAdvanceOptions = false;
  ImageOptions m_CheckSpriteOptions, m_UnCheckSpriteOptions;
  std::shared_ptr<const engine::SkeletonData> m_MarrowDataAsset;
  std::shared_ptr<engine::Material> m_MarrowMaterial;
  std::string m_MarrowCheckedSkinName, m_MarrowUnCheckedSkinName;
  std::string m_MarrowCheckedAnimationName, m_MarrowUnCheckedAnimationName;
  bool m_useMarrowAdvanceOptions = false;
  MarrowOptions m_CheckedMarrowOptions, m_UnCheckedMarrowOptions;
  engine::Handle<engine::SkeletonGraphic> m_MarrowGraphic;
};

}  // namespace qb
