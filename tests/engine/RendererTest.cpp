/*
 * Checks what reaches the frame's draw commands and vertices from sprites, meshes and trails, and
 * that a JSON template sets up the same kinds of component. The drawing tests build objects,
 * collect a frame and read the vertex colours back, where a distinct red tells the objects apart.
 * The trail test also steps the engine, because trail points are recorded and expire frame by
 * frame. The template test draws nothing and reads the component fields directly.
 */
#include "engine/render/Renderer.h"

#include <gmock/gmock.h>

#include "RenderFixture.h"
#include "engine/core/Prefab.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using engine::Color;
using engine::GameObject;
using engine::Material;
using enginetest::RenderTest;
using ::testing::ElementsAre;

TEST_F(RenderTest, TheOwnMaterialIsACopySoColourChangesStayOnOneRenderer) {
  auto* a = MakeSprite("a", Red(1));
  auto* b = MakeSprite("b", Red(2));
  // Both sprites start out on one material, which is what makes the split below meaningful.
  ASSERT_EQ(a->sharedMaterial(), b->sharedMaterial());
  EXPECT_TRUE(a->HasMaterialColor());
  EXPECT_EQ(a->GetMaterialColor(), Color::White());

  // Setting the colour through the renderer first gives it a material of its own. Changing the
  // shared one instead would fade b as well.
  a->SetMaterialColor(Color{1, 1, 1, 0.5f});
  EXPECT_NE(a->sharedMaterial(), b->sharedMaterial());
  EXPECT_EQ(b->GetMaterialColor(), Color::White());
  // The drawn colour is the sprite colour times the material's.
  engine::RenderFrame frame = Collect();
  // The quads of a and b are the third and fourth commands of this frame. Half alpha is 0.5 * 255
  // = 127.5, stored as 128.
  EXPECT_EQ(frame.vertices[frame.commands[2].first].a, 128);
  EXPECT_EQ(frame.vertices[frame.commands[3].first].a, 255);
}

TEST_F(RenderTest, MeshSubmeshesDrawWithTheirMaterialsAndAMaterialWithoutColourDrawsUntinted) {
  auto* go = GameObject::Create("periphery");
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}});
  mesh->SetColors32({{100, 0, 0, 255}, {100, 0, 0, 255}, {100, 0, 0, 255}, {100, 0, 0, 255}});
  mesh->SetTriangles({0, 2, 1}, 0);
  // Index 9 is past the four vertices, so just that triangle goes and the submesh keeps 3 of its 6
  // indices.
  mesh->SetTriangles({1, 2, 3, 3, 9, 9}, 1);  // a bad triangle is dropped on its own
  go->AddComponent<engine::MeshFilter>()->SetMesh(mesh);
  auto* renderer = go->AddComponent<engine::MeshRenderer>();
  auto tinted = std::make_shared<Material>("tinted");
  tinted->SetColor(Color{0.5f, 1, 1, 1});
  // Materials go to submeshes by position: the plain one to submesh 0, the tinted one to submesh
  // 1.
  renderer->SetSharedMaterials({Material::WithoutProperties("plain"), tinted});

  EXPECT_FALSE(renderer->HasMaterialColor());
  // Clear is the answer for a material without a colour. It is not used as a tint, since submesh 0
  // still draws its red of 100.
  EXPECT_EQ(renderer->GetMaterialColor(), Color::Clear());
  engine::RenderFrame frame = Collect();
  // Both submeshes share vertices with red 100. The first keeps it and the second is halved by the
  // tint.
  EXPECT_THAT(DrawnReds(frame), ElementsAre(100, 50));
  EXPECT_EQ(frame.commands.back().count, 3u);
  EXPECT_NEAR(renderer->bounds().max().x, 1, 1e-5f);
}

TEST_F(RenderTest, ATrailRecordsWhereItsObjectWasAndForgetsOldPoints) {
  auto* trail = GameObject::Create("ink")->AddComponent<engine::TrailRenderer>();
  trail->SetTime(0.05f);  // three frames
  trail->SetMinVertexDistance(0.1f);
  engine().Step();
  for (int i = 1; i <= 5; ++i) {
    // Each move of 0.5 is above the minimum distance of 0.1, so every step records a point.
    trail->transform()->SetPosition({0.5f * i, 0, 0});
    engine().Step();
  }
  EXPECT_EQ(trail->positionCount(), 3);  // the last 3 frames' points (0.05 s)
  trail->SetEmitting(false);
  // Four frames are longer than the 0.05 s lifetime, so the points left over run out once emitting
  // has stopped.
  engine().Run(4);
  EXPECT_EQ(trail->positionCount(), 0);
  trail->transform()->SetPosition({5, 0, 0});
  EXPECT_TRUE(DrawnReds(Collect()).empty());  // one point is no strip
}

TEST_F(RenderTest, TemplatesNameTheEngineComponentsAndSetTheirFields) {
  // The Canvas child lists its RectTransform last, after the Canvas component, so the loader must
  // cope with a rectangle that is already on the object.
  auto prefab = engine::Prefab(nlohmann::json::parse(R"({
    "name": "piece", "layer": "Bubble",
    "components": [
      { "type": "SpriteRenderer", "fields": { "sprite": "red", "color": "#ff000080", "sortingLayer": "BubbleLayer", "sortingOrder": 7 } },
      { "type": "CircleCollider2D", "fields": { "radius": 0.38, "offset": [0, 0.1] } }
    ],
    "children": [ { "name": "Canvas", "components": [
      { "type": "Canvas", "fields": { "renderMode": "ScreenSpaceCamera", "sortingOrder": 3 } },
      { "type": "CanvasGroup", "fields": { "alpha": 0.25 } },
      { "type": "Image", "fields": { "sprite": "dot1", "raycastTarget": false } },
      { "type": "RectTransform", "fields": { "sizeDelta": [40, 30] } } ] } ] })"));
  GameObject* piece = prefab.Instantiate();

  auto* sprite = piece->GetComponent<engine::SpriteRenderer>();
  ASSERT_NE(sprite, nullptr);
  ASSERT_NE(sprite->sprite(), nullptr);
  EXPECT_EQ(sprite->sprite()->name(), "red");
  // The last two hex digits are the alpha: 80 is 128 of 255.
  EXPECT_NEAR(sprite->color().a, 128 / 255.0f, 1e-5f);
  EXPECT_EQ(sprite->sortingLayerName(), "BubbleLayer");
  EXPECT_EQ(sprite->sortingOrder(), 7);
  EXPECT_NEAR(piece->GetComponent<engine::CircleCollider2D>()->radius(), 0.38f, 1e-6f);
  auto* canvasObject = piece->transform()->Find("Canvas")->gameObject();
  EXPECT_EQ(canvasObject->GetComponent<engine::Canvas>()->renderMode(), engine::Canvas::RenderMode::ScreenSpaceCamera);
  EXPECT_EQ(canvasObject->GetComponent<engine::CanvasGroup>()->alpha(), 0.25f);
  EXPECT_FALSE(canvasObject->GetComponent<engine::Image>()->raycastTarget());
  // The template's rectangle is the one the canvas lays over the screen.
  EXPECT_EQ(canvasObject->GetComponents<engine::RectTransform>().size(), 1u);
  // The canvas sizes its rectangle to the 720 x 1280 screen, so the template's 40 x 30 does not
  // last.
  EXPECT_EQ(canvasObject->GetComponent<engine::RectTransform>()->sizeDelta(), (engine::Vec2{720, 1280}));
}
