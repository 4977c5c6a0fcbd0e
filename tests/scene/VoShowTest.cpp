/*
 * Checks how the visibility actions act on a renderer through two separate properties, the alpha
 * of its material colour and its enabled flag. Hiding clears the alpha and leaves the flag on,
 * while showing sets the flag and leaves the alpha, so a show does not undo a hide. Each action
 * has taken effect by the time Start returns.
 */
#include "scene/actions/instant/VoShow.h"

#include "DisplayFixture.h"
#include "scene/actions/instant/VoHide.h"
#include "scene/actions/instant/VoToggleVisibility.h"

using namespace qb;
using VoShowTest = scenetest::DisplayTest;

TEST_F(VoShowTest, ShowAfterHideLeavesTheObjectTransparent) {
  engine::SpriteRenderer* sprite = Sprite(object);
  sprite->SetMaterialColor({0.3f, 0.4f, 0.5f, 1});
  Start(std::make_shared<VoHide>());
  EXPECT_EQ(sprite->GetMaterialColor(), (engine::Color{0.3f, 0.4f, 0.5f, 0}));
  EXPECT_TRUE(sprite->enabled());
  // Switched off by hand because hiding left the flag on; without this the next check would pass
  // even if showing did nothing.
  sprite->SetEnabled(false);
  Start(std::make_shared<VoShow>());
  EXPECT_TRUE(sprite->enabled());
  EXPECT_EQ(sprite->GetMaterialColor().a, 0);
}

TEST_F(VoShowTest, TwoTogglesLeaveTheRendererAsItWas) {
  engine::SpriteRenderer* sprite = Sprite(object);
  auto toggle = std::make_shared<VoToggleVisibility>();
  Start(toggle);
  EXPECT_FALSE(sprite->enabled());
  Start(toggle);
  EXPECT_TRUE(sprite->enabled());
}

TEST_F(VoShowTest, ARendererOnAChildIsNotTouched) {
  engine::SpriteRenderer* sprite = Sprite(Child(object));
  Start(std::make_shared<VoHide>());
  Start(std::make_shared<VoToggleVisibility>());
  EXPECT_TRUE(sprite->enabled());
  EXPECT_EQ(sprite->GetMaterialColor().a, 1);
  EXPECT_TRUE(std::dynamic_pointer_cast<VoShow>(std::make_shared<VoHide>()->Reverse()));
  EXPECT_TRUE(std::dynamic_pointer_cast<VoHide>(std::make_shared<VoShow>()->Reverse()));
}
