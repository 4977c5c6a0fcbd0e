/*
 * Checks how a UI image turns its sprite into drawing: partial fills, nine-part slicing,
 * scrolling, dissolving and turning. The fixture supplies one filled image on a panel; a test
 * changes its type, size or material, collects a frame and looks at the commands and vertices that
 * come out. Screen positions in the tests count y from the bottom, while frame vertices count it
 * from the top, so helpers subtract y from the frame's height. Fills are judged by whether a point
 * is covered, which leaves open how the shape is cut into quads or triangles.
 */
#include "engine/ui/Image.h"

#include <gmock/gmock.h>

#include <cmath>

#include "ExpectNear.h"
#include "UIFixture.h"
#include "engine/render/Dissolve.h"
#include "engine/render/Material.h"

using engine::Image;
using engine::Vec2;
using enginetest::UITest;

namespace {
// A 200 x 200 image at (100, 100) on the screen; its centre is (200, 200).
class ImageTest : public UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    image = Panel("img_fill", {100, 100, 200, 200});
    image->SetSprite(WhiteSquare(2));
    image->SetType(Image::Type::Filled);
  }
  // Whether what the image draws covers a screen point.
  static bool Covered(const engine::RenderFrame& frame, Vec2 screen) {
    // Turns the point into the frame's y-down pixels, for example 200 up from the bottom into
    // height - 200.
    Vec2 p{screen.x, static_cast<float>(frame.height) - screen.y};
    // A point is outside when it lies left of one edge and right of another. Testing for mixed
    // signs works for either winding, and a point on an edge counts as inside.
    auto inside = [&](Vec2 a, Vec2 b, Vec2 c) {
      // The cross product of v - u and w - u; its sign tells on which side of the line from u to v
      // the point w lies.
      auto side = [](Vec2 u, Vec2 v, Vec2 w) { return (v.x - u.x) * (w.y - u.y) - (v.y - u.y) * (w.x - u.x); };
      float d1 = side(a, b, p), d2 = side(b, c, p), d3 = side(c, a, p);
      return !((d1 < 0 || d2 < 0 || d3 < 0) && (d1 > 0 || d2 > 0 || d3 > 0));
    };
    for (const auto& c : frame.commands) {
      if (c.kind == engine::DrawCommand::Kind::Quad) {
        const auto* v = &frame.vertices[c.first];
        // The four corners run around the quad, so 0, 1, 2 and 0, 2, 3 are its two halves.
        if (inside(v[0].position, v[1].position, v[2].position) || inside(v[0].position, v[2].position, v[3].position)) return true;
      } else if (c.kind == engine::DrawCommand::Kind::Triangles) {
        // Here first and count refer to the index list, taken three at a time; the bound stops
        // before an incomplete triple.
        for (uint32_t i = c.first; i + 2 < c.first + c.count; i += 3) {
          auto at = [&](uint32_t k) { return frame.vertices[static_cast<size_t>(frame.indices[k])].position; };
          if (inside(at(i), at(i + 1), at(i + 2))) return true;
        }
      }
    }
    return false;
  }
  // Compares corner and size with a tolerance, for values such as 0.7 that floats hold only
  // roughly. It hides the helper of the same name from the namespace, which is therefore called in
  // full.
  static void ExpectNear(engine::Rect a, engine::Rect b) {
    enginetest::ExpectNear(a.min(), b.min(), 1e-5f);
    enginetest::ExpectNear(a.size(), b.size(), 1e-5f);
  }
  Image* image = nullptr;
};
}  // namespace

