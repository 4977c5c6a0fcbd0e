// The UI kit as a player's screen shows it: every sprite of the "Art/ui" atlas drawn by the
// software renderer at its own size, and each sliceable one stretched to two sizes as nine
// pieces. The sheet is written to screenshots/ui_kit_sheet.png in the build folder to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/RenderFrame.h"
#include "engine/render/SpriteAtlas.h"
#include "engine_sdl/OffscreenRenderer.h"

using engine::Bitmap;
using engine::Sprite;

namespace {
constexpr int kSheetWidth = 2200, kGap = 16, kSpriteArea = 1440;
const engine::Color kBackdrop = engine::Color::FromBytes(92, 104, 128);

struct Placed {
  std::shared_ptr<Sprite> sprite;
  engine::RectInt at;  // sheet pixels, y down
};

// One axis of a nine-slice: where a sheet pixel of a span of `size` reads from a sprite span of
// `source` with borders `nearSide` and `farSide`.
float SourceOf(float offset, int size, int source, int nearSide, int farSide) {
  if (offset < nearSide) return offset;
  if (offset >= size - farSide) return source - (size - offset);
  float middle = static_cast<float>(size - nearSide - farSide), from = static_cast<float>(source - nearSide - farSide);
  return nearSide + (offset - nearSide) * from / middle;
}

void AddQuad(engine::RenderFrame& frame, const Bitmap* texture, float x0, float y0, float x1, float y1, float u0,
             float v0, float u1, float v1) {
  engine::DrawCommand command;
  command.kind = engine::DrawCommand::Kind::Quad;
  command.texture = texture;
  command.first = static_cast<uint32_t>(frame.vertices.size());
  command.count = 4;
  // Bottom-left, top-left, top-right, bottom-right.
  frame.vertices.push_back({{x0, y1}, 255, 255, 255, 255, {u0, v1}});
  frame.vertices.push_back({{x0, y0}, 255, 255, 255, 255, {u0, v0}});
  frame.vertices.push_back({{x1, y0}, 255, 255, 255, 255, {u1, v0}});
  frame.vertices.push_back({{x1, y1}, 255, 255, 255, 255, {u1, v1}});
  frame.commands.push_back(command);
}

// Nine quads (a whole sprite when it has no border), cut where the borders are.
void AddSliced(engine::RenderFrame& frame, const Placed& placed) {
  const Sprite& s = *placed.sprite;
  const Bitmap& page = *s.texture();
  const engine::RectInt r = s.rect(), at = placed.at;
  const Sprite::Border b = s.border();
  const int srcX[] = {0, b.left, r.width - b.right, r.width}, srcY[] = {0, b.top, r.height - b.bottom, r.height};
  const int dstX[] = {0, b.left, at.width - b.right, at.width}, dstY[] = {0, b.top, at.height - b.bottom, at.height};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      if (srcX[col + 1] == srcX[col] || srcY[row + 1] == srcY[row]) continue;
      AddQuad(frame, &page, static_cast<float>(at.x + dstX[col]), static_cast<float>(at.y + dstY[row]),
              static_cast<float>(at.x + dstX[col + 1]), static_cast<float>(at.y + dstY[row + 1]),
              static_cast<float>(r.x + srcX[col]) / page.width(), static_cast<float>(r.y + srcY[row]) / page.height(),
              static_cast<float>(r.x + srcX[col + 1]) / page.width(),
              static_cast<float>(r.y + srcY[row + 1]) / page.height());
    }
}

// Rows left to right, top down, inside [x0, x0 + width).
class Shelf {
 public:
  Shelf(int x0, int y0, int width) : x0_(x0), x_(x0), y_(y0), width_(width) {}
  engine::RectInt Place(int w, int h) {
    if (x_ + w > x0_ + width_ && x_ > x0_) NewRow();
    engine::RectInt at{x_, y_, w, h};
    x_ += w + kGap;
    row_ = std::max(row_, h);
    return at;
  }
  int NewRow() {
    y_ += row_ + kGap;
    x_ = x0_;
    row_ = 0;
    return y_;
  }

 private:
  int x0_, x_, y_, width_, row_ = 0;
};

engine::Color Over(engine::Color top, engine::Color under) {
  return {top.r * top.a + under.r * (1 - top.a), top.g * top.a + under.g * (1 - top.a),
          top.b * top.a + under.b * (1 - top.a), 1};
}

float Distance(engine::Color a, engine::Color b) {
  return std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)}) * 255;
}

