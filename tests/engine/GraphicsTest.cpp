/*
 * Checks what a collected frame holds: which renderers and canvas graphics become draw commands,
 * in what order, and with which vertices, colours and textures. A test builds a scene, calls
 * Collect() from the RenderTest fixture and reads the RenderFrame, whose commands point into its
 * vertex list by a first index. Most scenes mark their sprites, images and labels with different
 * red values, so the list from DrawnReds shows both what was drawn and in which order.
 */
#include "engine/render/Graphics.h"

#include <gmock/gmock.h>

#include "RenderFixture.h"
#include "engine/core/Layers.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using engine::Color;
using engine::DrawCommand;
using engine::GameObject;
using enginetest::RenderTest;
using ::testing::ElementsAre;

TEST_F(RenderTest, SortingLayerThenOrderThenDepthThenHierarchyDecideTheDrawOrder) {
  // Given sprites made in a shuffled order
  MakeSprite("top", Red(10), "Top");
  MakeSprite("bubble order 5", Red(20), "BubbleLayer", 5);
  MakeSprite("bubble order 1", Red(30), "BubbleLayer", 1);
  // Order 100 cannot lift this sprite above BubbleLayer's order 1, since the sorting layer is
  // compared before the order.
  MakeSprite("default", Red(40), "Default", 100);
  MakeSprite("far", Red(50), "EffectLayer", 0, {0, 0, 0.5f});
  MakeSprite("near", Red(60), "EffectLayer", 0, {0, 0, -0.5f});
  // The same layer, order and z as the next sprite, so their place in the hierarchy alone puts 70
  // before 80.
  MakeSprite("first made", Red(70), "Common", 3);
  MakeSprite("second made", Red(80), "Common", 3);

  // When the frame is collected, then layers go in list order, orders rise, a larger z is drawn
  // first, and equal keys keep the hierarchy order
  EXPECT_THAT(DrawnReds(Collect()), ElementsAre(40, 30, 20, 50, 60, 70, 80, 10));
}

TEST_F(RenderTest, ZOrderStoredAsLocalZDrawsTheLargerZOrderLater) {
  // Given the game's convention local z = z-order / -10000 under one parent
  auto* layer = GameObject::Create("layer");
  // 12 / -10000 is -0.0012 and 3 / -10000 is -0.0003. The larger z is drawn first, so 3 comes
  // before 7 and 12 ends up on top.
  MakeSprite("z 12", Red(12), "BubbleLayer", 0, {0, 0, 12 / -10000.0f}, layer->transform());
  MakeSprite("z 3", Red(3), "BubbleLayer", 0, {0, 0, 3 / -10000.0f}, layer->transform());
  MakeSprite("z 7", Red(7), "BubbleLayer", 0, {0, 0, 7 / -10000.0f}, layer->transform());

  EXPECT_THAT(DrawnReds(Collect()), ElementsAre(3, 7, 12));
}

// Four sprites each miss one condition for drawing: an enabled renderer, an active parent, a
// sprite, and an alpha above zero. The fifth meets them all and is the one left in the list.
TEST_F(RenderTest, OnlyEnabledRenderersOfActiveObjectsDraw) {
  auto* disabled = MakeSprite("disabled", Red(1));
  disabled->SetEnabled(false);
  auto* parent = GameObject::Create("inactive parent");
  MakeSprite("under inactive", Red(2), "Default", 0, {}, parent->transform());
  parent->SetActive(false);
  MakeSprite("no sprite", Red(3))->SetSprite(nullptr);
  MakeSprite("invisible", Color{1, 0, 0, 0});
  MakeSprite("drawn", Red(4));

  EXPECT_THAT(DrawnReds(Collect()), ElementsAre(4));
}

TEST_F(RenderTest, AnUnknownSortingLayerDrawsAsDefault) {
  MakeSprite("bubble", Red(1), "BubbleLayer");
  // Treated as Default, it sorts there by its order 0, ahead of the order 1 of the next sprite,
  // and both lie below BubbleLayer.
  MakeSprite("misspelt", Red(2), "BubbleLayr", 0);
  MakeSprite("default", Red(3), "Default", 1);

  EXPECT_THAT(DrawnReds(Collect()), ElementsAre(2, 3, 1));
}

