// The screens' art as the software renderer draws it, one family at a time: a sheet of every
// sprite at its own resolution, a sheet of skeleton frames caught mid-animation beside their
// first frames, and scenes composed as a player sees them on the 720 x 1280 design screen. The
// pictures are written to screenshots/screens_<family>_*.png in the build folder to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ScreenArtNames.h"
#include "engine/anim/SkeletonData.h"
#include "engine_sdl/ArtSheetFixture.h"

using engine::Bitmap;
using engine::RectInt;

namespace {
constexpr int kGap = 12;

// A skeleton frame to catch: the skeleton, its skin, the animation, how far into it (a share
// of its duration) and the cell it needs, in design pixels.
struct Frame {
  const char* skeleton;
  const char* skin;
  const char* animation;
  float at;
  int width, height;
};

const std::vector<Frame>& FramesOf(const std::string& family) {
  static const std::vector<Frame> shell = {
      {"logo", "", "show", 0.3f, 760, 260},           {"logo", "", "show", 0.75f, 760, 260},
      {"cover_decor", "", "stand", 0.5f, 720, 820},  {"cover_loading", "", "stand", 0.3f, 260, 140},
      {"gift_box", "blue", "show", 0.5f, 520, 560},  {"gift_box", "rank1", "open3", 0.6f, 520, 560},
      {"gift_box", "green", "open8", 0.9f, 560, 560}, {"gift_box", "rank2", "stand5", 0.5f, 560, 560},
      {"coin", "", "stand", 0.3f, 140, 140},         {"challenge_trophy", "", "get_03", 0.4f, 280, 280},
      {"challenge_trophy", "", "change_02", 0.6f, 280, 280}, {"challenge_trophy", "", "lock_stand_01", 0.5f, 280, 280},
      {"loading", "", "stand", 0.5f, 160, 160},      {"itemget_light", "", "stand", 0.3f, 260, 260},
  };
  static const std::vector<Frame> none;
  return family == "shell" ? shell : none;
}

// Places rectangles in rows, left to right, top down, inside a given width.
class Shelf {
 public:
  explicit Shelf(int width) : width_(width) {}
  RectInt Place(int w, int h) {
    if (x_ + w > width_ && x_ > kGap) x_ = kGap, y_ += row_ + kGap, row_ = 0;
    RectInt at{x_, y_, w, h};
    x_ += w + kGap;
    row_ = std::max(row_, h);
    return at;
  }
  int Height() const { return y_ + row_ + kGap; }

