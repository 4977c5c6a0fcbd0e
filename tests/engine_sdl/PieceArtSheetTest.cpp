// The play scene's art as the software renderer draws it: a sheet of every piece sprite at its
// own resolution (200 pixels to a world unit), the covers once more over a ball, and a sheet of
// skeleton frames caught mid-animation beside their first frames. The sheets are written to
// screenshots/piece_sprites.png and screenshots/piece_frames.png in the build folder, and a board
// of pieces at the design screen's own scale to screenshots/piece_board.png.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/PieceSpriteNames.h"
#include "engine_sdl/ArtSheetFixture.h"

using engine::Bitmap;

namespace {
constexpr int kCell = 200;  // one world unit

struct Cell {
  std::string name;
  engine::RectInt at;  // sheet pixels, y down
};

using PieceArtSheetTest = sdltest::ArtSheetTest;
}  // namespace

TEST_F(PieceArtSheetTest, EveryPieceSpriteDrawsAsItsAtlasPixelsAndLooksLikeNoOther) {
  const int columns = 12;
  std::vector<std::pair<const char*, std::string>> sprites;
  for (const std::string& name : enginetest::BubbleSpriteNames())
    if (name.rfind("fanwei_", 0) != 0) sprites.push_back({"Atlas/bubbles", name});
  for (const std::string& name : enginetest::DrillSpriteNames()) sprites.push_back({"Atlas/drill", name});
  const std::vector<std::string> covers = {"001", "002_s", "003_b", "004_sb", "countdown_7", "countdown_12", "stone1",
                                           "stone2", "stone3", "suolian_1", "suolian_3", "lock_2", "chain1", "chain3",
                                           "bianse", "questionmark", "fossil", "ice", "slime", "water", "raincloud",
                                           "laser", "flyball_1", "goldwing", "bat", "flower-stand", "fire_energy", "jingzi"};
  const int rows = static_cast<int>((sprites.size() + columns - 1) / columns);
  const int coverTop = rows * kCell + kCell / 2;
  const int width = columns * kCell, height = coverTop + static_cast<int>((covers.size() + columns - 1) / columns) * kCell;
  Screen(width, height);

  std::vector<Cell> cells;
  for (size_t i = 0; i < sprites.size(); ++i) {
    int cx = static_cast<int>(i % columns) * kCell + kCell / 2, cy = static_cast<int>(i / columns) * kCell + kCell / 2;
    Place(sprites[i].first, sprites[i].second, cx, cy);
    cells.push_back({sprites[i].second, {cx - kCell / 2, cy - kCell / 2, kCell, kCell}});
  }
  // The covers as the board shows them: over a ball.
  for (size_t i = 0; i < covers.size(); ++i) {
    int cx = static_cast<int>(i % columns) * kCell + kCell / 2, cy = coverTop + static_cast<int>(i / columns) * kCell + kCell / 2;
    Place("Atlas/bubbles", i % 3 == 0 ? "red" : i % 3 == 1 ? "blue" : "yellow", cx, cy, 0);
    Place("Atlas/bubbles", covers[i], cx, cy, 1);
  }
  Bitmap sheet = Render(width, height, "piece_sprites.png");
  ASSERT_EQ(sheet.width(), width);

  // Every sprite shows its own texels on a 6 x 6 grid over its picture.
  int checked = 0, wrong = 0;
  for (size_t i = 0; i < sprites.size(); ++i) {
    auto sprite = engine::SpriteAtlas::Find(sprites[i].first, sprites[i].second);
    ASSERT_NE(sprite, nullptr) << sprites[i].second;
    const engine::RectInt r = sprite->rect(), cell = cells[i].at;
    const int left = cell.x + (kCell - r.width) / 2, top = cell.y + (kCell - r.height) / 2;
    for (int gy = 0; gy < 6; ++gy)
      for (int gx = 0; gx < 6; ++gx) {
        int x = left + r.width * (2 * gx + 1) / 12, y = top + r.height * (2 * gy + 1) / 12;
        ++checked;
        if (!ShowsItsTexel(sheet, *sprite, left, top, x, y) && ++wrong <= 10)
          ADD_FAILURE() << sprites[i].second << ": sheet pixel (" << x << ", " << y << ") is not its sprite's";
      }
  }
  EXPECT_EQ(checked, 36 * static_cast<int>(sprites.size()));
  EXPECT_EQ(wrong, 0);
  // Each cell differs from an empty cell and from every other cell.
  const engine::RectInt empty{width - kCell, (rows - 1) * kCell, kCell, kCell};
  ASSERT_LT(sprites.size() % columns, static_cast<size_t>(columns - 1)) << "the last row's last cell is empty";
  for (size_t i = 0; i < cells.size(); ++i) {
    EXPECT_GT(Differing(sheet, cells[i].at, empty, 4), 10) << cells[i].name << " looks like an empty cell";
    for (size_t j = i + 1; j < cells.size(); ++j)
      EXPECT_GT(Differing(sheet, cells[i].at, cells[j].at, 4), 4) << cells[i].name << " looks like " << cells[j].name;
  }
}