// Whether the sheet pixel at (x, y) shows the sprite texel it maps to, over the backdrop; a texel
// next to it also counts, as the rasteriser may round a quad's edge the other way.
bool ShowsItsTexel(const Bitmap& sheet, const Placed& p, int x, int y) {
  const Sprite& s = *p.sprite;
  const engine::RectInt r = s.rect();
  const Sprite::Border b = s.border();
  float u = SourceOf(x - p.at.x + 0.5f, p.at.width, r.width, b.left, b.right);
  float v = SourceOf(y - p.at.y + 0.5f, p.at.height, r.height, b.top, b.bottom);
  engine::Color shown = sheet.GetPixel(x, y);
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      int tx = std::clamp(static_cast<int>(u) + dx, 0, r.width - 1), ty = std::clamp(static_cast<int>(v) + dy, 0, r.height - 1);
      if (Distance(shown, Over(s.texture()->GetPixel(r.x + tx, r.y + ty), kBackdrop)) <= 6) return true;
    }
  return false;
}
}  // namespace

TEST(UiKitSheetTest, EverySpriteAndEveryStretchedSliceDrawsAsItsAtlasPixels) {
  auto atlas = engine::SpriteAtlas::Load("Art/ui");
  ASSERT_NE(atlas, nullptr) << "the build rasterises assets/Art/ui into the generated content";

  std::vector<Placed> placed;
  Shelf shelf(kGap, kGap, kSpriteArea);
  int bottom = 0;  // of the background, at the right
  for (const std::string& name : atlas->spriteNames()) {
    auto sprite = atlas->GetSprite(name);
    if (name == "background") {
      placed.push_back({sprite, {kSheetWidth - kGap - sprite->rect().width, kGap, sprite->rect().width, sprite->rect().height}});
      bottom = kGap + sprite->rect().height;
      continue;
    }
    placed.push_back({sprite, shelf.Place(sprite->rect().width, sprite->rect().height)});
  }
  // Sliced, below everything at full width: wider than drawn, and larger both ways.
  Shelf sliced(kGap, std::max(shelf.NewRow(), bottom + kGap), kSheetWidth - 2 * kGap);
  for (const std::string& name : atlas->spriteNames()) {
    auto sprite = atlas->GetSprite(name);
    if (!sprite->HasBorder()) continue;
    const int w = sprite->rect().width, h = sprite->rect().height;
    placed.push_back({sprite, sliced.Place(w * 3 / 2 + 8, h)});
    placed.push_back({sprite, sliced.Place(w + w / 4, h * 8 / 5)});
  }
  const int sheetHeight = sliced.NewRow();

  engine::RenderFrame frame;
  frame.Clear(kSheetWidth, sheetHeight);
  frame.commands.push_back({engine::DrawCommand::Kind::Clear, kBackdrop});
  for (const Placed& p : placed) AddSliced(frame, p);
  engine::OffscreenRenderer target(kSheetWidth, sheetHeight);
  ASSERT_TRUE(target.ok());
  target.Draw(frame);
  auto sheet = target.ReadPixels();
  ASSERT_TRUE(sheet);
  std::filesystem::create_directories("screenshots");
  EXPECT_TRUE(target.SavePng("screenshots/ui_kit_sheet.png"));

  // A 7 x 7 grid over each drawing, and the middle of each of its corners, where a slice keeps
  // the sprite's own pixels.
  int checked = 0, wrong = 0;
  for (const Placed& p : placed) {
    std::vector<std::pair<int, int>> points;
    for (int gy = 0; gy < 7; ++gy)
      for (int gx = 0; gx < 7; ++gx)
        points.push_back({p.at.x + p.at.width * (2 * gx + 1) / 14, p.at.y + p.at.height * (2 * gy + 1) / 14});
    const Sprite::Border b = p.sprite->border();
    points.push_back({p.at.x + b.left / 2, p.at.y + b.top / 2});
    points.push_back({p.at.x + p.at.width - 1 - b.right / 2, p.at.y + p.at.height - 1 - b.bottom / 2});
    for (auto [x, y] : points) {
      ++checked;
      if (!ShowsItsTexel(*sheet, p, x, y)) {
        ++wrong;
        ADD_FAILURE() << p.sprite->name() << " at " << p.at.width << " x " << p.at.height << ": sheet pixel (" << x
                      << ", " << y << ") is not its sprite's";
        if (wrong > 10) return;
      }
    }
  }
  EXPECT_GT(checked, 49 * 80);
}
