#include "corelib/widgets/UI_CheckBox.h"

#include <gmock/gmock.h>

#include "corelib/widgets/UI_CheckBoxGroup.h"
#include "engine/UIFixture.h"
#include "engine/render/SpriteAtlas.h"

namespace corelibtest {
namespace {

using qb::UI_CheckBox;
using qb::UI_CheckBoxGroup;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class UI_CheckBoxTest : public enginetest::UITest {
 protected:
  UI_CheckBox* Box(const std::string& name, float x, bool checked) {
    auto* box = Widget<UI_CheckBox>(name, {x, 100, 80, 80});
    box->Set(checked, false);
    box->onValueChanged().Add([this, name](bool on) { changes.push_back(name + (on ? " on" : " off")); });
    return box;
  }
  UI_CheckBoxGroup* Group() { return canvas->gameObject()->AddComponent<UI_CheckBoxGroup>(); }
  std::vector<std::string> changes;
};

TEST_F(UI_CheckBoxTest, SettingTheSameStateRaisesNothingUnlessAskedToReapply) {
  UI_CheckBox* box = Box("a", 100, true);
  box->Set(true);
  EXPECT_THAT(changes, IsEmpty());
  box->Set(true, true, false);
  EXPECT_THAT(changes, ElementsAre("a on"));
  box->Set(false, false);
  box->Refresh();
  EXPECT_FALSE(box->isChecked());
  EXPECT_THAT(changes, ElementsAre("a on"));
}

TEST_F(UI_CheckBoxTest, CheckingOneBoxOfAStrictGroupUnchecksTheOthersFirst) {
  UI_CheckBoxGroup* group = Group();
  UI_CheckBox* a = Box("a", 100, true);
  UI_CheckBox* b = Box("b", 200, false);
  a->SetGroup(group);
  b->SetGroup(group);
  b->Set(true);
  EXPECT_THAT(changes, ElementsAre("a off", "b on"));
  EXPECT_THAT(group->ActiveToggles(), ElementsAre(b));

  // A group that allows switching off leaves the others alone
  group->SetAllowSwitchOff(true);
  changes.clear();
  a->Set(true);
  EXPECT_THAT(changes, ElementsAre("a on"));
  EXPECT_TRUE(b->isChecked());
}

TEST_F(UI_CheckBoxTest, AClickCannotUncheckAGroupedBoxButASubmitCan) {
  UI_CheckBoxGroup* group = Group();
  UI_CheckBox* a = Box("a", 100, true);
  a->SetGroup(group);
  Tap({140, 140});
  EXPECT_TRUE(a->isChecked());
  EXPECT_THAT(changes, IsEmpty());
  engine::PointerEventData data;
  a->OnSubmit(data);
  EXPECT_FALSE(a->isChecked());
  // Ungrouped, a click toggles it
  a->SetGroup(nullptr);
  Tap({140, 140});
  Tap({140, 140});
  EXPECT_THAT(changes, ElementsAre("a off", "a on", "a off"));
}

TEST_F(UI_CheckBoxTest, ADisabledBoxLeavesItsGroup) {
  UI_CheckBoxGroup* group = Group();
  UI_CheckBox* a = Box("a", 100, true);
  UI_CheckBox* b = Box("b", 200, false);
  a->SetGroup(group);
  b->SetGroup(group);
  a->SetEnabled(false);
  EXPECT_FALSE(group->IsCheckBoxRegisted(a));
  EXPECT_EQ(a->group(), group);
  b->Set(true);
  EXPECT_TRUE(a->isChecked());
  EXPECT_THAT(changes, ElementsAre("b on"));
}

TEST_F(UI_CheckBoxTest, AllOffLeavesTheGroupStrict) {
  UI_CheckBoxGroup* group = Group();
  UI_CheckBox* a = Box("a", 100, true);
  UI_CheckBox* b = Box("b", 200, false);
  a->SetGroup(group);
  b->SetGroup(group);
  group->SetAllTogglesOff();
  EXPECT_FALSE(group->AnyTogglesOn());
  EXPECT_FALSE(group->allowSwitchOff());
  EXPECT_THAT(changes, ElementsAre("a off"));
}

TEST_F(UI_CheckBoxTest, TheSpriteAndObjectLooksFollowTheState) {
  auto on = engine::SpriteAtlas::Find("Art/ui", "checkbox_on");
  auto off = engine::SpriteAtlas::Find("Art/ui", "checkbox_off");
  ASSERT_TRUE(on && off);
  UI_CheckBox* sprite = Box("sprite", 100, true);
  sprite->SetCheckedSprite(on);
  sprite->SetUnCheckedSprite(off);
  sprite->SetUseSpriteAdvanceOptions(true);
  sprite->unCheckSpriteOptions().m_Color = engine::Color{1, 0, 0, 1};
  sprite->Refresh();
  EXPECT_EQ(sprite->image()->sprite(), on);
  sprite->Set(false);
  EXPECT_EQ(sprite->image()->sprite(), off);
  EXPECT_EQ(sprite->image()->color().g, 0);

  UI_CheckBox* objects = Box("objects", 200, false);
  objects->SetCheckBoxShowType(UI_CheckBox::CheckBoxShowType::eSceneObject);
  auto* yes = engine::GameObject::Create("yes", objects->transform());
  auto* no = engine::GameObject::Create("no", objects->transform());
  objects->SetCheckedSceneObject(yes->transform());
  objects->SetUncheckedSceneObject(no->transform());
  objects->Refresh();
  EXPECT_FALSE(yes->activeSelf());
  EXPECT_TRUE(no->activeSelf());
  objects->Set(true);
  EXPECT_TRUE(yes->activeSelf());
  EXPECT_FALSE(no->activeSelf());
}

TEST_F(UI_CheckBoxTest, BuildingALookReplacesTheOneBefore) {
  UI_CheckBox* box = Box("box", 100, true);
  box->GenerateByShowType();
  ASSERT_TRUE(box->prototypeObjectTransform());
  EXPECT_EQ(box->prototypeObjectTransform()->gameObject()->name(), "CheckBoxSprite");
  EXPECT_EQ(box->targetGraphic()->gameObject()->name(), "CheckBoxSprite");
  box->SetCheckBoxShowType(UI_CheckBox::CheckBoxShowType::eMarrow);
  box->GenerateByShowType();
  EXPECT_EQ(box->transform()->Find("CheckBoxSprite"), nullptr);
  ASSERT_TRUE(box->marrowGraphic());
  EXPECT_EQ(box->prototypeObjectTransform()->gameObject()->name(), "CheckBoxMarrow");
  box->SynchronousRectTransformToChild();
  auto* child = box->prototypeObjectTransform()->gameObject()->GetComponent<engine::RectTransform>();
  EXPECT_EQ(child->rect().size(), (engine::Vec2{80, 80}));
}

}  // namespace
}  // namespace corelibtest