TEST_F(PieceArtSheetTest, SkeletonsMidAnimationShowTheirArtMoved) {
  struct Frame {
    const char* skeleton;
    const char* skin;
    const char* animation;
    float time;
  };
  const Frame frames[] = {
      {"basic_element", "6", "dead1", 0.12f},        {"basic_element_b", "1", "dead2", 0.2f},
      {"change_color", "eGreen", "boom2", 0.12f},   {"change_color", "7", "boom", 0.15f},
      {"ball_effect", "", "stone3_dead", 0.12f},    {"ball_effect", "", "ice_dead", 0.15f},
      {"ball_effect", "", "blackhole_attack", 0.3f}, {"ball_effect", "", "water_show", 0.2f},
      {"jingzi", "", "change_jingzi", 0.2f},        {"cannon", "", "cannon_dead_2", 0.2f},
      {"paintcannon", "3", "paintcannon_dye", 0.2f}, {"archery", "", "show_laser_2", 0.25f},
      {"bigmouth", "", "bigmouth_show", 0.05f},     {"pachinko", "", "pachinko_show", 0.3f},
      {"ranseqiu", "5", "ranseqiu_boom", 0.25f},    {"zhengfuqiu", "", "trans_fu", 0.3f},
      {"barrier", "", "barrier_dead_0", 0.15f},     {"bomb_dead", "", "bomb1_dead", 0.15f},
      {"lightningball", "", "dead", 0.15f},         {"horizontalbomb", "", "horizontalbomb_dead_2", 0.08f},
      {"bigcoin", "", "bigcoin_dead", 0.4f},        {"goldcoin", "", "goldcoin_dead_3", 0.2f},
      {"lock", "", "dead_lockhead", 0.15f},         {"cloak", "", "cloak_show1", 0.3f},
      {"gateball", "", "open_show", 0.25f},         {"shiled_ball", "", "003_show", 0.15f},
      {"flyball", "", "drop", 0.25f},               {"fairy_fly", "", "show_fairy", 0.3f},
      {"flower", "", "flower_show", 0.2f},          {"ufo", "", "ufo_show", 0.3f},
      {"star_effect", "", "level_show2", 0.2f},     {"hint", "", "light", 0.3f},
  };
  const int columns = 8, count = static_cast<int>(std::size(frames));
  const int rows = (count + columns - 1) / columns;
  // Each frame in a pair of cells: the first frame above, the caught one below.
  const int width = columns * kCell * 3 / 2, height = rows * kCell * 3;
  Screen(width, height);
  for (int i = 0; i < count; ++i) {
    int cx = (i % columns) * kCell * 3 / 2 + kCell * 3 / 4, cy = (i / columns) * kCell * 3 + kCell * 3 / 4;
    Pose(frames[i].skeleton, frames[i].skin, frames[i].animation, 0, cx, cy);
    Pose(frames[i].skeleton, frames[i].skin, frames[i].animation, frames[i].time, cx, cy + kCell * 3 / 2);
  }
  Bitmap sheet = Render(width, height, "piece_frames.png");
  ASSERT_EQ(sheet.width(), width);
  for (int i = 0; i < count; ++i) {
    engine::RectInt first{(i % columns) * kCell * 3 / 2, (i / columns) * kCell * 3, kCell * 3 / 2, kCell * 3 / 2};
    engine::RectInt caught{first.x, first.y + kCell * 3 / 2, first.width, first.height};
    const std::string name = std::string(frames[i].skeleton) + "/" + frames[i].animation;
    EXPECT_GT(Drawn(sheet, caught), 400) << name << " draws almost nothing mid-animation";
    EXPECT_GT(Differing(sheet, first, caught), 400) << name << " has not moved from its first frame";
  }
}

