#include "engine/ui/Slider.h"

#include <gmock/gmock.h>

#include "UIFixture.h"

using engine::Slider;
using engine::Vec2;
using enginetest::UITest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {
// A 400-unit track at x 100..500 with a fill area and a 20-wide handle as the layouts build it.
class SliderTest : public UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    slider = Widget<Slider>("slider", {100, 600, 400, 40});
    fill = Child("Fill", slider->transform());
    handle = Child("Handle", slider->transform());
    handle->SetSizeDelta({20, 0});
    slider->SetFillRect(fill);
    slider->SetHandleRect(handle);
    slider->onValueChanged().Add([this](float v) { values.push_back(v); });
  }
  engine::RectTransform* Child(const std::string& name, engine::Transform* parent) {
    auto* image = engine::GameObject::Create(name, parent)->AddComponent<engine::Image>();
    engine::RectTransform* rt = image->rectTransform();
    rt->SetSizeDelta({0, 0});
    rt->SetAnchoredPosition({0, 0});
    return rt;
  }
  // The screen x span of a rectangle.
  static Vec2 ScreenSpan(engine::RectTransform* rt) {
    engine::Vec3 corners[4];
    rt->GetWorldCorners(corners);
    return {corners[0].x, corners[2].x};
  }

  Slider* slider = nullptr;
  engine::RectTransform *fill = nullptr, *handle = nullptr;
  std::vector<float> values;
};
}  // namespace

TEST_F(SliderTest, TheSetterClampsAndRunsTheListenersInside) {
  // The cover's loading bar: listeners run synchronously, once per new value
  for (int i = 0; i <= 100; i += 50) slider->SetValue(static_cast<float>(i) * 0.01f);
  slider->SetValue(1);
  slider->SetValue(3);
  slider->SetValue(-1);
  EXPECT_THAT(values, ElementsAre(0.5f, 1.0f, 0.0f));
  values.clear();
  slider->SetValueWithoutNotify(0.25f);
  EXPECT_THAT(values, IsEmpty());
  EXPECT_FLOAT_EQ(slider->value(), 0.25f);
}

TEST_F(SliderTest, WholeNumbersAndARangeOtherThanZeroToOne) {
  slider->SetMinValue(0);
  slider->SetMaxValue(10);
  slider->SetWholeNumbers(true);
  slider->SetValue(3.4f);
  EXPECT_FLOAT_EQ(slider->value(), 3);
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.3f);
  slider->SetNormalizedValue(0.66f);
  EXPECT_FLOAT_EQ(slider->value(), 7);
}

TEST_F(SliderTest, TheFillSpansToTheValueAndTheHandleStandsAtIt) {
  slider->SetValue(0.25f);
  EXPECT_EQ(ScreenSpan(fill), (Vec2{100, 200}));
  EXPECT_EQ(ScreenSpan(handle), (Vec2{190, 210}));
  slider->SetDirection(Slider::Direction::RightToLeft);
  EXPECT_EQ(ScreenSpan(fill), (Vec2{400, 500}));

  // A filled image takes the value as its amount instead
  fill->GetComponent<engine::Image>()->SetType(engine::Image::Type::Filled);
  slider->SetValue(0.75f);
  EXPECT_FLOAT_EQ(fill->GetComponent<engine::Image>()->fillAmount(), 0.75f);
}

TEST_F(SliderTest, PressingTheTrackJumpsAndDraggingFollowsWithoutAThreshold) {
  slider->SetValue(0.5f);
  values.clear();
  Press({200, 620});  // a quarter along the track
  EXPECT_FLOAT_EQ(slider->value(), 0.25f);
  MoveTo({203, 620});  // 3 pixels: under the drag threshold, yet it follows
  EXPECT_NEAR(slider->value(), 0.2575f, 1e-4f);
  MoveTo({600, 620});  // past the end
  Lift({600, 620});
  EXPECT_FLOAT_EQ(slider->value(), 1);
  EXPECT_EQ(values.size(), 3u);
}

TEST_F(SliderTest, PressingTheHandleKeepsTheGrip) {
  slider->SetValue(0.5f);
  Press({305, 620});  // 5 pixels right of the handle's centre
  EXPECT_FLOAT_EQ(slider->value(), 0.5f);
  MoveTo({405, 620});
  EXPECT_FLOAT_EQ(slider->value(), 0.75f);
}
