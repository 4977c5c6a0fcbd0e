// The screens' art as the software renderer draws it, one family at a time: a sheet of every
// sprite at its own resolution, a sheet of skeleton frames caught mid-animation beside their
// first frames, and scenes composed as a player sees them on the 720 x 1280 design screen. The
// pictures are written to screenshots/screens_<family>_*.png in the build folder to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/ScreenArtNames.h"
#include "engine/anim/SkeletonData.h"
#include "engine_sdl/ArtSheetFixture.h"

using engine::Bitmap;
using engine::RectInt;

namespace {
// Empty pixels between neighbouring cells and along the sheet's borders.
constexpr int kGap = 12;

// A skeleton frame to catch: the skeleton, its skin, the animation, how far into it (a share
// of its duration) and the cell it needs, in design pixels.
struct Frame {
  const char* skeleton;
  const char* skin;
  const char* animation;
  float at;
  // Room for one pose; the test books twice the height to stack two of them.
  int width, height;
};

// The tables are static, so the returned reference stays valid. A family without an entry gets the
// empty list, which makes the skeleton test skip instead of fail.
const std::vector<Frame>& FramesOf(const std::string& family) {
  static const std::map<std::string, std::vector<Frame>> frames = {
      {"shell",
       {
           {"logo", "", "show", 0.3f, 760, 260},
           {"logo", "", "show", 0.75f, 760, 260},
           {"cover_decor", "", "stand", 0.5f, 720, 820},
           {"cover_loading", "", "stand", 0.3f, 260, 140},
           {"gift_box", "blue", "show", 0.5f, 520, 560},
           {"gift_box", "rank1", "open3", 0.6f, 520, 560},
           {"gift_box", "green", "open8", 0.9f, 560, 560},
           {"gift_box", "rank2", "stand5", 0.5f, 560, 560},
           {"coin", "", "stand", 0.3f, 140, 140},
           {"challenge_trophy", "", "get_03", 0.4f, 280, 280},
           {"challenge_trophy", "", "change_02", 0.6f, 280, 280},
           {"challenge_trophy", "", "lock_stand_01", 0.5f, 280, 280},
           {"loading", "", "stand", 0.5f, 160, 160},
           {"itemget_light", "", "stand", 0.3f, 260, 260},
       }},
      {"map",
       {
           {"map_lv_btn", "", "show", 0.3f, 420, 220},
           {"map_lv_btn", "", "stand", 0.75f, 420, 220},
           {"map_new_level", "", "stand", 0.5f, 220, 220},
           {"map_star", "", "star_1", 0.4f, 700, 320},
           {"map_star", "", "star_7", 0.6f, 700, 320},
           {"map_star", "", "star_12", 0.3f, 700, 320},
           {"gift_box_ui", "blue", "road_gift_show", 0.4f, 220, 260},
           {"gift_box_ui", "green", "show", 0.3f, 220, 260},
           {"gift_box_ui", "blue", "road_gift_stand", 0.65f, 220, 260},
       }},
      {"level",
       {
           {"win_completed", "", "completed_show", 0.3f, 620, 420},
           {"win_completed", "", "completed_stand", 0.5f, 620, 420},
           {"win_star", "", "star_1_show", 0.3f, 420, 420},
           {"win_star", "", "star_2_show", 0.5f, 420, 420},
           {"win_star", "", "star_3_stand", 0.5f, 420, 420},
           {"win_flag", "", "flag_show", 0.3f, 240, 300},
           {"win_flag", "", "flag_stand", 0.4f, 240, 300},
           {"guide_ani", "", "guide_VortexBall", 0.5f, 420, 460},
           {"guide_ani", "", "guide_ColourfulBall", 0.6f, 420, 460},
       }},
      {"cards",
       {
           {"card_get", "", "card_get_show1", 0.3f, 560, 560},
           {"card_get", "", "card_get_stand1", 0.5f, 560, 560},
           {"btn_icon_specialcard", "", "show", 0.4f, 220, 220},
           {"btn_icon_specialcard", "", "stand", 0.2f, 220, 220},
           {"dailytask_board", "", "board_show", 0.3f, 640, 760},
           {"dailytask_board", "", "board_close", 0.8f, 640, 760},
       }},
      {"race",
       {
           {"tc_plane", "", "show_02", 0.4f, 220, 160},
           {"tc_plane", "", "stand_01", 0.5f, 220, 160},
           {"tc_trail", "", "stand", 0.5f, 300, 120},
           {"tc_medal", "", "1th_show", 0.3f, 320, 320},
           {"tc_medal", "", "4th_stand", 0.3f, 200, 220},
           {"tc_title", "", "show", 0.3f, 560, 200},
           {"tc_teach", "", "show", 0.6f, 520, 400},
           {"icon_fastrace", "", "stand", 0.5f, 160, 160},
       }},
  };
  static const std::vector<Frame> none;
  auto it = frames.find(family);
  return it == frames.end() ? none : it->second;
}

// Places rectangles in rows, left to right, top down, inside a given width.
class Shelf {
 public:
  explicit Shelf(int width) : width_(width) {}
  // Starts a new row when the cell would cross the width, unless the row is still empty, so a cell
  // wider than the sheet gets a row to itself rather than leaving a blank one. On a 2400 sheet,
  // cells 760, 760 and 720 wide land at x = 12, 784 and 1556; a fourth of 260 would end at 2548
  // and wraps. The new row starts below the tallest cell of the old one.
  RectInt Place(int w, int h) {
    if (x_ + w > width_ && x_ > kGap) x_ = kGap, y_ += row_ + kGap, row_ = 0;
    RectInt at{x_, y_, w, h};
    x_ += w + kGap;
    row_ = std::max(row_, h);
    return at;
  }
  // Includes the bottom gap. It grows with the rows, so ask for it after the last Place.
  int Height() const { return y_ + row_ + kGap; }

