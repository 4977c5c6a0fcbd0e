#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "engine/RenderFixture.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/SpriteAtlas.h"
#include "engine_sdl/OffscreenRenderer.h"

namespace sdltest {

// Sheets of the game's art drawn by the software renderer: sprites and skeletons placed by
// sheet pixel (y down), rendered to screenshots/<file> in the build folder to look at, and
// helpers that compare what was drawn with the atlas's own pixels.
class ArtSheetTest : public enginetest::RenderTest {
 protected:
  static constexpr int kPixelsPerUnit = 200;
  static constexpr engine::Color kBackdrop{92 / 255.0f, 104 / 255.0f, 128 / 255.0f, 1};

  // A screen of width x height pixels showing the world at pixelsPerUnit (the play scene's
  // sprites' own resolution by default), the world's origin at its top-left corner.
  void Screen(int width, int height, int pixelsPerUnit = kPixelsPerUnit) {
    scale_ = pixelsPerUnit;
    engine::Screen::SetSize(width, height);
    camera->SetOrthographicSize(height / 2.0f / scale_);
    camera->SetBackgroundColor(kBackdrop);
    camera->transform()->SetPosition({width / 2.0f / scale_, -height / 2.0f / scale_, -10});
  }
  engine::Vec3 At(int px, int py, float z = 0) const {
    return {static_cast<float>(px) / scale_, -static_cast<float>(py) / scale_, z};
  }
  engine::SpriteRenderer* Place(const char* atlas, const std::string& name, int px, int py, int order = 0) {
    auto* r = engine::GameObject::Create(name)->AddComponent<engine::SpriteRenderer>();
    r->SetSprite(engine::SpriteAtlas::Find(atlas, name));
    r->SetSortingOrder(order);
    r->transform()->SetPosition(At(px, py));
    return r;
  }
  // A skeleton posed time seconds into an animation, held there.
  engine::SkeletonAnimation* Pose(const std::string& skeleton, const std::string& skin, const std::string& animation,
                                  float time, int px, int py) {
    auto* player = engine::GameObject::Create(skeleton)->AddComponent<engine::SkeletonAnimation>();
    EXPECT_TRUE(player->Initialize("Skeletons/" + skeleton)) << skeleton;
    if (!skin.empty()) player->skeleton()->SetSkin(skin);
    player->state()->SetAnimation(0, animation, false);
    player->Advance(time);
    player->SetFreeze(true);
    player->transform()->SetPosition(At(px, py));
    player->SetSortingOrder(10);
    return player;
  }
  engine::Bitmap Render(int width, int height, const std::string& file) {
    engine_->Step();
    engine::OffscreenRenderer target(width, height);
    EXPECT_TRUE(target.ok());
    target.Render();
    std::filesystem::create_directories("screenshots");
    EXPECT_TRUE(target.SavePng("screenshots/" + file));
    auto pixels = target.ReadPixels();
    EXPECT_TRUE(pixels);
    return pixels ? std::move(*pixels) : engine::Bitmap(1, 1);
  }

  static float Distance(engine::Color a, engine::Color b) {
    return std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)}) * 255;
  }
  static engine::Color Over(engine::Color top, engine::Color under) {
    return {top.r * top.a + under.r * (1 - top.a), top.g * top.a + under.g * (1 - top.a),
            top.b * top.a + under.b * (1 - top.a), 1};
  }
  // How many pixels differ visibly between two places of a picture, looking at every step-th
  // pixel each way.
  static int Differing(const engine::Bitmap& sheet, engine::RectInt a, engine::RectInt b, int step = 1) {
    int n = 0;
    for (int y = 0; y < a.height; y += step)
      for (int x = 0; x < a.width; x += step)
        n += Distance(sheet.GetPixel(a.x + x, a.y + y), sheet.GetPixel(b.x + x, b.y + y)) > 24;
    return n;
  }
  // How many pixels of a rectangle differ visibly from the backdrop.
  static int Drawn(const engine::Bitmap& sheet, engine::RectInt r, int step = 1) {
    int n = 0;
    for (int y = 0; y < r.height; y += step)
      for (int x = 0; x < r.width; x += step) n += Distance(sheet.GetPixel(r.x + x, r.y + y), kBackdrop) > 24;
    return n;
  }
  // Whether the sheet pixel (x, y) shows the texel of a sprite drawn unscaled with its top-left
  // corner at (left, top) over the backdrop; a texel next to it also counts, as the rasteriser
  // may round a quad's edge the other way.
  static bool ShowsItsTexel(const engine::Bitmap& sheet, const engine::Sprite& sprite, int left, int top, int x, int y) {
    const engine::RectInt r = sprite.rect();
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        int tx = std::clamp(x - left + dx, 0, r.width - 1), ty = std::clamp(y - top + dy, 0, r.height - 1);
        if (Distance(sheet.GetPixel(x, y), Over(sprite.texture()->GetPixel(r.x + tx, r.y + ty), kBackdrop)) <= 8)
          return true;
      }
    return false;
  }

  int scale_ = kPixelsPerUnit;
};

}  // namespace sdltest
