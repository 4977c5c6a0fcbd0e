#include "scene/actions/display/VoMarrowFadeIn.h"

#include "DisplayFixture.h"
#include "scene/actions/display/VoMarrowFadeOut.h"

using namespace qb;
using VoMarrowFadeInTest = scenetest::DisplayTest;

TEST_F(VoMarrowFadeInTest, FadesTheWholeHierarchyThroughItsAlpha) {
  // given a sprite on the object and one below it, under an outer and an inner canvas group
  auto* outer = object->AddComponent<engine::CanvasGroup>();
  engine::SpriteRenderer* own = Sprite(object);
  engine::GameObject* inner = Child(object);
  auto* innerGroup = inner->AddComponent<engine::CanvasGroup>();
  engine::SpriteRenderer* below = Sprite(inner);
  // when a skeletal fade in is half-way, and a fade out a quarter of the way
  auto in = Start(std::make_shared<VoMarrowFadeIn>(1.0f));
  in->Update(0.5f);
  EXPECT_FLOAT_EQ(own->color().a, 0.5f);
  EXPECT_FLOAT_EQ(below->color().a, 0.5f);
  EXPECT_FLOAT_EQ(outer->alpha(), 0.5f);
  EXPECT_FLOAT_EQ(innerGroup->alpha(), 1);  // only the top-most group of a branch
  Start(std::make_shared<VoMarrowFadeOut>(1.0f))->Update(0.25f);
  EXPECT_FLOAT_EQ(below->color().a, 0.75f);
}

TEST_F(VoMarrowFadeInTest, SkeletalFadesReverseIntoEachOther) {
  auto out = std::dynamic_pointer_cast<VoMarrowFadeOut>(std::make_shared<VoMarrowFadeIn>(2.0f)->Reverse());
  ASSERT_TRUE(out);
  EXPECT_FLOAT_EQ(out->Duration(), 2.0f);
  EXPECT_TRUE(std::dynamic_pointer_cast<VoMarrowFadeIn>(std::make_shared<VoMarrowFadeOut>(1.0f)->Reverse()));
}