 private:
  int width_, x_ = kGap, y_ = kGap, row_ = 0;
};

// The parameter is one family of screen art, so both tests below run once per family and write
// their own pictures.
class ScreenArtSheetTest : public sdltest::ArtSheetTest,
                           public ::testing::WithParamInterface<enginetest::ScreenArtFamily> {};

// Works in two passes: the cells are booked first, because the sheet's height is known only once
// the last sprite has its place, and the renderers are made afterwards.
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
    // A sprite covers its texels divided by its own pixels per unit, so the scale swaps that
    // resolution for the sheet's. One with twice the sheet's resolution would draw at half size
    // and gets k = 2.
    const float k = p.sprite->pixelsPerUnit() / kPixelsPerUnit;
    r->transform()->SetLocalScale({k, k, 1});
    const engine::Vec2 pivot = p.sprite->pivot();
    // The pivot is measured from the sprite's bottom-left while sheet y runs down, so its height
    // is taken off the cell's bottom edge. A cell 40 high at y = 100 with pivot y 0.25 puts it at
    // 100 + 40 - 10 = 130.
    r->transform()->SetPosition(At(p.at.x + static_cast<int>(p.at.width * pivot.x),
                                   p.at.y + p.at.height - static_cast<int>(p.at.height * pivot.y)));
  }
  Bitmap sheet = Render(width, height, "screens_" + family.name + "_sprites.png");
  ASSERT_EQ(sheet.width(), width);

  int wrong = 0;
  for (const Placed& p : placed) {
    for (int gy = 0; gy < 6; ++gy)
      for (int gx = 0; gx < 6; ++gx) {
        // The samples are the middles of six equal strips each way, which keeps them off the
        // borders: a sprite 120 wide is read at 10, 30, 50, 70, 90 and 110.
        int x = p.at.x + p.at.width * (2 * gx + 1) / 12, y = p.at.y + p.at.height * (2 * gy + 1) / 12;
        // Counts each wrong sample but reports just the first ten, so one badly placed sprite does
        // not flood the log.
        if (!ShowsItsTexel(sheet, *p.sprite, p.at.x, p.at.y, x, y) && ++wrong <= 10)
          ADD_FAILURE() << p.sprite->name() << ": sheet pixel (" << x << ", " << y << ") is not its sprite's";
      }
    if (!enginetest::IsPlainFill(p.sprite->name())) {
      // The bar for a 100 x 80 sprite is 8000 / 4 / 20 = 100. Plain fills are excused from this
      // check, though their texels were compared above.
      EXPECT_GT(Drawn(sheet, p.at, 2), p.at.width * p.at.height / 4 / 20) << p.sprite->name() << " is almost empty";
    }
  }
  EXPECT_EQ(wrong, 0);
}

