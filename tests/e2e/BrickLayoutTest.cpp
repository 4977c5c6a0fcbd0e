// The drill wall drawn from cell codes: the stone, ore and chest of each code, rows below
// rows, a break that keeps the chest for the window and bursts the rest after their column
// delays, one of three dig sounds a broken row, ore that shows the coins it paid, and the
// collection board.
#include "events/drill/BrickLayout.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "DrillFixture.h"
#include "corelib/sound/SoundManager.h"
#include "engine/anim/TrackEntry.h"
#include "engine/audio/SilentAudioOutput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/drill/BrickNode.h"
#include "events/drill/DrillCollection.h"
#include "scene/MarrowGraphic_Extend.h"

namespace {

using qb::BrickLayout;
using qb::BrickNode;

// The wall hangs from a window that carries the canvas, and the two act as separate places to
// look: bursts are counted among the wall's children, the gold graphics and coin texts among the
// window's. The season is opened before the wall is made.
class BrickLayoutTest : public e2etest::DrillScreenTest {
 protected:
  void SetUp() override {
    DrillScreenTest::SetUp();
    OpenSeason();
    window = engine::GameObject::Create("window");
    window->AddComponent<engine::Canvas>();
    auto* object = engine::GameObject::Create("wall", window->transform());
    object->AddComponent<engine::RectTransform>()->SetAnchoredPosition({-249, 500});
    wall = object->AddComponent<BrickLayout>();
  }
  // An image that is missing, switched off or without a sprite gives "", so an empty string in an
  // expected table means nothing is shown there.
  static std::string Sprite(const engine::Handle<engine::Image>& image) {
    return image && image->gameObject()->activeSelf() && image->sprite() ? image->sprite()->name() : "";
  }
  // Reads track 0 of the chest's animation. A looping entry gets a suffix, so "stand looped"
  // checks both the name and the loop flag, and a brick without a chest gives "".
  static std::string Playing(BrickNode& brick) {
    auto entry = brick.chest_marrow ? brick.chest_marrow->GetCurrent(0) : nullptr;
    return entry ? entry->animationName() + (entry->loop() ? " looped" : "") : "";
  }
  // Counts direct children only; each comparison adds 0 or 1.
  int Named(const std::string& name) const {
    int n = 0;
    for (engine::Transform* child : window->transform()->children()) n += child->gameObject()->name() == name;
    return n;
  }
  // The x of each burst on the wall, left to right.
  std::vector<float> Bursts() const {
    std::vector<float> xs;
    for (engine::Transform* child : wall->transform()->children())
      if (child->gameObject()->name() == "drill_boom") xs.push_back(child->localPosition().x);
    // Sorted because bursts appear in the order of their delays, not of their columns.
    std::sort(xs.begin(), xs.end());
    return xs;
  }
  // Passed to each SetPositionWithCheckY call, which fills it when the broken row holds a chest.
  engine::Handle<BrickNode> chest;
  engine::GameObject* window = nullptr;
  BrickLayout* wall = nullptr;
};

}  // namespace

