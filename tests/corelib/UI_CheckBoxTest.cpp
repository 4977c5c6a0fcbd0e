/*
 * Checks how check boxes change state, how a group keeps them exclusive and how each look shows
 * the state. The first fixture puts boxes on a canvas and records their change events as name plus
 * "on" or "off", so tests see the order of events and not just the final state. Boxes join a group
 * on the canvas object through SetGroup. The second fixture builds on the first to draw three
 * looks, take a screenshot and compare its pixels with the sprites' own texels.
 */
#include "corelib/widgets/UI_CheckBox.h"

#include <gmock/gmock.h>

#include <cmath>

#include "corelib/widgets/UI_CheckBoxGroup.h"
#include "support/Screenshot.h"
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
  // The starting state is set without notification and before the listener is added, so changes
  // begins empty. A box made at x = 100 covers 100 to 180 both ways, which makes (140, 140) its
  // centre, the point the tests tap.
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
  // The third argument turns off the same-state check, so the event is raised although the box is
  // already on. The second argument decides whether listeners are told, hence the silent change to
  // off just below.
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
  // The group turns a off before b reports its change, so a listener on b never sees two boxes on.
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
  // The submit is called directly and toggles the box even though it is the only one on in a
  // strict group; the tap above was refused.
  engine::PointerEventData data;
  a->OnSubmit(data);
  EXPECT_FALSE(a->isChecked());
  // Ungrouped, a click toggles it
  a->SetGroup(nullptr);
  // The submit left the box off, so the two taps turn it on and then off again.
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
  // Disabling takes the box out of the group's register but keeps its own group pointer. Checking
  // b therefore no longer reaches a, and both end up on.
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
  // Only a was on, so only a raises an event; b is already off. The group stays strict even with
  // no box checked.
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
  // Only the unchecked look is tinted red. Green falling to 0 after the box is switched off shows
  // that the options of that state were applied.
  sprite->unCheckSpriteOptions().m_Color = engine::Color{1, 0, 0, 1};
  sprite->Refresh();
  EXPECT_EQ(sprite->image()->sprite(), on);
  sprite->Set(false);
  EXPECT_EQ(sprite->image()->sprite(), off);
  EXPECT_EQ(sprite->image()->color().g, 0);

  UI_CheckBox* objects = Box("objects", 200, false);
  // In this look the state picks which of two child objects is active, and exactly one is active
  // after each change.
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
  // No frame is stepped between the two builds, so the earlier child must already be gone from the
  // hierarchy when the second build returns.
  EXPECT_EQ(box->transform()->Find("CheckBoxSprite"), nullptr);
  ASSERT_TRUE(box->marrowGraphic());
  EXPECT_EQ(box->prototypeObjectTransform()->gameObject()->name(), "CheckBoxMarrow");
  box->SynchronousRectTransformToChild();
  auto* child = box->prototypeObjectTransform()->gameObject()->GetComponent<engine::RectTransform>();
  EXPECT_EQ(child->rect().size(), (engine::Vec2{80, 80}));
}

}  // namespace
}  // namespace corelibtest

