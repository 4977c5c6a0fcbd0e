#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/render/Bitmap.h"
#include "engine_sdl/OffscreenRenderer.h"

namespace testsupport {

// Draws the scene headless at the design size and writes it to screenshots/<name>.png in the
// build folder to look at; none when nothing could be drawn.
inline std::optional<engine::Bitmap> Screenshot(const std::string& name) {
  engine::OffscreenRenderer target(720, 1280);
  if (!target.ok()) return std::nullopt;
  target.Render();
  std::filesystem::create_directories("screenshots");
  EXPECT_TRUE(target.SavePng("screenshots/" + name + ".png"));
  return target.ReadPixels();
}

}  // namespace testsupport