// Catches each listed animation at a share of its duration and checks that the pose draws
// something and differs from the animation's start.
TEST_P(ScreenArtSheetTest, SkeletonsMidAnimationShowTheirArtMoved) {
  const auto& family = GetParam();
  const std::vector<Frame>& frames = FramesOf(family.name);
  if (frames.empty()) GTEST_SKIP() << "no skeleton frames for " << family.name;
  // Each frame in a column of two cells: its first frame above, the caught one below.
  std::vector<RectInt> cells;
  Shelf shelf(2400);
  // One booking holds both poses, so a pair is not split between two rows.
  for (const Frame& f : frames) cells.push_back(shelf.Place(f.width, f.height * 2));
  const int width = 2400, height = shelf.Height();
  // The cell sizes in the table are design pixels, hence 100 pixels to a unit.
  Screen(width, height, 100);
  for (size_t i = 0; i < frames.size(); ++i) {
    const Frame& f = frames[i];
    auto data = engine::SkeletonData::Load(std::string("Skeletons/") + f.skeleton);
    ASSERT_NE(data, nullptr) << f.skeleton;
    const engine::SkeletonClip* clip = data->FindAnimation(f.animation);
    // Must hold before the clip's duration is read below. A renamed or misspelt animation stops
    // the test here with its name.
    ASSERT_NE(clip, nullptr) << f.skeleton << "/" << f.animation;
    const int cx = cells[i].x + f.width / 2, cy = cells[i].y + f.height / 2;
    Pose(f.skeleton, f.skin, f.animation, 0, cx, cy);
    // The second pose stands exactly one cell height below the first. A 760 x 260 cell at (12, 12)
    // centres them at (392, 142) and (392, 402), so matching pixels of the two cells lie at the
    // same offset from their skeletons.
    Pose(f.skeleton, f.skin, f.animation, clip->duration() * f.at, cx, cy + f.height);
  }
  Bitmap sheet = Render(width, height, "screens_" + family.name + "_frames.png");
  ASSERT_EQ(sheet.width(), width);
  for (size_t i = 0; i < frames.size(); ++i) {
    const Frame& f = frames[i];
    RectInt first{cells[i].x, cells[i].y, f.width, f.height}, caught{first.x, first.y + f.height, f.width, f.height};
    const std::string name = std::string(f.skeleton) + "/" + f.animation;
    // Needed beside the next check: a caught frame that drew nothing would still differ from a
    // first frame with art in it.
    EXPECT_GT(Drawn(sheet, caught, 2), 100) << name << " draws almost nothing mid-animation";
    EXPECT_GT(Differing(sheet, first, caught, 2), 100) << name << " has not moved from its first frame";
  }
}

