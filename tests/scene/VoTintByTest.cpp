/*
 * Drives the two colour tweens by setting their progress directly and reads the material colour
 * back. One adds a share of its delta to the starting colour, the other blends from the starting
 * colour to a fixed one, and both make the material opaque.
 */
#include "scene/actions/display/VoTintBy.h"

#include "DisplayFixture.h"
#include "scene/actions/display/VoTintTo.h"

using engine::Color;
using namespace qb;
using VoTintByTest = scenetest::DisplayTest;

TEST_F(VoTintByTest, ShiftsTheMaterialColourAndMakesItOpaqueAtTheFirstUpdate) {
  engine::MeshRenderer* mesh = Mesh(object, true, {0.2f, 0.2f, 0.2f, 0.5f});
  auto state = Start(std::make_shared<VoTintBy>(1.0f, 0.4f, 0.0f, -0.2f));
  state->Update(0);
  EXPECT_EQ(mesh->GetMaterialColor(), (Color{0.2f, 0.2f, 0.2f, 1}));
  state->Update(0.5f);
  Color c = mesh->GetMaterialColor();
  // Half of each delta is added to the starting 0.2: red 0.2 + 0.2, green unchanged, blue 0.2 -
  // 0.1.
  EXPECT_FLOAT_EQ(c.r, 0.4f);
  EXPECT_FLOAT_EQ(c.g, 0.2f);
  EXPECT_FLOAT_EQ(c.b, 0.1f);
  auto reversed = std::dynamic_pointer_cast<VoTintBy>(std::make_shared<VoTintBy>(1.0f, 0.4f, 0.0f, -0.2f)->Reverse());
  ASSERT_TRUE(reversed);
  EXPECT_FLOAT_EQ(reversed->DeltaR(), -0.4f);
  EXPECT_FLOAT_EQ(reversed->DeltaB(), 0.2f);
}

TEST_F(VoTintByTest, TintToEndsOnItsColourAndLeavesAnObjectWithoutARendererAlone) {
  engine::MeshRenderer* mesh = Mesh(object, true, {0, 0, 0, 0.3f});
  auto state = Start(std::make_shared<VoTintTo>(1.0f, 1.0f, 0.5f, 0.0f));
  state->Update(0.5f);
  // The alpha is not blended: it goes from 0.3 straight to 1 while the other channels are halfway.
  EXPECT_EQ(mesh->GetMaterialColor(), (Color{0.5f, 0.25f, 0, 1}));
  state->Update(1);
  EXPECT_EQ(mesh->GetMaterialColor(), (Color{1, 0.5f, 0, 1}));

  engine::GameObject* bare = engine::GameObject::Create("bare");
  // Updating an object without a renderer does nothing, and no renderer is added to it.
  std::make_shared<VoTintTo>(1.0f, 1.0f, 0.5f, 0.0f)->StartAction(bare)->Update(1);
  EXPECT_EQ(bare->GetComponent<engine::Renderer>(), nullptr);
  EXPECT_THROW(std::make_shared<VoTintTo>(1.0f, 1, 1, 1)->Reverse(), std::logic_error);
}