TEST_F(ImageTest, AFilledImageShowsThePartItsMethodOriginAndAmountGive) {
  const struct {
    Image::FillMethod method;
    // The meaning depends on the method. 0 is left and 1 right for Horizontal, 0 bottom and 1 top
    // for Vertical, and for Radial360 the hand starts at the bottom for 0, right for 1 and top for
    // 2.
    int origin;
    bool clockwise;
    float amount;
    // One point that must be covered and one that must not. A horizontal fill of 0.25 from the
    // left covers x 100 to 150 of the 200 wide image, so 120 is shown and 180 hidden.
    Vec2 shown, hidden;
  } cases[] = {
      {Image::FillMethod::Horizontal, 0, true, 0.25f, {120, 200}, {180, 200}},
      {Image::FillMethod::Horizontal, 1, true, 0.25f, {280, 200}, {220, 200}},
      {Image::FillMethod::Vertical, 0, true, 0.5f, {200, 150}, {200, 250}},
      {Image::FillMethod::Vertical, 1, true, 0.5f, {200, 250}, {200, 150}},
      // A hand from the centre, starting downwards: clockwise it sweeps the lower left first
      {Image::FillMethod::Radial360, 0, true, 0.25f, {150, 150}, {250, 150}},
      {Image::FillMethod::Radial360, 0, false, 0.25f, {250, 150}, {150, 150}},
      {Image::FillMethod::Radial360, 2, true, 0.5f, {250, 150}, {150, 200}},
      {Image::FillMethod::Radial360, 1, true, 0.75f, {150, 250}, {250, 250}},
      // Around the bottom-left corner, starting up the left edge
      {Image::FillMethod::Radial90, 0, true, 0.5f, {130, 250}, {250, 130}},
      {Image::FillMethod::Radial90, 0, false, 0.5f, {250, 130}, {130, 250}},
      {Image::FillMethod::Radial90, 2, true, 0.5f, {270, 150}, {150, 270}},
      // Around the middle of the bottom edge, starting left
      {Image::FillMethod::Radial180, 0, true, 0.5f, {150, 200}, {250, 200}},
      {Image::FillMethod::Radial180, 1, true, 0.5f, {200, 250}, {200, 150}},
  };
  for (const auto& c : cases) {
    // Names the case in a failure message, since the checks in the loop share their lines.
    SCOPED_TRACE(::testing::Message() << static_cast<int>(c.method) << " origin " << c.origin << (c.clockwise ? " cw " : " ccw ")
                                      << c.amount);
    image->SetFillMethod(c.method);
    image->SetFillOrigin(c.origin);
    image->SetFillClockwise(c.clockwise);
    image->SetFillAmount(c.amount);
    engine::RenderFrame frame = Collect();
    EXPECT_TRUE(Covered(frame, c.shown));
    EXPECT_FALSE(Covered(frame, c.hidden));
  }
}

TEST_F(ImageTest, EmptyAndFullFillsAndTheSpritePartShown) {
  image->SetFillMethod(Image::FillMethod::Radial360);
  image->SetFillAmount(0);
  EXPECT_TRUE(DrawnReds(Collect()).empty());
  // Amounts above 1 are held at 1, and the four points near the corners then show that a full
  // radial fill leaves no corner out.
  image->SetFillAmount(1.5f);
  EXPECT_FLOAT_EQ(image->fillAmount(), 1);
  engine::RenderFrame full = Collect();
  for (Vec2 p : {Vec2{110, 110}, Vec2{290, 110}, Vec2{290, 290}, Vec2{110, 290}}) EXPECT_TRUE(Covered(full, p));

  // A horizontal fill shows the left part of the sprite, not a squeezed whole
  image->SetFillMethod(Image::FillMethod::Horizontal);
  image->SetFillAmount(0.25f);
  engine::RenderFrame frame = Collect();
  ASSERT_EQ(frame.commands.back().kind, engine::DrawCommand::Kind::Quad);
  const auto* v = &frame.vertices[frame.commands.back().first];
  EXPECT_FLOAT_EQ(v[0].uv.x, 0);
  // The strip is a quarter as wide and also takes a quarter of the texture, from 0 to 0.25, so the
  // picture keeps its scale.
  EXPECT_FLOAT_EQ(v[2].uv.x, 0.25f);
}

TEST_F(ImageTest, PreferredSizeIsTheSpritesAndNativeSizeTakesIt) {
  image->SetSprite(WhiteSquare(0.5f));
  // Half a unit at 100 pixels per unit is 50.
  EXPECT_FLOAT_EQ(image->preferredWidth(), 50);
  image->SetNativeSize();
  EXPECT_EQ(image->rectTransform()->rect().size(), (Vec2{50, 50}));
  image->SetSprite(nullptr);
  EXPECT_FLOAT_EQ(image->preferredHeight(), 0);
}