 private:
  int width_, x_ = kGap, y_ = kGap, row_ = 0;
};

class ScreenArtSheetTest : public sdltest::ArtSheetTest, public ::testing::WithParamInterface<enginetest::ScreenArtFamily> {};

TEST_P(ScreenArtSheetTest, EverySpriteDrawsAsItsAtlasPixelsAndLooksLikeNoOther) {
  const auto& family = GetParam();
  struct Placed {
    std::shared_ptr<engine::Sprite> sprite;
    RectInt at;
  };
  std::vector<Placed> placed;
  Shelf shelf(2400);
  for (const auto& [atlas, name] : family.sprites) {
    auto sprite = engine::SpriteAtlas::Find(atlas, name);
    ASSERT_NE(sprite, nullptr) << atlas << " " << name;
    placed.push_back({sprite, shelf.Place(sprite->rect().width, sprite->rect().height)});
  }
  const int width = 2400, height = shelf.Height();
  Screen(width, height);
  for (const Placed& p : placed) {
    // One texel to one sheet pixel whatever the atlas's resolution, the pivot where it falls in
    // the sprite's own cell.
    auto* r = engine::GameObject::Create(p.sprite->name())->AddComponent<engine::SpriteRenderer>();
    r->SetSprite(p.sprite);
    const float k = p.sprite->pixelsPerUnit() / kPixelsPerUnit;
    r->transform()->SetLocalScale({k, k, 1});
    const engine::Vec2 pivot = p.sprite->pivot();
    r->transform()->SetPosition(At(p.at.x + static_cast<int>(p.at.width * pivot.x),
                                   p.at.y + p.at.height - static_cast<int>(p.at.height * pivot.y)));
  }
  Bitmap sheet = Render(width, height, "screens_" + family.name + "_sprites.png");
  ASSERT_EQ(sheet.width(), width);

  int wrong = 0;
  for (const Placed& p : placed) {
    for (int gy = 0; gy < 6; ++gy)
      for (int gx = 0; gx < 6; ++gx) {
        int x = p.at.x + p.at.width * (2 * gx + 1) / 12, y = p.at.y + p.at.height * (2 * gy + 1) / 12;
        if (!ShowsItsTexel(sheet, *p.sprite, p.at.x, p.at.y, x, y) && ++wrong <= 10)
          ADD_FAILURE() << p.sprite->name() << ": sheet pixel (" << x << ", " << y << ") is not its sprite's";
      }
    if (!enginetest::IsPlainFill(p.sprite->name())) {
      EXPECT_GT(Drawn(sheet, p.at, 2), p.at.width * p.at.height / 4 / 20) << p.sprite->name() << " is almost empty";
    }
  }
  EXPECT_EQ(wrong, 0);
}

TEST_P(ScreenArtSheetTest, SkeletonsMidAnimationShowTheirArtMoved) {
  const auto& family = GetParam();
  const std::vector<Frame>& frames = FramesOf(family.name);
  if (frames.empty()) GTEST_SKIP() << "no skeleton frames for " << family.name;
  // Each frame in a column of two cells: its first frame above, the caught one below.
  std::vector<RectInt> cells;
  Shelf shelf(2400);
  for (const Frame& f : frames) cells.push_back(shelf.Place(f.width, f.height * 2));
  const int width = 2400, height = shelf.Height();
  Screen(width, height, 100);
  for (size_t i = 0; i < frames.size(); ++i) {
    const Frame& f = frames[i];
    auto data = engine::SkeletonData::Load(std::string("Skeletons/") + f.skeleton);
    ASSERT_NE(data, nullptr) << f.skeleton;
    const engine::SkeletonClip* clip = data->FindAnimation(f.animation);
    ASSERT_NE(clip, nullptr) << f.skeleton << "/" << f.animation;
    const int cx = cells[i].x + f.width / 2, cy = cells[i].y + f.height / 2;
    Pose(f.skeleton, f.skin, f.animation, 0, cx, cy);
    Pose(f.skeleton, f.skin, f.animation, clip->duration() * f.at, cx, cy + f.height);
  }
  Bitmap sheet = Render(width, height, "screens_" + family.name + "_frames.png");
  ASSERT_EQ(sheet.width(), width);
  for (size_t i = 0; i < frames.size(); ++i) {
    const Frame& f = frames[i];
    RectInt first{cells[i].x, cells[i].y, f.width, f.height}, caught{first.x, first.y + f.height, f.width, f.height};
    const std::string name = std::string(f.skeleton) + "/" + f.animation;
    EXPECT_GT(Drawn(sheet, caught, 2), 100) << name << " draws almost nothing mid-animation";
    EXPECT_GT(Differing(sheet, first, caught, 2), 100) << name << " has not moved from its first frame";
  }
}

// Scenes of a family composed on the design screen as the screens will show them, each with the
// pixels a player must see there.
class ComposedScene : public sdltest::ArtSheetTest {
 protected:
  void SetUp() override {
    ArtSheetTest::SetUp();
    Screen(720, 1280, 100);
  }
  engine::SpriteRenderer* Sprite(const char* atlas, const char* name, int px, int py, int order = 0,
                                 engine::Vec2 size = {}, engine::Color color = engine::Color::White()) {
    auto* r = Place(atlas, name, px, py, order);
    EXPECT_NE(r->sprite(), nullptr) << name;
    if (size.x > 0) r->SetSize({size.x / 100, size.y / 100});
    r->SetColor(color);
    return r;
  }
  engine::SkeletonAnimation* Skeleton(const char* name, const char* skin, const char* animation, float time, int px,
                                      int py, int order) {
    auto* s = Pose(name, skin, animation, time, px, py);
    s->SetSortingOrder(order);
    return s;
  }
  // The design-screen pixel of a bone of a posed skeleton.
  std::pair<int, int> BoneAt(engine::SkeletonAnimation* s, const char* bone) {
    const engine::Bone* b = s->skeleton()->FindBone(bone);
    EXPECT_NE(b, nullptr) << bone;
    engine::Vec3 p = s->transform()->position();
    return {static_cast<int>((p.x + (b ? b->worldX() : 0)) * 100), static_cast<int>(-(p.y + (b ? b->worldY() : 0)) * 100)};
  }
  Bitmap Shot(const std::string& file) { return Render(720, 1280, file); }
  static bool Gold(engine::Color c) { return c.r > 0.8f && c.g > 0.45f && c.r - c.b > 0.35f; }
  static bool Blue(engine::Color c) { return c.b > c.r + 0.25f && c.b > 0.45f; }
  static bool Vivid(engine::Color c) {
    return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > 0.35f && std::max({c.r, c.g, c.b}) > 0.6f;
  }
  static bool Light(engine::Color c) { return c.r > 0.75f && c.g > 0.75f && c.b > 0.8f; }
  static int Share(const Bitmap& shot, RectInt r, bool (*test)(engine::Color)) {
    int n = 0, all = 0;
    for (int y = r.y; y < r.y + r.height; y += 2)
      for (int x = r.x; x < r.x + r.width; x += 2) n += test(shot.GetPixel(x, y)), ++all;
    return all ? n * 100 / all : 0;
  }
};

TEST_F(ComposedScene, TheCoverWhileLoadingShowsTheSceneryAndAGoldenBarHalfFull) {
  Sprite("Art/backgrounds", "cover_bg", 360, 640);
  Skeleton("cover_decor", "", "stand", 0, 360, 520, 1);
  Sprite("Art/shell", "cover_bar_track", 360, 1120, 2);
  Sprite("Art/shell", "cover_bar_fill", 360 - 240 + 136, 1120, 3, {272, 32});
  Sprite("Art/shell", "cover_bar_glow", 360 - 240 + 264, 1120, 4);
  Bitmap shot = Shot("screens_shell_cover_loading.png");
  EXPECT_TRUE(Blue(shot.GetPixel(360, 30))) << "the sky";
  engine::Color grass = shot.GetPixel(360, 1240);
  EXPECT_GT(grass.g, grass.r + 0.15f) << "the meadow";
  EXPECT_TRUE(Gold(shot.GetPixel(180, 1120))) << "the filled part of the bar";
  engine::Color empty = shot.GetPixel(560, 1120);
  EXPECT_LT(empty.r + empty.g, 0.5f) << "the empty part of the bar is its dark track";
}

TEST_F(ComposedScene, TheCoverAtFullShowsTheLogoOnItsPlate) {
  Sprite("Art/backgrounds", "cover_bg", 360, 640);
  Skeleton("cover_decor", "", "stand", 1.5f, 360, 520, 1);
  auto* logo = Skeleton("logo", "", "show", 2.2f, 360, 330, 2);
  Skeleton("cover_loading", "", "stand", 0.3f, 360, 1120, 3);
  Bitmap shot = Shot("screens_shell_cover_done.png");
  auto [ox, oy] = BoneAt(logo, "l_O");
  EXPECT_TRUE(Gold(shot.GetPixel(ox, oy))) << "the bubble of the O";
  auto [px, py] = BoneAt(logo, "plate");
  EXPECT_TRUE(Blue(shot.GetPixel(px - 300, py + 40))) << "the plate under the letters";
}

TEST_F(ComposedScene, TheClosedCurtainCoversTheWholeScreen) {
  Skeleton("cloud", "", "cloudin", 0.6f, 360, 640, 0);
  Bitmap shot = Shot("screens_shell_curtain.png");
  EXPECT_EQ(Drawn(shot, {0, 0, 720, 1280}), 720 * 1280) << "the backdrop shows through the curtain";
  EXPECT_GT(Share(shot, {0, 0, 720, 1280}, Light), 90);
}

TEST_F(ComposedScene, TheRewardWindowShowsItsItemsOverTheOpenBox) {
  Sprite("Art/backgrounds", "cover_bg", 360, 640);
  Sprite("Art/shell", "blank", 360, 640, 1, {720, 1280}, {0, 0, 0, 0.65f});
  Sprite("Art/shell", "ribbon_gold", 360, 300, 2, {560, 112});
  auto* box = Skeleton("gift_box", "rank1", "stand3", 0.5f, 360, 820, 3);
  const char* icons[] = {"item_Golds", "item_VortexBall", "item_SilverCardBag"};
  std::vector<std::pair<int, int>> spots;
  for (int k = 1; k <= 3; ++k) {
    auto [x, y] = BoneAt(box, ("item_" + std::to_string(k)).c_str());
    spots.push_back({x, y});
    Skeleton("itemget_light", "", "stand", 0.5f, x, y, 4);
    Sprite("Art/ui", icons[k - 1], x, y, 5);
  }
  Bitmap shot = Shot("screens_shell_reward.png");
  auto [bx, by] = BoneAt(box, "body");
  EXPECT_TRUE(Gold(shot.GetPixel(bx - 50, by + 20))) << "the gold box";
  for (auto [x, y] : spots) EXPECT_LT(y, 700) << "an item stands above the box";
  EXPECT_GT(std::abs(spots[0].first - spots[2].first), 200) << "the items stand apart";
}

TEST_F(ComposedScene, TheTipAndTheSpinnerStandOutOfTheirBackdrop) {
  Sprite("Art/backgrounds", "cover_bg", 360, 640);
  Sprite("Art/shell", "tips_board", 360, 500, 1, {560, 220});
  Sprite("Art/shell", "icon_nowifi", 170, 500, 2);
  Sprite("Art/shell", "blank", 360, 900, 2, {240, 240}, {0, 0, 0, 0.6f});
  Skeleton("loading", "", "stand", 0.3f, 360, 900, 3);
  Bitmap shot = Shot("screens_shell_tips.png");
  engine::Color board = shot.GetPixel(420, 520);
  EXPECT_LT(board.r + board.g + board.b, 0.6f) << "the tip's dark board";
  EXPECT_TRUE(Light(shot.GetPixel(138, 514))) << "the icon's white face";
  EXPECT_GT(Share(shot, {310, 850, 100, 100}, Vivid), 8) << "the spinner's coloured dots on the dimmed screen";
}

INSTANTIATE_TEST_SUITE_P(Families, ScreenArtSheetTest, ::testing::ValuesIn(enginetest::ScreenArt()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
