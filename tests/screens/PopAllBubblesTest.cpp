// The all-bubbles banner node in a test scene of its own (no screen places it): the wait before
// it plays, the label riding the skeleton's "text" slot, and the fade, callback and removal on
// the animation's "fade_out".
#include "screens/hud/PopAllBubbles.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scene/AssetManager.h"
#include "scene/CCMarrow.h"
#include "scene/SceneComponents.h"
#include "screens/ScreensComponents.h"

namespace {

using qb::PopAllBubbles;

// Builds the banner by hand: a node with the skeleton and the label as children, both also set as
// its fields.
class PopAllBubblesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_ = std::make_unique<engine::Engine>();
    qb::RegisterSceneComponents();
    qb::RegisterScreensComponents();
    engine_->Step();
    qb::AssetManager::GetInstance().Load();
    node = engine::GameObject::Create("banner")->AddComponent<PopAllBubbles>();
    qb::CCMarrow* marrow = qb::CCMarrow::Create("pop_all_bubble");
    ASSERT_NE(marrow, nullptr);
    marrow->transform()->SetParent(node->transform(), false);
    node->marrow = marrow;
    engine::GameObject* label = engine::GameObject::Create("tb");
    label->AddComponent<engine::RectTransform>()->SetAnchoredPosition({0, 40});
    text = label->AddComponent<engine::Text>();
    text->SetText("Pop all the bubbles!");
    // The label starts fully transparent, so an alpha of 1 later shows that the banner faded it
    // in.
    text->SetColor({1, 1, 1, 0});
    label->transform()->SetParent(node->transform(), false);
    node->tb = text;
    // The node starts inactive, so Play has to count its wait while the node is off and then
    // switch it on itself.
    node->gameObject()->SetActive(false);
  }
  void TearDown() override {
    qb::AssetManager::ResetForTests();
    engine_.reset();
  }
  // Turns seconds into frames at 60 a second. Adding 0.5 rounds to the nearest frame, as a product
  // just under a whole number would otherwise lose one: 0.45 s gives 27 frames.
  void Seconds(float s) { engine_->Run(static_cast<int>(s * 60 + 0.5f)); }
  std::string Playing() const {
    auto entry = node->marrow ? node->marrow->GetCurrent(0) : nullptr;
    return entry ? entry->animationName() : "";
  }

  std::unique_ptr<engine::Engine> engine_;
  PopAllBubbles* node = nullptr;
  engine::Text* text = nullptr;
};

}  // namespace

TEST_F(PopAllBubblesTest, AfterItsWaitTheBannerPlaysThenFadesCallsBackOnceAndRemovesItself) {
  int called = 0;
  // The handle turns false once the banner is destroyed, whereas the raw pointer would be left
  // dangling.
  engine::Handle<PopAllBubbles> banner = node;
  node->Play([&] { ++called; });
  Seconds(0.45f);
  EXPECT_FALSE(node->gameObject()->activeSelf()) << "half a second of waiting";
  Seconds(0.1f);
  EXPECT_TRUE(node->gameObject()->activeSelf());
  EXPECT_EQ(Playing(), "pop_all_bubble");
  EXPECT_FLOAT_EQ(node->oldPositionY, 40.0f);
  Seconds(0.2f);
  EXPECT_FLOAT_EQ(text->color().a, 1.0f) << "the text is in after 0.17 s";
  Seconds(1.4f);
  // 2.15 s have passed since Play; less the half second of waiting, the animation is at 1.65 s,
  // just before its event.
  EXPECT_EQ(called, 0) << "the animation's \"fade_out\" comes at 1.67 s";
  Seconds(0.2f);
  EXPECT_EQ(called, 0) << "the fade takes a third of a second";
  Seconds(0.3f);
  // Now 2.65 s after Play, the animation's clock is at 2.15 s, past the end of the fade at 1.67 +
  // 0.33 = 2 s.
  EXPECT_EQ(called, 1);
  Seconds(0.1f);
  EXPECT_FALSE(banner) << "the node removes itself";
}

TEST_F(PopAllBubblesTest, ASecondPlayBeforeTheEndReplacesTheCallback) {
  std::vector<int> called;
  node->Play([&] { called.push_back(1); });
  Seconds(0.2f);
  // This second call comes at 0.2 s, still inside the first one's wait. The four seconds after it
  // cover a full wait, animation and fade, and the banner must finish just once.
  node->Play([&] { called.push_back(2); });
  Seconds(4);
  EXPECT_EQ(called, (std::vector<int>{2}));
}

TEST_F(PopAllBubblesTest, TheLabelRidesTheTextSlot) {
  // A null callback is accepted. One second later the banner is about half a second into its
  // animation.
  node->Play(nullptr);
  Seconds(1);
  engine::Vec2 slot = node->marrow->GetSlotPosition("text");
  engine::Vec2 scale = node->marrow->GetSlotScale("text");
  auto* rect = text->gameObject()->GetComponent<engine::RectTransform>();
  EXPECT_NEAR(rect->anchoredPosition().x, slot.x * 100, 1e-3f);
  // The label's resting height of 40 grows with the slot's scale, and the slot's own offset is
  // added at 100 to one. A scale of 1.5 and a slot height of 0.1 would give 20 + 40 + 10 = 70.
  EXPECT_NEAR(rect->anchoredPosition().y, (scale.y - 1) * 40 + 40 + slot.y * 100, 1e-3f);
  EXPECT_NEAR(text->transform()->localScale().x, scale.x, 1e-4f);
}