TEST_F(BrickLayoutTest, EachCodeShowsItsStoneItsOreOrAChest) {
  // One code for each of the seven columns. The low bits choose the stone: 1, 2, 4 and 8 give
  // stone_1 to stone_4. A higher bit adds ore to that stone, so 2 + 256 shows stone_2 with
  // ore_1_1, while 0x4000 gives a chest with neither stone nor ore.
  wall->PushBackRow({2, 8 + 4096, 0x4000, 1, 4, 2 + 256, 8}, wall);
  ASSERT_EQ(wall->rows().size(), 1u);
  const auto& row = wall->rows()[0];
  ASSERT_EQ(row.size(), 7u);
  struct Shown {
    const char *stone, *ore, *chest;
  };
  // Entries follow the order of the codes above, as the loop compares them by index.
  const Shown expected[] = {{"stone_2", "", ""},        {"stone_4", "ore_2_2", ""}, {"", "", "stand looped"},
                            {"stone_1", "", ""},        {"stone_3", "", ""},        {"stone_2", "ore_1_1", ""},
                            {"stone_4", "", ""}};
  for (size_t c = 0; c < 7; ++c) {
    BrickNode& brick = *row[c].Get();
    EXPECT_EQ(Sprite(brick.block_image), expected[c].stone) << c;
    EXPECT_EQ(Sprite(brick.gold_image), expected[c].ore) << c;
    EXPECT_EQ(Playing(brick), expected[c].chest) << c;
    // Columns count from 1 but positions start at 0: the last brick has column 7 and x 83 * 6 =
    // 498.
    EXPECT_EQ(brick.GetCol(), static_cast<int>(c) + 1);
    EXPECT_FLOAT_EQ(brick.transform()->localPosition().x, 83.0f * static_cast<float>(c));
  }
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(BrickLayoutTest, RowsLieOneBrickBelowTheOtherAndTheWallMovesUntilItReachesOne) {
  wall->PushBackRow(std::vector<int32_t>(7, 1), wall);
  wall->PushBackRow(std::vector<int32_t>(7, 2), wall);
  // A row's y is -83 times its number plus one, so the first row lies one brick below the wall's
  // origin.
  EXPECT_FLOAT_EQ(wall->rows()[0][0]->transform()->localPosition().y, -83);
  EXPECT_FLOAT_EQ(wall->rows()[1][0]->transform()->localPosition().y, -166);
  // The division by 83 rounds down, not towards zero: -1 gives row -1, where plain truncation
  // would give 0 and break the top row too early.
  EXPECT_EQ(BrickLayout::GetRowByPositionY(-1), -1);
  EXPECT_EQ(BrickLayout::GetRowByPositionY(82.9f), 0);
  EXPECT_EQ(BrickLayout::GetRowByPositionY(83), 1);
  // Below the first row's height nothing breaks: the wall moves (unless it is the first line).
  EXPECT_FALSE(wall->SetPositionWithCheckY(-20, window->transform(), chest, false));
  EXPECT_FLOAT_EQ(wall->transform()->localPosition().y, -20);
  // With the last argument true the wall keeps its -20, although -10 is still short of the first
  // row.
  EXPECT_FALSE(wall->SetPositionWithCheckY(-10, window->transform(), chest, true));
  EXPECT_FLOAT_EQ(wall->transform()->localPosition().y, -20);
  // At 0 the drill reaches the top row: it breaks and the wall stays where it was.
  EXPECT_TRUE(wall->SetPositionWithCheckY(0, window->transform(), chest, false));
  EXPECT_FLOAT_EQ(wall->transform()->localPosition().y, -20);
  // Broken rows leave rows(), and beginRow counts them, so index 0 now stands for the wall's
  // second row.
  EXPECT_EQ(wall->beginRow(), 1);
  ASSERT_EQ(wall->rows().size(), 1u);
  // A row pushed now goes below the rows in view.
  wall->PushBackRow(std::vector<int32_t>(7, 4), wall);
  // Index 1 is the third row ever pushed, so its y is -83 * 3 = -249. Counting only the rows left
  // would put it at -166, on top of the second one.
  EXPECT_FLOAT_EQ(wall->rows()[1][0]->transform()->localPosition().y, -249);
  // A long frame past two rows breaks both, one chest reference for the last.
  EXPECT_TRUE(wall->SetPositionWithCheckY(83 * 2 + 5, window->transform(), chest, false));
  EXPECT_TRUE(wall->rows().empty());
  EXPECT_EQ(wall->beginRow(), 3);
}

TEST_F(BrickLayoutTest, ABreakKeepsTheChestAndBreaksTheOthersAfterTheirColumnDelays) {
  // One delay in seconds for each column, shortest in the middle, so the row bursts from the
  // centre outwards.
  wall->SetDelayTime({0.4f, 0.3f, 0.2f, 0, 0.2f, 0.3f, 0.4f});
  wall->PushBackRow({1, 2, 4, 8, 0x4000, 2, 1}, wall);
  // A copy of the handles, since the row leaves rows() as soon as it breaks and the bricks are
  // still watched after that.
  std::vector<engine::Handle<BrickNode>> bricks = wall->rows()[0];
  ASSERT_TRUE(wall->SetPositionWithCheckY(10, window->transform(), chest, false));
  ASSERT_TRUE(chest);
  EXPECT_EQ(chest.Get(), bricks[4].Get()) << "the chest is handed to the window";
  // alive after each step: columns with delay 0, 0.2, 0.3 and 0.4 s; each broken brick left a
  // burst where it stood (83 apart from x 0), none for the chest
  struct Step {
    float seconds;
    std::vector<bool> alive;
    std::vector<float> bursts;
  };
  // The steps add up to 0.1, 0.25, 0.35 and 0.45 s, each falling between two delays so that a
  // frame more or less changes nothing. Column 4 shares the 0.2 s delay with column 2, yet x 332
  // never appears because that brick is the chest.
  const Step steps[] = {{0.1f, {true, true, true, false, true, true, true}, {249}},
                        {0.15f, {true, true, false, false, true, true, true}, {166, 249}},
                        {0.1f, {true, false, false, false, true, false, true}, {83, 166, 249, 415}},
                        {0.1f, {false, false, false, false, true, false, false}, {0, 83, 166, 249, 415, 498}}};
  for (const Step& step : steps) {
    Seconds(step.seconds);
    // A handle turns false once its brick is destroyed.
    for (size_t c = 0; c < 7; ++c) EXPECT_EQ(static_cast<bool>(bricks[c]), step.alive[c]) << "column " << c;
    EXPECT_EQ(Bursts(), step.bursts) << "after " << step.seconds;
  }
  EXPECT_EQ(chest->transform()->parent(), wall->transform()) << "the chest stays in place";
  EXPECT_EQ(Playing(*chest.Get()), "stand looped");
}

TEST_F(BrickLayoutTest, EachRowBreakDigsWithOneOfThreeSoundsNoMatterTheDraw) {
  // Held by its own type first, so that a reference to it remains after ownership moves to
  // AudioOutput; the pointer itself is empty from then on.
  auto output = std::make_unique<engine::SilentAudioOutput>();
  engine::SilentAudioOutput& heard = *output;
  engine::AudioOutput::Install(std::move(output));
  qb::SoundManager::GetInstance();
  Frames(1);
  // The draw picks the sound: the lowest, the highest and any larger draw stay within the three.
  struct Case {
    uint32_t draw;
    const char* sound;
  };
  // The sound is the draw modulo 3. The largest draw, 4294967295, divides evenly by 3 and gives
  // drill_dig1; read as a signed number it would be -1 and fall outside the three.
  const Case cases[] = {
      {0, "drill_dig1"}, {1, "drill_dig2"}, {2, "drill_dig3"}, {3, "drill_dig1"}, {0xFFFFFFFFu, "drill_dig1"}};
  for (size_t r = 0; r < std::size(cases); ++r) wall->PushBackRow(std::vector<int32_t>(7, 1), wall);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.draw);
    // Clears what earlier rows played, so the list compared below belongs to this break alone.
    heard.ClearRecord();
    draws = {c.draw};
    // The top of the first row still standing: 0, then 83, then 166. Each case thus breaks exactly
    // one row.
    float top = static_cast<float>(wall->beginRow()) * 83;
    ASSERT_TRUE(wall->SetPositionWithCheckY(top, window->transform(), chest, false));
    Frames(1);
    std::vector<std::string> clips;
    for (const auto& record : heard.started()) clips.push_back(record.clip);
    // The whole list is compared, so a sound for each of the seven bricks would fail.
    EXPECT_EQ(clips, std::vector<std::string>{c.sound}) << "one dig for the row";
  }
  // Gives up the output that heard refers to, so this comes after its last use.
  engine::AudioOutput::Install(nullptr);
}

