#include "engine_sdl/OffscreenRenderer.h"

#include <SDL2/SDL_image.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "SceneFixture.h"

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
  std::filesystem::remove(file);
  ASSERT_TRUE(engine::OffscreenRenderer::Screenshot(file.string()));

  SDL_Surface* loaded = IMG_Load(file.string().c_str());
  ASSERT_NE(loaded, nullptr);
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  engine::Bitmap image(rgba->w, rgba->h);
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(image.Row(y), static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch, static_cast<size_t>(rgba->w) * 4);
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(loaded);
  ExpectTheScene(image);
  if (!std::getenv("QB_KEEP_SCREENSHOT")) std::filesystem::remove(file);
}

TEST_F(SceneTest, AScreenshotToAnUnwritablePathFailsClearly) {
  BuildScene();
  EXPECT_FALSE(engine::OffscreenRenderer::Screenshot("/nonexistent-folder/shot.png"));
}