// Scenes of a family composed on the design screen as the screens will show them, each with the
// pixels a player must see there.
class ComposedScene : public sdltest::ArtSheetTest {
 protected:
  // The base fixture is set up first, then the screen: 7.2 x 12.8 world units, so a pixel of a
  // shot is a design pixel.
  void SetUp() override {
    ArtSheetTest::SetUp();
    Screen(720, 1280, 100);
  }
  // Places a sprite by design pixel. The size is in design pixels too and becomes world units,
  // {272, 32} giving 2.72 x 0.32; with a width of 0 the sprite keeps the size it came with. A
  // missing sprite is recorded as a failure and the scene goes on.
  engine::SpriteRenderer* Sprite(const char* atlas, const char* name, int px, int py, int order = 0,
                                 engine::Vec2 size = {}, engine::Color color = engine::Color::White()) {
    auto* r = Place(atlas, name, px, py, order);
    EXPECT_NE(r->sprite(), nullptr) << name;
    if (size.x > 0) r->SetSize({size.x / 100, size.y / 100});
    r->SetColor(color);
    return r;
  }
  // The time is a point in the animation itself, not a share of its duration as in Frame.
  engine::SkeletonAnimation* Skeleton(const char* name, const char* skin, const char* animation, float time, int px,
                                      int py, int order) {
    auto* s = Pose(name, skin, animation, time, px, py);
    s->SetSortingOrder(order);
    return s;
  }
  // The design-screen pixel of a bone of a posed skeleton.
  std::pair<int, int> BoneAt(engine::SkeletonAnimation* s, const char* bone) {
    // A missing bone fails the test but falls back to the skeleton's own position, so the caller
    // still gets a usable pixel.
    const engine::Bone* b = s->skeleton()->FindBone(bone);
    EXPECT_NE(b, nullptr) << bone;
    engine::Vec3 p = s->transform()->position();
    // World y runs up from 0 at the screen's top, hence the minus sign. A skeleton at (3.6, -8.2)
    // with a bone at (0.5, 2) gives about (410, 620). The skeleton's scale and rotation are not
    // taken into account.
    return {static_cast<int>((p.x + (b ? b->worldX() : 0)) * 100),
            static_cast<int>(-(p.y + (b ? b->worldY() : 0)) * 100)};
  }
  Bitmap Shot(const std::string& file) { return Render(720, 1280, file); }
  // Strong red with a fair amount of green and much less blue: orange (1, 0.5, 0) passes, pure red
  // fails on green and white fails on the gap between red and blue.
  static bool Gold(engine::Color c) { return c.r > 0.8f && c.g > 0.45f && c.r - c.b > 0.35f; }
  static bool Blue(engine::Color c) { return c.b > c.r + 0.25f && c.b > 0.45f; }
  // Takes a bright colour of whatever hue: the gap between the largest and smallest channel rules
  // out greys and white, the floor of 0.6 rules out dark tones.
  static bool Vivid(engine::Color c) {
    return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > 0.35f && std::max({c.r, c.g, c.b}) > 0.6f;
  }
  static bool Light(engine::Color c) { return c.r > 0.75f && c.g > 0.75f && c.b > 0.8f; }
  // Percentage of pixels in the rectangle that pass the test, reading every second one both ways
  // and rounding down. An empty rectangle gives 0. A 160 x 160 area has 6400 samples, so a result
  // above 8 takes at least 576 hits.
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
  // The bar's left end is 360 - 240 = 120. The fill is 272 wide and placed by its centre, so half
  // its width is added and it spans 120 to 392; the glow at 384 sits on its leading end. The
  // samples at x = 180 and x = 560 fall on either side of that end.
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
  // The letter's place depends on the pose, so it is read from its bone rather than written as a
  // fixed pixel.
  auto [ox, oy] = BoneAt(logo, "l_O");
  EXPECT_TRUE(Gold(shot.GetPixel(ox, oy))) << "the bubble of the O";
  auto [px, py] = BoneAt(logo, "plate");
  EXPECT_TRUE(Blue(shot.GetPixel(px - 300, py + 40))) << "the plate under the letters";
}