TEST_F(BrickLayoutTest, BrokenOreShowsTheCoinsItPaidWithoutPayingAgain) {
  qb::UserManager* record = qb::UserManager::GetInstance();
  int coins = record->GetItemCount(qb::ItemType::Golds);
  // Without delays the whole row bursts together, and two frames are enough to see the result.
  wall->SetDelayTime(std::vector<float>(7, 0));
  // Only the first and third bricks carry ore.
  wall->PushBackRow({8 + 8192, 1, 2 + 512, 1, 1, 1, 1}, wall);
  wall->SetPositionWithCheckY(0, window->transform(), chest, false);
  Frames(2);
  // The wall adds up what its broken ore shows, while the player's record must keep the count read
  // at the start.
  EXPECT_EQ(wall->drillCoins, 5 + 3);
  EXPECT_EQ(record->GetItemCount(qb::ItemType::Golds), coins) << "ore coins are granted when the drilling starts";
  EXPECT_EQ(Named("drill_gold"), 2);
  Seconds(0.5f);
  EXPECT_EQ(Named("drill_gold"), 0) << "the gold graphic goes when it has played";
  std::vector<std::string> texts;
  for (engine::Transform* child : window->transform()->children())
    if (child->gameObject()->name() == "drill_goldNum") texts.push_back(child->GetComponent<engine::Text>()->text());
  // The texts are compared in any order, as the order of the window's children is not part of the
  // rule.
  EXPECT_THAT(texts, ::testing::UnorderedElementsAre("+5", "+3"));
  Seconds(1);
  EXPECT_EQ(Named("drill_goldNum"), 0) << "the text goes when its entry has run";
}

TEST_F(BrickLayoutTest, TheCollectionBoardShowsCollectedPiecesWithShadows) {
  // Pieces 10 and 12 are the first and third of group 1, which is why slots 0 and 2 are expected
  // to be filled below.
  Drill().SetCollection(10);
  Drill().SetCollection(12);
  auto* board = qb::AssetManager::GetInstance().InstantiateRdModule<qb::DrillCollection>("drill_collection");
  ASSERT_TRUE(board);
  board->transform()->SetParent(window->transform(), false);
  const auto& group = Drill().GetEditorData().at(1);
  board->InitCollectionBoard(group, 0);
  for (int i = 0; i < 5; ++i) {
    bool collected = i == 0 || i == 2;
    const auto& piece = group.collectionDatas[static_cast<size_t>(i)];
    EXPECT_EQ(board->Icon(i)->sprite()->name(), (collected ? piece.collectionAni : piece.notCollectedAni).name) << i;
    // Stops the test on a mismatch, because the shadow is dereferenced next.
    ASSERT_EQ(board->Shadow(i) != nullptr, collected) << i;
    if (collected) {
      EXPECT_EQ(board->Shadow(i)->sprite()->name(), "collect_shadow");
      // The shadow must be the earlier sibling at the same position to lie under its icon.
      EXPECT_LT(board->Shadow(i)->transform()->GetSiblingIndex(), board->Icon(i)->transform()->GetSiblingIndex());
      EXPECT_EQ(board->Shadow(i)->transform()->localPosition(), board->Icon(i)->transform()->localPosition());
    }
  }
  // A board rebuilt for a stage whose pieces are missing drops the shadows.
  board->InitCollectionBoard(Drill().GetEditorData().at(2), 1);
  // The rebuilt board is looked at a frame later, not straight after the call.
  Frames(1);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(board->Shadow(i), nullptr) << i;
}
