/*
 * Follows a level from source text to the bytes of a pack and back. LevelSource parses the text,
 * PackBuilder turns it into a list of levels, PackWriter serialises them, and the game's LevelLoad
 * reads them again. PackDump then shows the loaded grid in source notation. The error tests cover
 * both stages that can refuse a source, the parser and the builder.
 */
#include "LevelSource.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "LevelCheck.h"
#include "PackBuilder.h"
#include "PackDump.h"
#include "PackWriter.h"
#include "board/pack/LevelLoad.h"

using qb::levelpack::LevelCheck;
using qb::levelpack::LevelSource;
using qb::levelpack::PackBuilder;

namespace {
// Level 2 stands before level 1, so the builder has to put them in order. Level 2 sets its weights
// to zero and names its own stars, while level 1 gives neither and falls back to defaults.
constexpr const char* kSource = R"(# two hand-made levels
pack test_stage
level 2
shots 12        # comment after a value
colors 2 5
weights 0 0 0
stars 10 20 30
magazine 5 ePropBomb
difficulty 1
diffstars 3
doublerand 1
teach 1009
serial 1 0 2 1
grid
2 2 5+eIce 5 . 2
 5 5 2
end
level 1
shots 5
colors 1
grid
1 1 1
end
)";

// Puts the tested line third, after the pack and level lines, which is why the first case below
// expects ":3:".
std::string WithLine(const std::string& line) { return std::string("pack p\nlevel 1\n") + line + "\n"; }
}  // namespace

TEST(LevelSourceTest, ReadsFieldsAndGrid) {
  auto source = LevelSource::Parse(kSource, "test.lvl");
  EXPECT_EQ(source.name, "test_stage");
  ASSERT_EQ(source.levels.size(), 2u);
  const qb::LevelMeta& m = source.levels[0].meta;
  EXPECT_EQ(source.levels[0].id, 2);
  EXPECT_EQ(m.remainingbubble, 12u);
  // Colour n switches on entry n - 1, so colours 2 and 5 set entries 1 and 4.
  EXPECT_EQ(m.isOpenBallRandom, (std::array<uint16_t, 6>{0, 1, 0, 0, 1, 0}));
  EXPECT_EQ(m.magazine, (std::vector<uint32_t>{5, 200}));
  EXPECT_EQ(m.levelDiff, 1u);
  EXPECT_EQ(m.levelDiffStars, 3u);
  EXPECT_TRUE(m.isOpenDoubleRand);
  EXPECT_EQ(m.teachID, 1009u);
  ASSERT_EQ(m.serials.size(), 1u);
  EXPECT_EQ(m.serials[0][1], (std::array<int32_t, 2>{2, 1}));
  EXPECT_EQ(m.mapline_count, 2);
  EXPECT_EQ((*m.tiles[0][2])[qb::Index(qb::Property::eIce)], 1);
  // The indented row has room for 10 cells only; its eleventh entry still exists, as an empty
  // cell.
  EXPECT_EQ((*m.tiles[1][10])[0], 0);
  EXPECT_TRUE(LevelCheck::Problems(m, {}).empty());
}

TEST(LevelSourceTest, ErrorsNameTheLine) {
  struct Case {
    std::string text;
    std::string message;
  };
  for (const Case& c : std::vector<Case>{
           {WithLine("shots 0"), ":3:"},
           {WithLine("colors 7"), "from 1 to 6"},
           {WithLine("speed 3"), "unknown field"},
           {WithLine("grid\n1 1 8\nend"), "no ball kind"},
           {WithLine("grid\n1\n1 1 1 1 1 1 1 1 1 1 1\nend"), "at most 10"},
           {WithLine("grid\n1"), "no \"end\""},
           {"level 1\n", "no pack"},
           {"pack p\nshots 3\n", "before any"},
           {"pack p\nlevel 1\nlevel 1\n", "twice"},
       }) {
    try {
      LevelSource::Parse(c.text, "bad.lvl");
      // Parse must throw for each text; if it returns, the line above records the failure along
      // with the text.
      ADD_FAILURE() << c.text;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
      // Searching backwards from position 0 can match only at the start, so the message must begin
      // with the file name.
      EXPECT_EQ(std::string(e.what()).rfind("bad.lvl:", 0), 0u) << e.what();
    }
  }
}

TEST(LevelSourceTest, WrittenPacksReadBackThroughTheGameReader) {
  // given the source written as a pack
  auto levels = PackBuilder::Levels(LevelSource::Parse(kSource, "test.lvl"));
  ASSERT_EQ(levels.size(), 2u);
  qb::LevelLoad pack;
  ASSERT_TRUE(pack.LoadBytes(qb::levelpack::PackWriter::Write(levels)));
  // then the reader sees every field
  EXPECT_EQ(pack.Version(), 5);
  EXPECT_EQ(pack.GetLevelDifficulty(2), 1);
  EXPECT_EQ(pack.GetLevelDiffStars(2), 3);
  auto m = pack.GetLevelMeta(2);
  ASSERT_TRUE(m);
  EXPECT_EQ(m->version, 7u);
  EXPECT_EQ(m->starThreshold, (std::array<uint32_t, 3>{10, 20, 30}));  // zero weights keep them
  // The builder's list is in id order, so index 1 is level 2 although the source gives that level
  // first.
  EXPECT_EQ(m->magazine, levels[1].magazine);
  EXPECT_EQ(m->serials, levels[1].serials);
  EXPECT_EQ(m->teachID, 1009u);
  for (int r = 0; r < 2; ++r) {
    for (int c = 0; c < 11; ++c) EXPECT_EQ(*m->tiles[r][c], *levels[1].tiles[r][c]);
  }
  // default weights give the reader's thresholds over 3 used cells (80% comes to 23.99999)
  EXPECT_EQ(pack.GetLevelMeta(1)->starThreshold, (std::array<uint32_t, 3>{15, 23, 30}));
  // and the dump shows the grid in source notation
  auto dump = qb::levelpack::PackDump::ToJson(pack);
  EXPECT_EQ(dump["levels"][1]["rows"][0], "2 2 5+eIce 5 . 2 . . . . .");
  EXPECT_EQ(dump["levels"][1]["rows"][1], " 5 5 2 . . . . . . .");
}

// Parsing succeeds here with level 1 absent; it is PackBuilder::Levels that throws over the gap.
TEST(LevelSourceTest, PacksWithoutAGeneratorNeedEveryId) {
  auto source = LevelSource::Parse("pack p\nlevel 2\nshots 3\ncolors 1\ngrid\n1\nend\n", "gap.lvl");
  EXPECT_THROW(PackBuilder::Levels(source), std::runtime_error);
}
