// The software target leaves out what a later clear or opaque picture covers whole. Each frame
// is drawn three times over a different colour (the later times from pictures already made, and
// kept stretched), and what shows of that colour must be right each time.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/RenderFrame.h"
#include "engine_sdl/OffscreenRenderer.h"

using engine::Bitmap;
using engine::Color;
using engine::DrawCommand;

namespace {
// Twice the width of the 4 pixel picture used below, so each of its texels covers exactly 2 x 2
// pixels when stretched.
constexpr int kSize = 8;
using Rgba = std::array<int, 4>;
constexpr Rgba kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kGreen{0, 255, 0, 255}, kGrey{128, 128, 128, 255};

// Builds a RenderFrame by hand, one command for each call, in drawing order. A clip stays in force
// for the quads after it, and quads share one vertex list.
struct Frame {
  engine::RenderFrame frame;
  Frame() { frame.Clear(kSize, kSize); }
  // Only red, green and blue are passed on. A clear fills the whole target even after a clip, as
  // the last case expects.
  void Clear(Rgba c) {
    DrawCommand d;
    d.kind = DrawCommand::Kind::Clear;
    d.clearColor = Color::FromBytes(c[0], c[1], c[2]);
    frame.commands.push_back(d);
  }
  void Clip(float x, float y, float w, float h) {
    DrawCommand d;
    d.kind = DrawCommand::Kind::Clip;
    d.clipToRect = true;
    d.clipRect = {x, y, w, h};
    frame.commands.push_back(d);
  }
  // The whole picture over the rectangle, tinted; no picture: the tint's colour.
  void Quad(const Bitmap* picture, float x, float y, float w, float h, Rgba tint) {
    DrawCommand d;
    d.texture = picture;
    // Has to be read before the corners are added, because it is the index at which this quad's
    // four vertices begin.
    d.first = static_cast<uint32_t>(frame.vertices.size());
    auto corner = [&](float px, float py, float u, float v) {
      engine::RenderVertex vertex;
      vertex.position = {px, py};
      vertex.r = static_cast<uint8_t>(tint[0]), vertex.g = static_cast<uint8_t>(tint[1]);
      vertex.b = static_cast<uint8_t>(tint[2]), vertex.a = static_cast<uint8_t>(tint[3]);
      vertex.uv = {u, v};
      frame.vertices.push_back(vertex);
    };
    // The corners run bottom left, top left, top right, bottom right, with y growing downwards. v
    // is 0 at the top, so the picture's first row lands on the upper edge.
    corner(x, y + h, 0, 1), corner(x, y, 0, 0), corner(x + w, y, 1, 0), corner(x + w, y + h, 1, 1);
    frame.commands.push_back(d);
  }
};

// An opaque blue picture of the given size; the pixel at (holeX, holeY) is clear.
Bitmap BluePicture(int size, int holeX = -1, int holeY = -1) {
  // With the default hole of -1, -1 no pixel matches and the picture is opaque throughout.
  Bitmap picture(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) picture.SetPixel(x, y, x == holeX && y == holeY ? Color::Clear() : Color::FromBytes(0, 0, 255));
  return picture;
}

// One way of drawing over a filled target. expected gives the colour at a pixel for whatever
// colour lay beneath, so one rule serves all three passes.
struct Case {
  std::string name;
  std::function<void(Frame&)> draw;
  std::function<Rgba(int x, int y, Rgba under)> expected;
};
}  // namespace

TEST(HiddenDrawsTest, OnlyWhatIsCoveredWholeAndOpaquelyIsLeftOut) {
  const Bitmap opaque = BluePicture(kSize), holed = BluePicture(kSize, 3, 5), small = BluePicture(4, 1, 2);
  const Rgba white{255, 255, 255, 255};
  // The holed cases are the ones where the fill beneath must still be drawn. In the stretched
  // picture the clear texel (1, 2) covers x 2 to 3 and y 4 to 5. At alpha 128 about half of the
  // fill remains: over grey that is 64, 64, 192. The quad that starts at x = 1 runs past the right
  // edge and leaves column 0 open.
  const std::vector<Case> cases = {
      {"an opaque picture over the target", [&](Frame& f) { f.Quad(&opaque, 0, 0, kSize, kSize, white); },
       [](int, int, Rgba) { return kBlue; }},
      {"an opaque picture with one clear pixel",
       [&](Frame& f) { f.Quad(&holed, 0, 0, kSize, kSize, white); },
       [](int x, int y, Rgba under) { return x == 3 && y == 5 ? under : kBlue; }},
      {"a picture stretched over the target, one texel clear",
       [&](Frame& f) { f.Quad(&small, 0, 0, kSize, kSize, white); },
       [](int x, int y, Rgba under) { return x / 2 == 1 && y / 2 == 2 ? under : kBlue; }},
      {"an opaque picture drawn half clear",
       [&](Frame& f) { f.Quad(&opaque, 0, 0, kSize, kSize, {255, 255, 255, 128}); },
       [](int, int, Rgba under) { return Rgba{under[0] / 2, under[1] / 2, 128 + under[2] / 2, 255}; }},
      {"an opaque picture inside a clip",
       [&](Frame& f) {
         f.Clip(0, 0, 4, kSize);
         f.Quad(&opaque, 0, 0, kSize, kSize, white);
       },
       [](int x, int, Rgba under) { return x < 4 ? kBlue : under; }},
      {"an opaque picture a pixel short of the target", [&](Frame& f) { f.Quad(&opaque, 1, 0, kSize, kSize, white); },
       [](int x, int, Rgba under) { return x < 1 ? under : kBlue; }},
      {"a clear inside a clip, then a fill that keeps to the clip",
       [&](Frame& f) {
         // The clear covers all 64 pixels, so the fill under it may be dropped. The blue fill
         // after it reaches only the 2 x 2 clip, so it must not count as covering the target and
         // cause the green to be left out.
         f.Clip(0, 0, 2, 2);
         f.Clear(kGreen);
         f.Quad(nullptr, 0, 0, kSize, kSize, kBlue);
       },
       [](int x, int y, Rgba) { return x < 2 && y < 2 ? kBlue : kGreen; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One target serves all three passes, so that pictures it has kept from the first are used
    // again in the later ones.
    engine::OffscreenRenderer target(kSize, kSize);
    ASSERT_TRUE(target.ok());
    int pass = 0;
    // Neighbouring passes use different colours, so anything left standing from the frame before
    // shows as a wrong colour.
    for (Rgba under : {kRed, kGrey, kRed}) {
      SCOPED_TRACE("frame " + std::to_string(++pass));
      Frame frame;
      // Black lies under the fill, so a fill that was wrongly left out shows as black wherever the
      // case lets the colour beneath through.
      frame.Clear({0, 0, 0, 255});
      frame.Quad(nullptr, 0, 0, kSize, kSize, under);
      c.draw(frame);
      target.Draw(frame.frame);
      std::optional<Bitmap> pixels = target.ReadPixels();
      ASSERT_TRUE(pixels);
      for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
          const uint8_t* p = pixels->Row(y) + x * 4;
          Rgba got{p[0], p[1], p[2], p[3]}, want = c.expected(x, y, under);
          // A difference of 1 is allowed for rounding: 255 / 2 is 127 in the expected value, while
          // blending may give 128.
          for (int i = 0; i < 4; ++i) EXPECT_NEAR(got[i], want[i], 1) << "at " << x << ", " << y;
        }
    }
  }
}