TEST_F(RenderTest, AddedSortingLayersDrawAfterTheBuiltInOnes) {
  engine::SortingLayers::Add("UI_PopUp");
  MakeSprite("popup ui", Red(1), "UI_PopUp");
  // Even order 1000 in the last built-in layer stays below order 0 in the added one, because a
  // layer's place in the list outranks the order.
  MakeSprite("top", Red(2), "Top", 1000);

  EXPECT_THAT(DrawnReds(Collect()), ElementsAre(2, 1));
}

TEST_F(RenderTest, SpriteGeometryFollowsTheCameraAndTheTransform) {
  // Given a 1-unit sprite at (1, 2) scaled 2: 200 px wide around pixel (460, 440)
  auto* r = MakeSprite("s", Red(9), "Default", 0, {1, 2, 0});
  r->transform()->SetLocalScale({2, 2, 1});

  engine::RenderFrame frame = Collect();
  const DrawCommand& quad = frame.commands.back();
  ASSERT_EQ(quad.kind, DrawCommand::Kind::Quad);
  // A quad's vertices run around it from the bottom left, so the third one is the opposite corner.
  engine::Vec2 bottomLeft = frame.vertices[quad.first].position, topRight = frame.vertices[quad.first + 2].position;
  // At 100 px per unit, (1, 2) lies 100 px right of and 200 px above the screen centre (360, 640),
  // which is (460, 440). The scaled sprite reaches 100 px from there to each side, hence 360 to
  // 560 across and 340 to 540 down.
  EXPECT_NEAR(bottomLeft.x, 360, 0.01);
  EXPECT_NEAR(bottomLeft.y, 540, 0.01);  // y down: the bottom edge is the larger y
  EXPECT_NEAR(topRight.x, 560, 0.01);
  EXPECT_NEAR(topRight.y, 340, 0.01);
  EXPECT_EQ(quad.texture, r->sprite()->texture().get());
}

TEST_F(RenderTest, EveryCameraClearsThenDrawsTheLayersOfItsCullingMask) {
  // Given a second camera above the main one that sees only the UI layer
  camera->SetCullingMask(~engine::Layers::GetMask("UI"));
  auto* ui = GameObject::Create("ui camera")->AddComponent<engine::Camera>();
  ui->SetDepth(1);
  // A depth-only clear adds no Clear command, which is why the count below is 2 with two cameras.
  ui->SetClearFlags(engine::Camera::ClearFlags::Depth);
  ui->SetCullingMask(engine::Layers::GetMask("UI"));
  // Sorted together, Top would come after Default. The world sprite still draws first because the
  // camera of depth 1 draws after the main one, whatever the sorting layers.
  MakeSprite("world", Red(1), "Top");
  MakeSprite("ui", Red(2), "Default")->gameObject()->SetLayer(engine::Layers::kUI);

  engine::RenderFrame frame = Collect();
  // Then: the black clear, the main camera's clear and its world sprite, then the UI sprite
  EXPECT_THAT(DrawnReds(frame), ElementsAre(1, 2));
  int clears = 0;
  // The comparison counts as 0 or 1, so the sum is the number of Clear commands.
  for (const auto& c : frame.commands) clears += c.kind == DrawCommand::Kind::Clear;
  EXPECT_EQ(clears, 2);
}

TEST_F(RenderTest, OverlayCanvasesDrawAboveTheWorldAndCameraCanvasesSortWithIt) {
  // Given a camera canvas on "Common" and an overlay canvas, each with an image
  auto* cameraCanvas = GameObject::Create("HUD")->AddComponent<engine::Canvas>();
  cameraCanvas->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
  cameraCanvas->SetWorldCamera(camera);
  // Common lies between BubbleLayer and Top, so the image of this canvas must cover the bubble and
  // be covered by the top particle.
  cameraCanvas->SetSortingLayerName("Common");
  GameObject::Create("hud image", cameraCanvas->transform())->AddComponent<engine::Image>()->SetColor(Red(2));
  auto* overlay = GameObject::Create("Shield")->AddComponent<engine::Canvas>();
  overlay->SetSortingOrder(9999);
  // The overlay canvas names no sorting layer, yet its image comes last, after even the Top sprite
  // of order 1000.
  GameObject::Create("shield image", overlay->transform())->AddComponent<engine::Image>()->SetColor(Red(4));
  MakeSprite("top particle", Red(3), "Top", 1000);
  MakeSprite("bubble", Red(1), "BubbleLayer");

  EXPECT_THAT(DrawnReds(Collect()), ElementsAre(1, 2, 3, 4));
}