TEST_F(ImageTest, ASlicedImageKeepsItsCornersAndStretchesTheRest) {
  // A 100 x 100 sprite with borders left 10, bottom 20, right 30, top 40, on a 200 x 200 image
  auto page = std::make_shared<engine::Bitmap>(100, 100);
  // The four borders differ, so a mix-up of sides shows in the numbers.
  image->SetSprite(std::make_shared<engine::Sprite>("panel", page, engine::RectInt{0, 0, 100, 100}, Vec2{0.5f, 0.5f}, 100.0f,
                                                    engine::SpriteBorder{10, 20, 30, 40}));
  image->SetType(Image::Type::Sliced);
  // Quads on the screen (x, y from the bottom-left) and their texture corners
  auto quads = [&] {
    std::vector<std::pair<engine::Rect, engine::Rect>> out;
    engine::RenderFrame frame = Collect();
    for (const auto& c : frame.commands) {
      if (c.kind != engine::DrawCommand::Kind::Quad) continue;
      const auto* v = &frame.vertices[c.first];  // bottom-left, top-left, top-right, bottom-right
      float h = static_cast<float>(frame.height);
      out.push_back({{v[0].position.x, h - v[0].position.y, v[2].position.x - v[0].position.x, v[0].position.y - v[2].position.y},
                     {v[1].uv.x, v[1].uv.y, v[2].uv.x - v[1].uv.x, v[0].uv.y - v[1].uv.y}});
    }
    return out;
  };
  auto sliced = quads();
  ASSERT_EQ(sliced.size(), 9u);
  EXPECT_EQ(sliced[0].first, (engine::Rect{100, 100, 10, 20}));  // bottom-left corner at its size
  // Texture rows count from the top, so the bottom border of 20 in 100 is the part from 0.8 down
  // to 1.
  ExpectNear(sliced[0].second, {0, 0.8f, 0.1f, 0.2f});
  // What the borders leave: 200 - 10 - 30 = 160 wide and 200 - 20 - 40 = 140 high, starting at
  // (100 + 10, 100 + 20).
  EXPECT_EQ(sliced[4].first, (engine::Rect{110, 120, 160, 140}));  // the centre stretched
  EXPECT_EQ(sliced[8].first, (engine::Rect{270, 260, 30, 40}));  // top-right corner
  ExpectNear(sliced[8].second, {0.7f, 0, 0.3f, 0.4f});

  image->SetFillCenter(false);
  // Only the middle piece goes; the eight around it stay.
  EXPECT_EQ(quads().size(), 8u);
  // Smaller than its borders: they shrink alike
  image->rectTransform()->SetSizeDelta({20, 30});
  auto small = quads();
  // The borders need 40 across and 60 up, but there is room for 20 and 30. Both directions shrink
  // by half, which makes the corner 5 x 10.
  EXPECT_EQ(small.front().first, (engine::Rect{100, 100, 5, 10}));
  // The smallest width is the left and right borders at full size, 10 + 30, even while the image
  // is narrower.
  EXPECT_FLOAT_EQ(image->minWidth(), 40);
}

TEST_F(ImageTest, TheScrollOffsetWrapsThePictureAroundInTwoPieces) {
  image->SetType(Image::Type::Simple);
  auto material = std::make_shared<engine::Material>("scroll");
  image->SetMaterial(material);
  // Quads on the screen (y from the bottom) and the texture rows they show (from the top)
  auto pieces = [&] {
    std::vector<std::pair<engine::Rect, Vec2>> out;
    engine::RenderFrame frame = Collect();
    float h = static_cast<float>(frame.height);
    for (const auto& c : frame.commands) {
      if (c.kind != engine::DrawCommand::Kind::Quad) continue;
      const auto* v = &frame.vertices[c.first];  // bottom-left, top-left, top-right, bottom-right
      out.push_back({{v[0].position.x, h - v[0].position.y, v[2].position.x - v[0].position.x,
                      v[0].position.y - v[2].position.y},
                     {v[1].uv.y, v[0].uv.y}});
    }
    return out;
  };
  // offset -> the lower piece's height and rows, then the upper piece's
  struct Case {
    // Only the fraction counts, as whole turns drop out: 3.5 acts like 0.5 and -0.25 like 0.75.
    float offset;
    size_t count;
    // The image height times one minus that fraction: 0.25 gives 200 * 0.75 = 150, and -0.25 gives
    // 200 * 0.25 = 50.
    float lowerHeight;
    // The upper rows are compared only when there are two pieces, so the unscrolled case leaves
    // them empty.
    Vec2 lowerRows, upperRows;
  };
  const Case cases[] = {{0, 1, 200, {0, 1}, {}},
                        {0.25f, 2, 150, {0, 0.75f}, {0.75f, 1}},
                        {-0.25f, 2, 50, {0, 0.25f}, {0.25f, 1}},
                        {3.5f, 2, 100, {0, 0.5f}, {0.5f, 1}}};
  for (const Case& c : cases) {
    material->SetFloat(Image::kScrollY, c.offset);
    auto drawn = pieces();
    ASSERT_EQ(drawn.size(), c.count) << c.offset;
    EXPECT_FLOAT_EQ(drawn[0].first.height, c.lowerHeight) << c.offset;
    enginetest::ExpectNear(drawn[0].second, c.lowerRows, 1e-5f);
    if (c.count == 2) {
      // The upper piece starts where the lower one ends, counted from the image's bottom at 100,
      // and the two heights add up to the full 200, so there is neither gap nor overlap.
      EXPECT_FLOAT_EQ(drawn[1].first.y, 100 + c.lowerHeight) << c.offset;
      EXPECT_FLOAT_EQ(drawn[0].first.height + drawn[1].first.height, 200);
      enginetest::ExpectNear(drawn[1].second, c.upperRows, 1e-5f);
    }
  }
}

