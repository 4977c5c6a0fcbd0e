#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "app/Game.h"
#include "E2eOptions.h"

TEST(GameScreenshotTest, AHeadlessRunWritesAPngOfItsLastFrame) {
  auto file = e2e::DataDir() / "qb_game_screenshot.png";
  std::filesystem::remove(file);
  qb::GameOptions options = e2e::HeadlessOptions();
  options.frames = 3;
  options.screenshot = file.string();
  ASSERT_EQ(qb::Game(options).Run(), 0);

  SDL_Surface* image = IMG_Load(file.string().c_str());
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->w, 720);
  EXPECT_EQ(image->h, 1280);
  SDL_FreeSurface(image);
  std::filesystem::remove(file);
}

TEST(GameScreenshotTest, AScreenshotThatCannotBeWrittenFailsTheRun) {
  qb::GameOptions options = e2e::HeadlessOptions();
  options.frames = 1;
  options.screenshot = "/nonexistent-folder/shot.png";
  EXPECT_NE(qb::Game(options).Run(), 0);
}