TEST_F(RenderTest, CanvasGraphicsDrawInHierarchyOrderWithTheirGroupsAlpha) {
  auto* canvas = GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
  auto* panel = GameObject::Create("panel", canvas->transform());
  // The alpha is set on the panel and must reach the images below it.
  panel->AddComponent<engine::CanvasGroup>()->SetAlpha(0.5f);
  auto* back = GameObject::Create("back", panel->transform())->AddComponent<engine::Image>();
  back->SetColor(Red(10));
  auto* front = GameObject::Create("front", panel->transform())->AddComponent<engine::Image>();
  front->SetColor(Red(20));

  engine::RenderFrame frame = Collect();
  EXPECT_THAT(DrawnReds(frame), ElementsAre(10, 20));
  // Half of 255 is 127.5, which is stored rounded as 128.
  EXPECT_EQ(frame.vertices[frame.commands.back().first].a, 128);
}

TEST_F(RenderTest, OverlayImagesCoverTheirRectangleInScreenPixels) {
  // Given an image of 100 x 50 canvas units anchored at the canvas centre, offset (10, 20)
  auto* canvas = GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
  auto* image = GameObject::Create("image", canvas->transform())->AddComponent<engine::Image>();
  image->rectTransform()->SetSizeDelta({100, 50});
  image->rectTransform()->SetAnchoredPosition({10, 20});

  engine::RenderFrame frame = Collect();
  const DrawCommand& quad = frame.commands.back();
  // The canvas centre is (360, 640) in pixels. Canvas y points up and frame y down, so the offset
  // 20 is subtracted and half the height, 25, is added to reach the bottom edge: (320, 645).
  EXPECT_NEAR(frame.vertices[quad.first].position.x, 360 + 10 - 50, 0.01);
  EXPECT_NEAR(frame.vertices[quad.first].position.y, 640 - 20 + 25, 0.01);
  EXPECT_NEAR(frame.vertices[quad.first + 2].position.x, 360 + 10 + 50, 0.01);
}

TEST_F(RenderTest, TextDrawsAQuadOfItsImageAndEmptyTextDrawsNothing) {
  auto* label = GameObject::Create("label")->AddComponent<engine::TextMesh>();
  label->SetText("Score 120");
  label->SetColor(Red(200));
  // Active and enabled, but with no text set, so it must add neither a text entry nor a quad.
  GameObject::Create("empty")->AddComponent<engine::TextMesh>();

  engine::RenderFrame frame = Collect();
  ASSERT_EQ(frame.texts.size(), 1u);
  EXPECT_EQ(frame.texts[0].text, "Score 120");
  EXPECT_EQ(frame.texts[0].pixelSize, 32);  // 32 design pixels at 100 px per unit
  EXPECT_THAT(DrawnReds(frame), ElementsAre(200));
  // The quad refers to its text by index, and 0 is the only entry in frame.texts.
  EXPECT_EQ(frame.commands.back().text, 0);
}

TEST_F(RenderTest, ALineIsAStripWithTheMaterialColourShared) {
  auto material = engine::Material::Shared("TestLaser");
  material->SetColor(Color{0.5f, 1, 1, 1});
  std::vector<engine::LineRenderer*> lines;
  for (int i = 0; i < 2; ++i) {
    auto* line = GameObject::Create("line")->AddComponent<engine::LineRenderer>();
    line->SetPositions({{0, 0, 0}, {1, 1, 0}});
    line->SetSharedMaterial(material);
    lines.push_back(line);
  }

  // Red 0.5 becomes 127.5 and rounds to 128; further down, 0.2 gives exactly 51.
  EXPECT_THAT(DrawnReds(Collect()), ElementsAre(128, 128));
  // The lines are not touched here. Both change colour because they hold the same material, which
  // is read again when the next frame is collected.
  material->SetColor(Color{0.2f, 1, 1, 1});
  EXPECT_THAT(DrawnReds(Collect()), ElementsAre(51, 51));
  // Material::Shared hands materials out by name, so the recoloured one is dropped here and not
  // left for a later test that asks for the same name.
  engine::Material::ClearShared();
}