TEST_F(ComposedScene, TheClosedCurtainCoversTheWholeScreen) {
  // No background sprite is placed, so a gap in the clouds leaves the bare backdrop, which the
  // count below detects.
  Skeleton("cloud", "", "cloudin", 0.6f, 360, 640, 0);
  Bitmap shot = Shot("screens_shell_curtain.png");
  // Demands all 921600 pixels. This says only that something was drawn there; the share of light
  // pixels then checks that it looks like cloud.
  EXPECT_EQ(Drawn(shot, {0, 0, 720, 1280}), 720 * 1280) << "the backdrop shows through the curtain";
  EXPECT_GT(Share(shot, {0, 0, 720, 1280}, Light), 90);
}

TEST_F(ComposedScene, TheRewardWindowShowsItsItemsOverTheOpenBox) {
  Sprite("Art/backgrounds", "cover_bg", 360, 640);
  // A black veil stretched over the screen, above the background and below the window, whose parts
  // take orders 2 to 5.
  Sprite("Art/shell", "blank", 360, 640, 1, {720, 1280}, {0, 0, 0, 0.65f});
  Sprite("Art/shell", "ribbon_gold", 360, 300, 2, {560, 112});
  auto* box = Skeleton("gift_box", "rank1", "stand3", 0.5f, 360, 820, 3);
  const char* icons[] = {"item_Golds", "item_VortexBall", "item_SilverCardBag"};
  std::vector<std::pair<int, int>> spots;
  for (int k = 1; k <= 3; ++k) {
    // The box's pose decides where the items stand: bones item_1 to item_3 carry a light with the
    // icon one order above it.
    auto [x, y] = BoneAt(box, ("item_" + std::to_string(k)).c_str());
    spots.push_back({x, y});
    Skeleton("itemget_light", "", "stand", 0.5f, x, y, 4);
    Sprite("Art/ui", icons[k - 1], x, y, 5);
  }
  Bitmap shot = Shot("screens_shell_reward.png");
  auto [bx, by] = BoneAt(box, "body");
  EXPECT_TRUE(Gold(shot.GetPixel(bx - 50, by + 20))) << "the gold box";
  // Screen y runs down, so a value below 700 is higher than the box's origin at 820.
  for (auto [x, y] : spots) EXPECT_LT(y, 700) << "an item stands above the box";
  EXPECT_GT(std::abs(spots[0].first - spots[2].first), 200) << "the items stand apart";
}

TEST_F(ComposedScene, TheTipAndTheSpinnerStandOutOfTheirBackdrop) {
  Sprite("Art/backgrounds", "cover_bg", 360, 640);
  Sprite("Art/shell", "tips_board", 360, 500, 1, {560, 220});
  Sprite("Art/shell", "icon_nowifi", 170, 500, 2);
  Sprite("Art/shell", "spinner_board", 360, 900, 2);
  Skeleton("loading", "", "stand", 0.3f, 360, 900, 3);
  Bitmap shot = Shot("screens_shell_tips.png");
  engine::Color board = shot.GetPixel(420, 520);
  EXPECT_LT(board.r + board.g + board.b, 0.6f) << "the tip's dark board";
  // This point is 32 pixels left of the icon's centre and 14 below it, while the board was sampled
  // to the right of the icon, where it is bare.
  EXPECT_TRUE(Light(shot.GetPixel(138, 514))) << "the icon's white face";
  EXPECT_GT(Share(shot, {280, 820, 160, 160}, Vivid), 8) << "the spinner's coloured ring on its board";
}