// The three looks drawn headless: a checked sprite box, a checked skeletal box and a checked
// object box on a dark panel, written to screenshots/check_box_looks.png.
namespace corelibtest {
namespace {

class UI_CheckBoxLooksTest : public UI_CheckBoxTest {
 protected:
  // u and v are fractions of the sprite's rect, so 0.5, 0.5 reads its middle texel. Keep both
  // below 1: a value of 1 gives the column or row just past the rect.
  static engine::Color Texel(const char* sprite, float u, float v) {
    auto s = engine::SpriteAtlas::Find("Art/ui", sprite);
    return s ? s->texture()->GetPixel(s->rect().x + static_cast<int>(u * static_cast<float>(s->rect().width)),
                                      s->rect().y + static_cast<int>(v * static_cast<float>(s->rect().height)))
             : engine::Color::Clear();
  }
  // Canvas y grows upwards while bitmap rows count from the top: in an image 1280 high, y = 640
  // reads row 639. Alpha is not compared.
  static void ExpectColour(const engine::Bitmap& image, int x, int y, engine::Color want, const char* what) {
    SCOPED_TRACE(what);
    engine::Color got = image.GetPixel(x, image.height() - 1 - y);  // y from the bottom, as the canvas
    constexpr float kTolerance = 12 / 255.0f;
    EXPECT_NEAR(got.r, want.r, kTolerance);
    EXPECT_NEAR(got.g, want.g, kTolerance);
    EXPECT_NEAR(got.b, want.b, kTolerance);
  }
  // Anchors from 0 to 1 with a zero size delta stretch the picture over its whole parent, so its
  // centre is also the box's centre.
  engine::Image* Picture(const char* name, const char* sprite, engine::Transform* parent) {
    auto* image = engine::GameObject::Create(name, parent)->AddComponent<engine::Image>();
    image->rectTransform()->SetAnchorMin({0, 0});
    image->rectTransform()->SetAnchorMax({1, 1});
    image->rectTransform()->SetSizeDelta({0, 0});
    image->rectTransform()->SetAnchoredPosition({0, 0});
    image->SetSprite(engine::SpriteAtlas::Find("Art/ui", sprite));
    return image;
  }
};

TEST_F(UI_CheckBoxLooksTest, TheThreeLooksDrawTheirCheckedState) {
  const engine::Color kPanel{0.12f, 0.16f, 0.3f, 1};
  Panel("panel", {0, 0, 720, 1280})->SetColor(kPanel);

  UI_CheckBox* sprite = Widget<UI_CheckBox>("sprite look", {60, 560, 160, 160});
  sprite->SetCheckedSprite(engine::SpriteAtlas::Find("Art/ui", "checkbox_on"));
  sprite->SetUnCheckedSprite(engine::SpriteAtlas::Find("Art/ui", "checkbox_off"));
  sprite->Refresh();

  UI_CheckBox* marrow = Widget<UI_CheckBox>("skeletal look", {280, 560, 160, 160});
  // The box's own image is made invisible, so pixels that differ from the panel come from the
  // skeleton alone.
  marrow->image()->SetColor(engine::Color::Clear());
  marrow->SetCheckBoxShowType(UI_CheckBox::CheckBoxShowType::eMarrow);
  // The build has to come first, since it creates the child that the next two lines size and
  // scale.
  marrow->GenerateByShowType();
  marrow->SynchronousRectTransformToChild();
  marrow->prototypeObjectTransform()->SetLocalScale({2, 2, 1});
  marrow->SetMarrowDataAsset(engine::SkeletonData::Load("Skeletons/gateball"));
  ASSERT_TRUE(marrow->marrowDataAsset());
  marrow->SetMarrowCheckedAnimationName("open_stand");
  marrow->SetMarrowUnCheckedAnimationName("close_stand");
  marrow->Refresh();

  UI_CheckBox* objects = Widget<UI_CheckBox>("object look", {500, 560, 160, 160});
  objects->image()->SetColor(engine::Color::Clear());
  objects->SetCheckBoxShowType(UI_CheckBox::CheckBoxShowType::eSceneObject);
  objects->SetCheckedSceneObject(Picture("star", "icon_star", objects->transform())->transform());
  objects->SetUncheckedSceneObject(Picture("grey star", "icon_star_grey", objects->transform())->transform());
  objects->Refresh();
  Frames(2);

  auto pixels = testsupport::Screenshot("check_box_looks");
  ASSERT_TRUE(pixels);

  // The sample points are box centres: 60 + 80 = 140 and 500 + 80 = 580 across, 560 + 80 = 640 up.
  // The panel is sampled at y = 1000, clear of the boxes, which end at 720.
  ExpectColour(*pixels, 140, 640, Texel("checkbox_on", 0.5f, 0.5f), "the check mark");
  ExpectColour(*pixels, 580, 640, Texel("icon_star", 0.5f, 0.5f), "the checked object");
  ExpectColour(*pixels, 360, 1000, kPanel, "the panel above");
  int drawn = 0;
  for (int y = 560; y < 720; ++y)
    for (int x = 280; x < 440; ++x) {
      engine::Color c = pixels->GetPixel(x, pixels->height() - 1 - y);
      // The comparison adds 1 for a pixel whose three channel differences sum to more than 0.1. At
      // least 501 of the box's 160 x 160 = 25,600 pixels must differ.
      drawn += std::fabs(c.r - kPanel.r) + std::fabs(c.g - kPanel.g) + std::fabs(c.b - kPanel.b) > 0.1f;
    }
  EXPECT_GT(drawn, 500) << "the skeleton draws inside its box";
}

}  // namespace
}  // namespace corelibtest
