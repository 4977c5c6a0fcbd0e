/*
 * Renders scenes without a window and checks the pixels, both read straight from the target and
 * loaded back from a saved PNG. The scene and its expected colours come from the shared fixture,
 * so the direct picture and the screenshot are held to the same checks. A last test builds its own
 * canvas to see that particles keep their place among the panels around them. The engine is
 * stepped once before each picture that is examined.
 */
#include "engine_sdl/OffscreenRenderer.h"

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "SceneFixture.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/ParticleSystemRenderer.h"
#include "support/ReferencePicture.h"

using sdltest::SceneTest;

TEST_F(SceneTest, HeadlessTheSceneRendersInSortingOrderWithItsColours) {
  BuildScene();
  engine_->Step();
  engine::OffscreenRenderer target(720, 1280);
  ASSERT_TRUE(target.ok());
  target.Render();
  auto pixels = target.ReadPixels();
  ASSERT_TRUE(pixels);
  ExpectTheScene(*pixels);
}

TEST_F(SceneTest, AHeadlessScreenshotIsAPngOfTheScreen) {
  BuildScene();
  engine_->Step();
  auto file = std::filesystem::temp_directory_path() / "qb_offscreen_test.png";
  // A picture left by an earlier run would otherwise let the test pass without a new one being
  // written.
  std::filesystem::remove(file);
  ASSERT_TRUE(engine::OffscreenRenderer::Screenshot(file.string()));

  auto image = testsupport::LoadPng(file);
  ASSERT_TRUE(image);
  ExpectTheScene(*image);
  if (!std::getenv("QB_KEEP_SCREENSHOT")) std::filesystem::remove(file);
}

TEST_F(SceneTest, AScreenshotToAnUnwritablePathFailsClearly) {
  BuildScene();
  EXPECT_FALSE(engine::OffscreenRenderer::Screenshot("/nonexistent-folder/shot.png"));
}

namespace {
// The screen drawn headless (none when the renderer could not start).
std::optional<engine::Bitmap> Rendered() {
  // The target lives only for this call; the pixels are returned as a bitmap of their own.
  engine::OffscreenRenderer target(720, 1280);
  if (!target.ok()) return std::nullopt;
  target.Render();
  return target.ReadPixels();
}
}  // namespace

TEST_F(SceneTest, ParticlesUnderAnOverlayCanvasDrawInItsOrderAtTheirScreenPlace) {
  camera->SetBackgroundColor(kBackground);
  auto* canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
  // Both anchors sit at the canvas's lower left corner, so at is measured from there and the size
  // stays 200 x 200 whatever the screen.
  auto panel = [&](const char* name, engine::Color color, engine::Vec2 at) {
    auto* image = engine::GameObject::Create(name, canvas->transform())->AddComponent<engine::Image>();
    image->SetColor(color);
    image->rectTransform()->SetAnchorMin({0, 0});
    image->rectTransform()->SetAnchorMax({0, 0});
    image->rectTransform()->SetSizeDelta({200, 200});
    image->rectTransform()->SetAnchoredPosition(at);
  };
  panel("under", kBlue, {200, 200});
  auto* glow = engine::GameObject::Create("glow", canvas->transform());
  auto* rect = glow->AddComponent<engine::RectTransform>();
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({0, 0});
  rect->SetAnchoredPosition({200, 200});
  auto* particles = glow->AddComponent<engine::ParticleSystem>();
  glow->AddComponent<engine::ParticleSystemRenderer>();
  // No speed and no steady rate, just one particle at time 0 that outlives the single step: a
  // still green square of 120 around (200, 200).
  particles->SetStartSpeed(0);
  particles->SetStartSize(120);
  particles->SetStartColor(kGreen);
  particles->SetStartLifetime(10);
  particles->SetRateOverTime(0);
  particles->AddBurst(0, 1);
  particles->Play();
  panel("over", kRed, {300, 300});  // later in the hierarchy: over the particle
  engine_->Step();
  auto pixels = Rendered();
  ASSERT_TRUE(pixels);
  // Canvas y grows upwards and picture y downwards, hence 1280 - y. Along the diagonal the blue
  // panel spans 100 to 300, the particle 140 to 260 and the red panel 200 to 400. So 170 lies in
  // the first two, 230 in all three and 120 in the blue panel alone.
  ExpectColour(*pixels, 170, 1280 - 170, kGreen);  // over the panel before it
  ExpectColour(*pixels, 230, 1280 - 230, kRed);    // under the panel after it
  ExpectColour(*pixels, 120, 1280 - 120, kBlue);   // outside the particle
}
