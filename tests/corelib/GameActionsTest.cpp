/*
 * Checks the actions that ship with the project rather than ones made up by a test. One test
 * inspects the loaded sequences; the other plays "window pop in" on a real panel, stops part way
 * and compares scale, alpha and rendered pixels with computed values. The fixture reloads the
 * registry for each test and stops running tweens afterwards.
 */
#include "corelib/actions/GameActions.h"

#include <gmock/gmock.h>

#include <cmath>

#include "corelib/actions/GameActionManager.h"
#include "support/Screenshot.h"
#include "engine/UIFixture.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

namespace corelibtest {
namespace {

class GameActionsTest : public enginetest::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    qb::GameActionManager::ResetForTests();
    qb::GameActionManager::GetInstance()->InitWhenGameActionRefresh();
  }
  void TearDown() override {
    engine::Tweens::KillAll();
    qb::GameActionManager::ResetForTests();
    UITest::TearDown();
  }
  // Gives null for an unknown description, so callers assert on the result before using it.
  static std::shared_ptr<qb::GameAction> Action(const char* description) {
    return qb::GameActionManager::GetInstance()->GetActionByDescription(description);
  }
};

TEST_F(GameActionsTest, TheShippedActionsLoadAndEveryExitRemovesItsWindow) {
  EXPECT_THAT(qb::GameActionManager::GetInstance()->GetAllActionsDescription(),
              ::testing::IsSupersetOf({"window pop in", "window pop out", "button press", "panel slide in", "panel slide out"}));
  for (const char* exit : {"window pop out", "panel slide out"}) {
    SCOPED_TRACE(exit);
    auto action = Action(exit);
    ASSERT_TRUE(action);
    // An empty list has no back(), so this must hold before the next line.
    ASSERT_GT(action->m_Action->getActionCount(), 0);
    EXPECT_EQ(action->m_Action->tweenList_.back()->TypeName(), "Action_Common_RemoveOwnedWindow");
  }
}

// A window a tenth of a second into its pop-in: scaled up from 0.6 with an overshooting ease and
// faded in, written to screenshots/window_pop_in.png.
TEST_F(GameActionsTest, AWindowATenthOfASecondIntoItsEntry) {
  const engine::Color kBackground{0.1f, 0.1f, 0.15f, 1};
  Panel("background", {0, 0, 720, 1280})->SetColor(kBackground);
  engine::Image* window = Panel("UIFormSetting", {110, 440, 500, 400});
  window->SetSprite(engine::SpriteAtlas::Find("Art/ui", "panel_blue"));
  window->SetType(engine::Image::Type::Sliced);
  // With the pivot in the middle, the position has to be the panel's centre, (110 + 500/2, 440 +
  // 400/2) = (360, 640), to keep it in place. Scaling then works around that point.
  window->rectTransform()->SetPivot({0.5f, 0.5f});
  window->rectTransform()->SetAnchoredPosition({360, 640});
  auto* group = window->gameObject()->AddComponent<engine::CanvasGroup>();
  auto* button = engine::GameObject::Create("btn_close", window->transform())->AddComponent<engine::Image>();
  button->SetSprite(engine::SpriteAtlas::Find("Art/ui", "button_red"));
  button->rectTransform()->SetSizeDelta({200, 80});
  button->rectTransform()->SetAnchoredPosition({0, -100});
  auto action = Action("window pop in");
  ASSERT_TRUE(action);
  action->m_Action->Run(window->gameObject(), nullptr, nullptr, nullptr);
  Frames(6);

  // 0.9558 is an out-back ease one third of the way: 1 - 2.70158 * (2/3)^3 + 1.70158 * (2/3)^2.
  // The scale is then about 0.982.
  EXPECT_NEAR(window->transform()->localScale().x, 0.6f + 0.4f * 0.9558f, 0.01f);
  EXPECT_NEAR(group->alpha(), 0.75f, 0.02f);
  auto pixels = testsupport::Screenshot("window_pop_in");
  ASSERT_TRUE(pixels);

  auto s = window->sprite();
  engine::Color texel = s->texture()->GetPixel(s->rect().x + s->rect().width / 2, s->rect().y + s->rect().height / 2);
  // The expected pixel is the sprite's middle texel laid over the background, with its own alpha
  // multiplied by that of the group.
  engine::Color want = engine::Color::Lerp(kBackground, {texel.r, texel.g, texel.b, 1}, texel.a * group->alpha());
  // Layout rows and bitmap rows run in opposite directions, so layout row 700 is read at 1280 - 1
  // - 700 = 579.
  engine::Color got = pixels->GetPixel(360, 1280 - 1 - 700);
  constexpr float kTolerance = 12 / 255.0f;
  EXPECT_NEAR(got.r, want.r, kTolerance);
  EXPECT_NEAR(got.g, want.g, kTolerance);
  EXPECT_NEAR(got.b, want.b, kTolerance);
  // The sliced cells meet without a seam while scaled: the inside is even across and down.
  int seams = 0;
  // At scale 0.982 the window covers about x 114 to 606 and y 443 to 837. Both scans stay clear of
  // its border, and row 1000 below lies outside it.
  for (int x = 150; x < 570; ++x) seams += std::fabs(pixels->GetPixel(x, 1280 - 1 - 700).b - got.b) > 0.1f;
  for (int y = 470; y < 790; ++y) seams += std::fabs(pixels->GetPixel(200, 1280 - 1 - y).b - got.b) > 0.1f;
  EXPECT_EQ(seams, 0);
  engine::Color outside = pixels->GetPixel(360, 1280 - 1 - 1000);
  EXPECT_NEAR(outside.b, kBackground.b, kTolerance);
}

}  // namespace
}  // namespace corelibtest