// The home page over two road cells: level buttons of each difficulty along the road, the
// current level marked, the play button, the top bar, the side icons and the tab bar.
TEST_F(ComposedScene, TheHomePageShowsTheRoadItsLevelsAndItsBars) {
  // Two road cells, 1280 pixels high each, the upper one's top 480 pixels above the screen.
  Sprite("Art/backgrounds", "map_road", 360, 160);
  // The upper cell spans y = -480 to 800 and this one starts at 800, so the road sample at (360,
  // 800) falls on the seam.
  Sprite("Art/backgrounds", "map_road", 360, 1440);
  // Level spots of a road cell sit on the road's bends, a quarter of the cell apart, from the
  // bottom: (550, 1120), (170, 800), (550, 480), (170, 160).
  struct Level {
    // Number of lit stars, or -1 for a level that shows no star row.
    int x, y, stars;
    const char* base;
  };
  // A spot in the lower cell adds 800 to its y and one in the upper cell takes off 480, so the
  // four buttons stand at y = 960, 640, 320 and 30. The last is moved down by 30 because its spot
  // lies right on the screen's top edge.
  const Level levels[] = {{170, 800 + 160, 3, "lvbase_normal"},
                          {550, 1120 - 480, 2, "lvbase_hard"},
                          {170, 800 - 480, 0, "lvbase_exhard"},
                          {550, 480 - 480 + 30, -1, "lvbase_unlock"}};
  for (const Level& l : levels) {
    Sprite("Art/map", l.base, l.x, l.y, 2);
    // The hard level has two stars: lit ones at x = 516 and 550, a grey one at 584.
    for (int s = 0; s < 3 && l.stars >= 0; ++s)
      Sprite("Art/map", s < l.stars ? "lv_star" : "lv_star_grey", l.x - 34 + s * 34, l.y + 62, 3);
  }
  // Marks the level at (170, 320), the one with no stars lit yet.
  Skeleton("map_new_level", "", "stand", 0.2f, 170, 320 - 10, 3);
  Skeleton("map_star", "", "star_3", 0.5f, 360, 1180, 1);
  Sprite("Art/map", "topbar_bg", 360, 70, 5, {720, 140});
  Sprite("Art/map", "coin_panel", 160, 60, 6);
  Sprite("Art/ui", "icon_coin", 70, 60, 7, {64, 64});
  Sprite("Art/map", "btn_settings", 660, 60, 6);
  const char* side[] = {"side_fastrace", "side_drill", "side_specialgift", "side_removeads", "side_save"};
  // The first two icons go down the left side at y = 190 and 310; the count starts again for the
  // other three on the right, at 190, 310 and 430.
  for (int k = 0; k < 5; ++k) Sprite("Art/map", side[k], k < 2 ? 60 : 660, 190 + (k < 2 ? k : k - 2) * 120, 6);
  Sprite("Art/map", "red_dot", 96, 150, 7);
  Skeleton("map_lv_btn", "", "stand", 0.2f, 430, 1045, 6);
  Sprite("Art/map", "tab_bar_bg", 360, 1205, 8, {720, 150});
  const char* tabs[] = {"shop", "ranking", "home", "cards", "challenge"};
  for (int k = 0; k < 5; ++k) {
    // Five tabs of 144 pixels fill the 720, with centres at 72, 216, 360, 504 and 648.
    const int x = 72 + k * 144;
    if (k == 2) Sprite("Art/map", "tab_selected", x, 1195, 9, {150, 170});
    // A separator stands on a tab's left edge; the first tab has none, as its edge is the
    // screen's.
    if (k > 0) Sprite("Art/map", "tab_separator", x - 72, 1215, 9);
    Sprite("Art/map", ("tab_" + std::string(tabs[k]) + (k == 2 ? "_big" : "_small")).c_str(), x, k == 2 ? 1180 : 1210,
           10);
  }
  // Lands at x = 534, on the upper right of the cards tab, with an order above the tab icons.
  Sprite("Art/map", "red_dot", 72 + 3 * 144 + 30, 1175, 11);
  Bitmap shot = Shot("screens_map_home.png");
  engine::Color meadow = shot.GetPixel(30, 640);
  EXPECT_GT(meadow.g, meadow.r + 0.15f) << "the meadow beside the road";
  engine::Color road = shot.GetPixel(360, 800);
  EXPECT_GT(road.r, 0.85f) << "the sandy road crosses the cells' seam";
  EXPECT_TRUE(Blue(shot.GetPixel(170, 960 + 30))) << "a normal level's blue button";
  // The selected tab's plate spans x = 285 to 435. This point is near its left edge, away from the
  // big icon in the middle.
  EXPECT_TRUE(Gold(shot.GetPixel(306, 1250))) << "the selected tab";
  engine::Color bar = shot.GetPixel(100, 1160);
  EXPECT_TRUE(Blue(bar)) << "the tab bar";
  EXPECT_TRUE(Gold(shot.GetPixel(48, 72))) << "the coin on the top bar";
  // The rectangle is centred on the play button at (430, 1045).
  EXPECT_GT(Share(shot, {320, 1000, 220, 90}, Vivid), 50) << "the play button";
}

