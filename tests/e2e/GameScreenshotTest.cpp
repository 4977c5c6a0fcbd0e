/*
 * Runs the whole game headless for a few frames and judges its screenshot option by the exit code
 * of Run and by the picture read back from disk.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/Game.h"
#include "E2eOptions.h"
#include "support/ReferencePicture.h"

TEST(GameScreenshotTest, AHeadlessRunWritesAPngOfItsLastFrame) {
  auto file = e2e::DataDir() / "qb_game_screenshot.png";
  // A picture left by an earlier run would satisfy the checks below even if this run wrote none.
  std::filesystem::remove(file);
  qb::GameOptions options = e2e::HeadlessOptions();
  options.frames = 3;
  options.screenshot = file.string();
  ASSERT_EQ(qb::Game(options).Run(), 0);

  auto image = testsupport::LoadPng(file);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width(), 720);
  EXPECT_EQ(image->height(), 1280);
  std::filesystem::remove(file);
}

TEST(GameScreenshotTest, AScreenshotThatCannotBeWrittenFailsTheRun) {
  qb::GameOptions options = e2e::HeadlessOptions();
  options.frames = 1;
  options.screenshot = "/nonexistent-folder/shot.png";
  EXPECT_NE(qb::Game(options).Run(), 0);
}
