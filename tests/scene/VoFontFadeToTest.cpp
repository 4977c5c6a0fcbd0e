/*
 * Drives a text fade by handing Update a progress from 0 to 1, so no time has to pass. The fade
 * works on the UI text of the object it is started on, else on that object's text mesh, and has no
 * effect when there is neither.
 */
#include "scene/actions/display/VoFontFadeTo.h"

#include "DisplayFixture.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Text.h"

using namespace qb;
using VoFontFadeToTest = scenetest::DisplayTest;

TEST_F(VoFontFadeToTest, FadesTheUiTextFromItsStartAlpha) {
  auto* text = object->AddComponent<engine::Text>();
  text->SetColor({1, 0, 0, 0.8f});
  auto* childText = Child(object)->AddComponent<engine::Text>();
  auto state = Start(std::make_shared<VoFontFadeTo>(1.0f, 0.0f));
  state->Update(0.5f);
  // Half-way from 0.8 to 0 is 0.4, and the red, green and blue parts stay as they were set.
  EXPECT_EQ(text->color(), (engine::Color{1, 0, 0, 0.4f}));
  EXPECT_FLOAT_EQ(childText->color().a, 1);  // only the object's own text
}

TEST_F(VoFontFadeToTest, FallsBackToATextMeshAndDoesNothingWithoutEither) {
  auto* mesh = object->AddComponent<engine::TextMesh>();
  auto state = Start(std::make_shared<VoFontFadeTo>(1.0f, 0.5f));
  state->Update(1);
  EXPECT_FLOAT_EQ(mesh->color().a, 0.5f);

  engine::GameObject* bare = engine::GameObject::Create("bare");
  engine::SpriteRenderer* sprite = Sprite(bare);
  std::make_shared<VoFontFadeTo>(1.0f, 0.0f)->StartAction(bare)->Update(1);
  // A sprite is not a text, so its alpha is still 1 after the last update.
  EXPECT_FLOAT_EQ(sprite->color().a, 1);
  EXPECT_THROW(std::make_shared<VoFontFadeTo>(1.0f, 0.0f)->Reverse(), std::logic_error);
}