TEST_F(ImageTest, UnderTheDissolveMaterialThePictureBreaksUpAsItsFloatFalls) {
  image->SetType(Image::Type::Simple);
  // The number of commands with the picture drawn as one quad, along with whatever else the frame
  // holds. Later counts are measured against it.
  size_t whole = Collect().commands.size();
  auto dissolve = std::make_shared<engine::Material>(std::string(engine::Dissolve::kMaterialName));
  image->SetMaterial(dissolve);
  // Adds up the opacity of the frame's quads, so a cell that is half faded counts as half a cell.
  auto quadAlpha = [&] {
    float sum = 0;
    engine::RenderFrame frame = Collect();
    for (const auto& c : frame.commands)
      if (c.kind == engine::DrawCommand::Kind::Quad) sum += frame.vertices[c.first].a / 255.0f;
    return sum;
  };
  EXPECT_EQ(Collect().commands.size(), whole) << "without a value it is whole, in one quad";
  dissolve->SetFloat("_Float", 1);
  EXPECT_EQ(Collect().commands.size(), whole);
  dissolve->SetFloat("_Float", 0);
  EXPECT_EQ(Collect().commands.size(), whole - 1) << "gone";
  // Taken while the picture is gone, so it holds what other quads contribute and can be subtracted
  // below.
  float others = quadAlpha();
  // The part of the picture left, over its cells
  auto shownAt = [&](float level) {
    dissolve->SetFloat("_Float", level);
    // Divided by the number of cells, the sum becomes a share: 1 when all cells are opaque, 0 when
    // none is left.
    return (quadAlpha() - others) / (engine::Dissolve::kColumns * engine::Dissolve::kRows);
  };
  // Starts at the share of the whole picture, so the first level must already show less and each
  // lower one less again.
  float previous = 1;
  for (float level : {0.75f, 0.5f, 0.25f}) {
    float shown = shownAt(level);
    EXPECT_LT(shown, previous) << level;
    EXPECT_GT(shown, 0) << level;
    previous = shown;
  }
  EXPECT_NEAR(shownAt(0.5f), 0.5f, 0.15f) << "half way, about half the picture is left";
  // shownAt has left the float at 0.5, so this frame is the half dissolved one.
  EXPECT_GT(Collect().commands.size(), whole + 20) << "in cells spread over the picture";
  // Another material leaves the float alone
  auto other = std::make_shared<engine::Material>("Other");
  // At 0 the dissolve material would make the picture vanish. Under another name the same float
  // must change nothing.
  other->SetFloat("_Float", 0);
  image->SetMaterial(other);
  EXPECT_EQ(Collect().commands.size(), whole);
}

TEST_F(ImageTest, AnImageTurnedAboutXDrawsForeshortened) {
  image->SetType(Image::Type::Simple);
  auto height = [&] {
    engine::RenderFrame frame = Collect();
    const auto* v = &frame.vertices[frame.commands.back().first];  // bottom-left, top-left, ...
    // The absolute value is needed for the half turn, where the vertex that was the top one lies
    // below the bottom one.
    return std::fabs(v[0].position.y - v[1].position.y);
  };
  EXPECT_NEAR(height(), 200, 1e-3f);
  image->transform()->SetLocalEulerAngles({60, 0, 0});
  EXPECT_NEAR(height(), 100, 1e-2f) << "cos 60° of its height";
  // The back of the image must still be drawn at full height, not dropped because it faces away.
  image->transform()->SetLocalEulerAngles({180, 0, 0});
  EXPECT_NEAR(height(), 200, 1e-2f) << "its back, upside down";
}
