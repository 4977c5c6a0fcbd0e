/*
 * Checks fades on the three things that can carry an opacity: a sprite on the object itself, the
 * sprites of its children, and a canvas group. Fading in and out use fixed ends, while fading to a
 * value starts from the current opacity.
 */
#include "scene/actions/display/VoFadeIn.h"

#include "DisplayFixture.h"
#include "scene/actions/display/VoFadeOut.h"
#include "scene/actions/display/VoFadeTo.h"

using namespace qb;
using VoFadeInTest = scenetest::DisplayTest;

TEST_F(VoFadeInTest, AFadeInStartsFromZeroWhateverTheOpacityWas) {
  engine::SpriteRenderer* sprite = Sprite(object, 0.7f);
  auto state = Start(std::make_shared<VoFadeIn>(1.0f));
  const float expected[] = {0, 0.25f, 0.5f, 0.75f, 1};
  for (float alpha : expected) {
    // The first step gives progress 0 whatever its frame time, so the sprite drops from 0.7 to 0
    // before it rises.
    state->Step(0.25f);
    EXPECT_FLOAT_EQ(sprite->color().a, alpha);
  }
}

TEST_F(VoFadeInTest, AFadeOutOfAnObjectWithoutARendererFadesEverySpriteChild) {
  engine::SpriteRenderer* a = Sprite(Child(object, "a"));
  engine::SpriteRenderer* b = Sprite(Child(object, "b"));
  auto state = Start(std::make_shared<VoFadeOut>(1.0f));
  state->Update(0.25f);
  EXPECT_FLOAT_EQ(a->color().a, 0.75f);
  EXPECT_FLOAT_EQ(b->color().a, 0.75f);
}

TEST_F(VoFadeInTest, AFadeToACanvasGroupChangesOnlyTheGroupAlpha) {
  auto* group = object->AddComponent<engine::CanvasGroup>();
  group->SetAlpha(0.9f);
  auto* childImage = Child(object)->AddComponent<engine::Image>();
  auto state = Start(std::make_shared<VoFadeTo>(1.0f, 0.5f));
  state->Update(0.5f);
  // Half way from 0.9 to 0.5 is 0.7.
  EXPECT_FLOAT_EQ(group->alpha(), 0.7f);
  state->Update(1);
  EXPECT_FLOAT_EQ(group->alpha(), 0.5f);
  // The group's alpha is what fades; the image below it keeps its own colour.
  EXPECT_FLOAT_EQ(childImage->color().a, 1);
}

TEST_F(VoFadeInTest, FadesReverseIntoEachOtherAndFadeToCannotReverse) {
  EXPECT_TRUE(std::dynamic_pointer_cast<VoFadeOut>(std::make_shared<VoFadeIn>(2.0f)->Reverse()));
  auto in = std::dynamic_pointer_cast<VoFadeIn>(std::make_shared<VoFadeOut>(2.0f)->Reverse());
  ASSERT_TRUE(in);
  EXPECT_FLOAT_EQ(in->Duration(), 2.0f);
  // A fade to a value does not know the opacity to return to, so reversing throws and does not
  // return null.
  EXPECT_THROW(std::make_shared<VoFadeTo>(1.0f, 0.5f)->Reverse(), std::logic_error);
}
