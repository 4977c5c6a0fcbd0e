/*
 * Builds one prefab document holding a small user interface and checks that the objects it makes
 * carry the values and links the document gives. The document is parsed from a string literal,
 * instantiated under the fixture's canvas while log lines are collected, and then read back widget
 * by widget through the components' getters. The helper on the test class turns a path into a
 * typed component, so the same paths serve in the document and in the checks. All checks share the
 * one instantiated tree, and none of them changes it.
 */
#include "engine/ui/UiComponents.h"

#include <gmock/gmock.h>

#include "UIFixture.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

using engine::GameObject;
using enginetest::UITest;

namespace {
// Adds a typed lookup to the UI fixture, which supplies the canvas that the prefab is put under.
class UiComponentsTest : public UITest {
 protected:
  // Finds the object by its path below root and asks it for a T. It gives null both for a path
  // that leads nowhere and for an object without that component, so a misspelt path in a check
  // shows up as a null component. Most callers use the result at once and count on the document
  // having made it.
  template <typename T>
  T* Get(GameObject* root, const char* path) {
    engine::Transform* t = root->transform()->Find(path);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
  }
};
}  // namespace

TEST_F(UiComponentsTest, ALayoutDocumentMakesEveryWidgetWithItsFieldsAndReferences) {
  // Fields that name another object hold a path from the prefab's root, such as "slider/fill",
  // even when the component sits on "slider" itself. Renaming an object therefore means changing
  // each path that runs through it, here and in the checks below. Enum fields are given by name
  // and vectors and colours as arrays. nlohmann::json keeps the keys of an object sorted, so the
  // order in which fields are written here does not survive parsing.
  nlohmann::json doc = R"({
    "name": "UISample",
    "components": [{"type": "ToggleGroup", "fields": {"allowSwitchOff": true}}],
    "children": [
      {"name": "btn_close", "components": [
        {"type": "Image", "fields": {"type": "Filled", "fillMethod": "Radial90", "fillOrigin": 2, "fillAmount": 0.5,
                                     "fillClockwise": false}},
        {"type": "Button", "fields": {"interactable": false, "transition": "SpriteSwap", "targetGraphic": "btn_close",
                                      "colors": {"pressedColor": [1, 0, 0, 1], "fadeDuration": 0}}}]},
      {"name": "toggle", "components": [{"type": "Image"},
        {"type": "Toggle", "fields": {"isOn": false, "group": "", "graphic": "toggle/check", "toggleTransition": "None"}}],
       "children": [{"name": "check", "components": [{"type": "Image"}]}]},
      {"name": "slider", "components": [{"type": "Image"},
        {"type": "Slider", "fields": {"minValue": 0, "maxValue": 10, "wholeNumbers": true, "value": 4,
                                      "direction": "BottomToTop", "fillRect": "slider/fill", "handleRect": "slider/handle"}}],
       "children": [{"name": "fill", "components": [{"type": "Image"}]}, {"name": "handle", "components": [{"type": "Image"}]}]},
      {"name": "ScrollView", "components": [{"type": "Image"}, {"type": "RectMask2D"},
        {"type": "ScrollRect", "fields": {"content": "ScrollView/content", "horizontal": false, "movementType": "Clamped",
                                          "elasticity": 0.2, "inertia": false, "decelerationRate": 0.5, "scrollSensitivity": 3}}],
       "children": [{"name": "content", "components": [
         {"type": "RectTransform"},
         {"type": "GridLayoutGroup", "fields": {"cellSize": [50, 60], "spacing": [1, 2], "constraint": "FixedColumnCount",
                                                "constraintCount": 4, "startCorner": "LowerLeft", "startAxis": "Vertical",
                                                "childAlignment": "MiddleCenter"}},
         {"type": "ContentSizeFitter", "fields": {"horizontalFit": "MinSize", "verticalFit": "PreferredSize"}}]}]},
      {"name": "inputfield", "components": [{"type": "Image"},
        {"type": "InputField", "fields": {"text": "Nickname too long", "characterLimit": 10, "textComponent": "inputfield/Text",
                                          "placeholder": "inputfield/Placeholder", "caretWidth": 4}}],
       "children": [{"name": "Text", "components": [{"type": "Text", "fields": {"horizontalOverflow": "Overflow",
                                                     "verticalOverflow": "Overflow", "resizeTextForBestFit": true,
                                                     "resizeTextMinSize": 12, "resizeTextMaxSize": 30}}]},
                    {"name": "Placeholder", "components": [{"type": "Text", "fields": {"text": "You"}}]}]},
      {"name": "row", "components": [{"type": "HorizontalLayoutGroup", "fields": {
        "spacing": 7, "padding": {"left": 1, "right": 2, "top": 3, "bottom": 4}, "childControlWidth": false,
        "childForceExpandHeight": false, "childScaleWidth": true}}]},
      {"name": "EventSystem", "components": [{"type": "EventSystem", "fields": {"pixelDragThreshold": 25}}]}]
  })"_json;
  std::vector<std::string> errors;
  // Collects each line of Warning level or above, so that a field or type the loader complains
  // about fails the test even if no check below reads it.
  auto previous = engine::Log::SetSink([&](engine::LogLevel level, std::string_view line) {
    if (level >= engine::LogLevel::Warning) errors.emplace_back(line);
  });
  // The sink refers to the local errors vector, so the previous one goes back as soon as the tree
  // is made, before any check can end the test.
  GameObject* root = engine::Prefab(doc).Instantiate(canvas->transform());
  engine::Log::SetSink(previous);
  // The message after << is evaluated only when the check fails, so front() is not called on an
  // empty vector.
  EXPECT_TRUE(errors.empty()) << errors.front();

  auto* image = Get<engine::Image>(root, "btn_close");
  EXPECT_EQ(image->fillMethod(), engine::Image::FillMethod::Radial90);
  EXPECT_EQ(image->fillOrigin(), 2);
  EXPECT_FLOAT_EQ(image->fillAmount(), 0.5f);
  EXPECT_FALSE(image->fillClockwise());
  auto* button = Get<engine::Button>(root, "btn_close");
  EXPECT_FALSE(button->interactable());
  EXPECT_EQ(button->transition(), engine::Selectable::Transition::SpriteSwap);
  // The path "btn_close" names the button's own object, and the link must end at the Image there.
  // Comparing pointers proves that it is the same component and not an equal one.
  EXPECT_EQ(button->targetGraphic(), image);
  // The document gives only two entries of the colour block; the array [1, 0, 0, 1] is read as
  // red, green, blue and alpha.
  EXPECT_EQ(button->colors().pressedColor, (engine::Color{1, 0, 0, 1}));

  auto* toggle = Get<engine::Toggle>(root, "toggle");
  // The toggle is the only one that names this group, and it must still be off after it has
  // joined, as the document asks.
  EXPECT_FALSE(toggle->isOn());
  EXPECT_EQ(toggle->group(), root->GetComponent<engine::ToggleGroup>());
  EXPECT_TRUE(root->GetComponent<engine::ToggleGroup>()->allowSwitchOff());
  // The check mark is a child that the document lists after the Toggle, so the link has to hold
  // although its target is described later than the component that names it.
  EXPECT_EQ(toggle->graphic(), Get<engine::Image>(root, "toggle/check"));

  auto* slider = Get<engine::Slider>(root, "slider");
  // With wholeNumbers set and a range of 0 to 10, the value 4 is kept as it is. A smaller upper
  // limit in force when the value was set would show here as a lower number.
  EXPECT_FLOAT_EQ(slider->value(), 4);
  EXPECT_FLOAT_EQ(slider->maxValue(), 10);
  EXPECT_EQ(slider->direction(), engine::Slider::Direction::BottomToTop);
  // The document names an object, while the getter returns a RectTransform, so the link must pick
  // that component from the "fill" object, which lists only an Image.
  EXPECT_EQ(slider->fillRect(), Get<engine::RectTransform>(root, "slider/fill"));
  // Shows that the slider has moved its handle and not just stored its fields: (4 - 0) / (10 - 0)
  // = 0.4 of the way, and BottomToTop puts that share on the y anchor.
  EXPECT_EQ(slider->handleRect()->anchorMin().y, 0.4f);

  auto* scroll = Get<engine::ScrollRect>(root, "ScrollView");
  EXPECT_EQ(scroll->content(), Get<engine::RectTransform>(root, "ScrollView/content"));
  EXPECT_FALSE(scroll->horizontal());
  EXPECT_EQ(scroll->movementType(), engine::ScrollRect::MovementType::Clamped);
  EXPECT_FALSE(scroll->inertia());
  EXPECT_FLOAT_EQ(scroll->scrollSensitivity(), 3);
  EXPECT_NE(Get<engine::RectMask2D>(root, "ScrollView"), nullptr);
  // The grid shares its object with the fitter and an explicitly listed RectTransform, the same
  // one that the scroll view's content link was compared with above.
  auto* grid = Get<engine::GridLayoutGroup>(root, "ScrollView/content");
  EXPECT_EQ(grid->cellSize(), (engine::Vec2{50, 60}));
  EXPECT_EQ(grid->constraint(), engine::GridLayoutGroup::Constraint::FixedColumnCount);
  EXPECT_EQ(grid->constraintCount(), 4);
  EXPECT_EQ(grid->startCorner(), engine::GridLayoutGroup::Corner::LowerLeft);
  EXPECT_EQ(grid->startAxis(), engine::GridLayoutGroup::Axis::Vertical);
  EXPECT_EQ(grid->childAlignment(), engine::TextAnchor::MiddleCenter);
  auto* fitter = Get<engine::ContentSizeFitter>(root, "ScrollView/content");
  EXPECT_EQ(fitter->horizontalFit(), engine::ContentSizeFitter::FitMode::MinSize);
  EXPECT_EQ(fitter->verticalFit(), engine::ContentSizeFitter::FitMode::PreferredSize);

  auto* field = Get<engine::InputField>(root, "inputfield");
  // A limit of 10 cuts the text given in the document: "Nickname" is 8 characters, the space is
  // the ninth and the "t" the tenth. The cut must come out the same whichever of the two fields is
  // applied first.
  EXPECT_EQ(field->text(), "Nickname t");
  EXPECT_EQ(field->textComponent(), Get<engine::Text>(root, "inputfield/Text"));
  EXPECT_FLOAT_EQ(field->caretWidth(), 4);
  // The field holds text, so its placeholder must be switched off although the document says
  // nothing about that.
  EXPECT_FALSE(field->placeholder()->enabled());
  auto* label = field->textComponent();
  EXPECT_EQ(label->horizontalOverflow(), engine::Text::HorizontalWrapMode::Overflow);
  EXPECT_EQ(label->verticalOverflow(), engine::Text::VerticalWrapMode::Overflow);
  EXPECT_TRUE(label->resizeTextForBestFit());
  EXPECT_EQ(label->resizeTextMaxSize(), 30);

  auto* row = Get<engine::HorizontalLayoutGroup>(root, "row");
  EXPECT_FLOAT_EQ(row->spacing(), 7);
  // Padding is an object with a key for each side. The four sides have different values, so a
  // mix-up between them would give something other than 4 here.
  EXPECT_FLOAT_EQ(row->padding().bottom, 4);
  EXPECT_FALSE(row->childControlWidth());
  EXPECT_FALSE(row->childForceExpandHeight());
  EXPECT_TRUE(row->childScaleWidth());
  EXPECT_FLOAT_EQ(Get<engine::EventSystem>(root, "EventSystem")->pixelDragThreshold(), 25);
}