// The won window of a hard level with two stars: its board and title, the banner over the
// stars, the grey third star, the score bar and the flag.
TEST_F(ComposedScene, TheWonWindowShowsItsBoardBannerAndTwoStars) {
  Sprite("Art/backgrounds", "map_road", 360, 640);
  Sprite("Art/shell", "blank", 360, 640, 1, {720, 1280}, {0, 0, 0, 0.6f});
  Sprite("Art/level", "ui_board_hard", 360, 700, 2, {600, 640});
  Sprite("Art/level", "title_hard", 360, 400, 3, {520, 130});
  Skeleton("win_completed", "", "completed_stand", 0.4f, 360, 250, 4);
  // Drawn below the two star skeletons. No third star is posed, so this grey one stays visible.
  Sprite("Art/level", "badge_star_grey", 360 + 130, 620 + 10, 5, {125, 125});
  auto* one = Skeleton("win_star", "", "star_1_stand", 0.2f, 360, 620, 6);
  Skeleton("win_star", "", "star_2_stand", 0.2f, 360, 620, 6);
  Sprite("Art/level", "score_bar_track", 360, 820, 5, {440, 44});
  // Track and fill share their left end at x = 140: the fill is 300 wide and centred at 290, the
  // track 440 wide and centred at 360.
  Sprite("Art/level", "score_bar_fill", 360 - 220 + 150, 820, 6, {300, 32});
  Skeleton("win_flag", "", "flag_stand", 0.2f, 560, 960, 6);
  Sprite("Art/ui", "button_green", 360, 1090, 5, {300, 110});
  Bitmap shot = Shot("screens_level_won.png");
  auto [sx, sy] = BoneAt(one, "star");
  EXPECT_TRUE(Gold(shot.GetPixel(sx, sy))) << "the first star";
  // The middle star is sampled at a fixed pixel, 25 above the skeletons' shared origin; the first
  // one is found through its bone.
  EXPECT_TRUE(Gold(shot.GetPixel(360, 620 - 25))) << "the raised middle star";
  engine::Color grey = shot.GetPixel(360 + 130, 620 + 10);
  // Grey means that the channels lie close together, however light or dark the star is.
  EXPECT_LT(std::max({grey.r, grey.g, grey.b}) - std::min({grey.r, grey.g, grey.b}), 0.15f) << "the third star is grey";
  // The board is 600 wide and starts at x = 60, so this point is 15 pixels inside its left edge.
  engine::Color frame = shot.GetPixel(75, 700);
  EXPECT_GT(frame.r, frame.b + 0.3f) << "the hard board's orange frame";
  EXPECT_TRUE(Light(shot.GetPixel(200, 720))) << "the board's light inside";
  engine::Color banner = shot.GetPixel(360, 250);
  EXPECT_GT(banner.r, banner.g + 0.3f) << "the red completion banner";
}

// The family's name becomes the test's suffix, so it must be unique and made of letters, digits
// and underscores. It is also the key into FramesOf and part of the picture's file name.
INSTANTIATE_TEST_SUITE_P(Families, ScreenArtSheetTest, ::testing::ValuesIn(enginetest::ScreenArt()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