// The board as a player sees it on the design screen (100 pixels to a unit, a cell 0.659 units
// wide): each row a plain ball, then the same ball under each cover, and the special pieces.
// Every piece must stand out from the plain ball at that size.
TEST_F(PieceArtSheetTest, EveryPieceReadsAtTheBoardsCellSize) {
  constexpr int kDesign = 100;
  constexpr float kCellWidth = 0.659f, kRowHeight = 0.562f;
  const std::vector<std::vector<std::string>> rows = {
      {"red", "red+001", "red+002_s", "red+003_b", "red+004_sb", "red+countdown_3", "red+countdown_15", "red+stone3",
       "red+stone2", "red+stone1", "red+chain1"},
      {"blue", "blue+chain2", "blue+chain3", "blue+suolian_1", "blue+suolian_2", "blue+suolian_3", "blue+lock_1",
       "blue+lock_2", "blue+lock_3", "blue+ice", "blue+slime"},
      {"yellow", "yellow+water", "yellow+raincloud", "yellow+laser", "yellow+fossil", "yellow+bianse",
       "yellow+questionmark", "yellow+fire_energy", "yellow+flower-stand", "yellow+bat", "yellow+goldwing"},
      {"green", "green+flyball_1", "gray_1", "gray_2", "rock", "blackhole", "cannon", "horizontalbomb", "snowflake",
       "crystalball", "shuye"},
      {"purple", "coin_1", "coin_5", "barrier_4", "barrier_1", "fairy_6", "jingzi", "color_000", "color_004", "gear_di+gear_shun",
       "gear_di+gear_ni"},
  };
  const int width = 720, height = static_cast<int>((rows.size() + 1) * kRowHeight * kDesign);
  Screen(width, height, kDesign);
  std::vector<engine::RectInt> cells;
  for (size_t r = 0; r < rows.size(); ++r)
    for (size_t c = 0; c < rows[r].size(); ++c) {
      // Odd rows sit half a cell to the right, as on the board.
      int cx = static_cast<int>((0.5f + c + (r % 2) * 0.5f) * kCellWidth * kDesign) + 2;
      int cy = static_cast<int>((0.75f + r) * kRowHeight * kDesign);
      const std::string& piece = rows[r][c];
      size_t plus = piece.find('+');
      Place("Atlas/bubbles", piece.substr(0, plus), cx, cy, 0);
      if (plus != std::string::npos) Place("Atlas/bubbles", piece.substr(plus + 1), cx, cy, 1);
      cells.push_back({cx - 32, cy - 28, 64, 56});
    }
  Bitmap board = Render(width, height, "piece_board.png");
  ASSERT_EQ(board.width(), width);
  // Each covered ball against its row's plain ball, and each special piece against the plain
  // ball of its row.
  size_t at = 0;
  for (size_t r = 0; r < rows.size(); ++r) {
    const engine::RectInt plain = cells[at];
    for (size_t c = 1; c < rows[r].size(); ++c)
      EXPECT_GT(Differing(board, cells[at + c], plain), 300) << rows[r][c] << " looks like a plain " << rows[r][0];
    at += rows[r].size();
  }
}
