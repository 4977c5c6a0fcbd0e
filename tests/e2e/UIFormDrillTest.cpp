// The drill window over a running season, as the player uses it: what it shows on opening, a
// start without fuel, a drilling (input lock, the drill's animations, the rows breaking, the
// fuel falling, the break delays, the wall's travel and the background's speed), the chest's
// piece flying to its board, an item chest and a completed group shown in the reward window as
// already granted, the coin counter, and the countdown that closes it; its headless picture
// mid-drilling is checked by pixels.
#include "events/drill/UIFormDrill.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include <filesystem>
#include <ostream>

#include "CardsFixture.h"
#include "DrillFixture.h"
#include "engine_sdl/SceneFixture.h"
#include "corelib/widgets/UI_EventExtend.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "events/cards/UIFormCardGet.h"
#include "events/drill/BrickLayout.h"
#include "events/drill/DrillCollection.h"
#include "scene/MarrowGraphic_Extend.h"
#include "screens/levelstart/UIFormStandby.h"
#include "screens/reward/ItemGet.h"
#include "screens/reward/UIFormItemGet.h"
#include "screens/shell/Timer.h"

namespace {

using qb::UIFormDrill;

// Drives the window through its own button and reads its state back. Tests open the window first,
// press start, then step frames; granted items are checked on the user record and the show on the
// window.
class UIFormDrillTest : public e2etest::DrillScreenTest {
 protected:
  // A season whose first chest lies five rows down, and fuel.
  UIFormDrill* OpenWindow(int fuel, int firstChest = 5) {
    // The season has to run before the fuel is set and the window opened, as the window reads both
    // when it opens.
    OpenSeason(e2etest::DrillSeason(firstChest));
    Drill().SetFuelCount(fuel);
    window = Open<UIFormDrill>();
    return window;
  }
  // Presses through the event component on the start button. No raycast is involved, so this would
  // reach the handler even while input is locked.
  void Start() {
    engine::PointerEventData data;
    window->btn_start->GetComponent<qb::UI_EventExtend>()->OnPointerClick(data);
  }
  // The name of the animation on the drill's track 0, or an empty string when none plays.
  std::string Drilling() const {
    auto entry = window->marrow_drill->GetCurrent(0);
    return entry ? entry->animationName() : "";
  }
  // The window locks input by turning off raycasts on its root group, so this one flag tells
  // whether a drilling is still running.
  bool InputOn() const { return window->root->blocksRaycasts(); }
  int Golds() const { return qb::UserManager::GetInstance()->GetItemCount(qb::ItemType::Golds); }
  // Steps until the window takes input again (at most limit seconds).
  void UntilIdle(float limit = 10) {
    // Counts 60 frames to a second, so the default limit is 600 frames. Reaching the limit is not
    // reported; the caller has to check the state it waited for.
    for (int i = 0; i < static_cast<int>(limit * 60) && !InputOn(); ++i) Frames(1);
  }
  // Null while no reward window is open, which the tests use both as a check and as a loop
  // condition.
  qb::UIFormItemGet* Reward() const { return qb::UI_Manager::GetInstance()->GetWindow<qb::UIFormItemGet>(); }

  // Opens a drilling of five rows (no guide) and steps it 1.1 s in, the wall breaking.
  void DrillHalfway() {
    OpenSeason(e2etest::DrillSeason(5));
    // With the guide marked as seen, it does not open over the window and cover the picture.
    Drill().SetTeach(true);
    Drill().SetFuelCount(5);
    ASSERT_TRUE(window = Open<UIFormDrill>());
    Start();
    // Both picture tests stop at this same moment, so one set of pixel positions serves them both.
    Seconds(1.1f);
  }
  static void ExpectDrillOverTheWall(const engine::Bitmap& picture) {
    // The positions belong to a picture 720 wide. Colours are judged by comparing channels, not by
    // exact values, so small differences between the headless picture and a real window do not
    // matter.
    engine::Color drill = picture.GetPixel(330, 512), stone = picture.GetPixel(190, 900), top = picture.GetPixel(360, 134);
    EXPECT_GT(drill.r, 0.7f);
    EXPECT_LT(drill.b, 0.45f) << "the yellow drill over the wall";
    EXPECT_GT(stone.r, stone.b + 0.1f) << "sandy stone below it";
    EXPECT_GT(top.r, top.b + 0.2f) << "the orange top board";
  }

  UIFormDrill* window = nullptr;
};

// A drilling's rows are min(3 × fuel, rows to the first chest).
struct Travel {
  int fuel, firstChest, rows;
  bool eased;      // by the layout's curve, else linear
  float endSpeed;  // the background's speed at the end, from -0.1 at the start
};

// GoogleTest finds this by argument lookup and uses it to describe a failing case in words instead
// of raw bytes.
void PrintTo(const Travel& t, std::ostream* out) {
  *out << t.rows << " rows" << (t.eased ? " eased" : " linear") << " to speed " << t.endSpeed;
}

// Adds a parameter to the same fixture, so each travel case runs with the window helpers above.
class UIFormDrillTravelTest : public UIFormDrillTest, public ::testing::WithParamInterface<Travel> {
 protected:
  // The height of the whole wall; a travel is measured as its change from the height before the
  // start.
  float Wall() const { return window->_layout->transform()->localPosition().y; }
};

using UIFormDrillWindowTest = sdltest::InWindow<UIFormDrillTest>;
using UIFormDrillCardTest = e2etest::WithCards<UIFormDrillTest>;

}  // namespace

TEST_F(UIFormDrillTest, OpeningAtDepthZeroShowsDepthOneTheFirstChestAndTheGuideOnce) {
  ASSERT_TRUE(OpenWindow(4, 10));
  // The depth shown is the current row plus one: row 0 reads "1ft", and row 5 reads "6ft" after a
  // drilling.
  EXPECT_EQ(window->Text_depth->text(), "1ft");
  EXPECT_EQ(window->Text_nextReward->text(), "10ft");
  EXPECT_EQ(window->btn_marrow_text->text(), "4/30");
  // 4 of 30 fuel is 13.3 percent, shown without the fraction.
  EXPECT_EQ(window->drill_text->text(), "13%");
  EXPECT_GT(window->Text_time->timeRemaining(), 86000);
  ASSERT_EQ(window->_layout->rows().size(), 6u) << "the kept wall is in view";
  EXPECT_TRUE(IsOpen("UIFormDrillGuide"));
  // Opening the window is enough to record the guide as seen, which is why the second opening
  // below shows none.
  EXPECT_TRUE(Drill().IsTeach());
  Frames(30);
  Picture("drill_guide");
  window->Close(true);
  qb::UI_Manager::GetInstance()->GetWindow<qb::UI_WindowBase>("UIFormDrillGuide")->Close(true);
  Frames(2);
  ASSERT_TRUE(Open<UIFormDrill>());
  EXPECT_FALSE(IsOpen("UIFormDrillGuide")) << "the guide shows once a season";
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(UIFormDrillTest, TheCardBarShowsFromLevelFortyAndItsMarksTurnIntoButtonsAtTheirDepths) {
  struct Case {
    int top, depth;
    bool bar, silverButton, goldButton;
  };
  // Each limit is tried from just below and exactly on it: level 39 and 40, depth 499 and 500 for
  // silver. Level 39 comes with depth 600 to show that depth alone does not bring up the bar.
  const Case cases[] = {{39, 600, false, false, false}, {40, 499, true, false, false}, {40, 500, true, true, false},
                        {45, 1000, true, true, true}};
  OpenSeason();
  for (const Case& c : cases) {
    // The window works out the bar when it opens, so level and depth are set first, and each case
    // closes its window before the next one opens.
    qb::UserManager::GetInstance()->SetTopLevelId(c.top);
    qb::UserManager::GetInstance()->user.drillRef.currentRow = c.depth;
    auto* shown = Open<UIFormDrill>();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->card_collect->gameObject()->activeSelf(), c.bar) << c.top << " " << c.depth;
    // With the bar hidden its children are not looked at, since their own flags would say nothing
    // about what the player sees.
    if (c.bar) {
      EXPECT_EQ(shown->btn_sliver_card->gameObject()->activeSelf(), c.silverButton) << c.depth;
      EXPECT_EQ(shown->sliver_card->gameObject()->activeSelf(), !c.silverButton) << c.depth;
      EXPECT_EQ(shown->btn_gold_card->gameObject()->activeSelf(), c.goldButton) << c.depth;
    }
    shown->Close(true);
    Frames(1);
  }
}

TEST_F(UIFormDrillCardTest, EachDepthCardIsRevealedFromTheDrillAndAddedOnce) {
  OpenSeason();
  Drill().SetTeach(true);
  // Depth 1000 is past both marks, so the silver and the gold button are there from the start.
  qb::UserManager::GetInstance()->user.drillRef.currentRow = 1000;
  auto* shown = Open<UIFormDrill>();
  ASSERT_TRUE(shown);
  for (bool gold : {false, true}) {
    SCOPED_TRACE(gold);
    // Reading the card events also clears them. This call drops what earlier steps left behind, so
    // the later check sees only this card's reveal.
    CardEvents();
    int collected = Cards().GetCollectedCardCnt();
    (gold ? shown->btn_gold_card : shown->btn_sliver_card)->onClick().Invoke();
    EXPECT_TRUE(gold ? Drill().GetGoldCard() : Drill().GetSliverCard()) << "taken once a season";
    EXPECT_FALSE(Shown(gold ? shown->btn_gold_card : shown->btn_sliver_card));
    auto* reveal = qb::UI_Manager::GetInstance()->GetWindow<qb::UIFormCardGet>();
    ASSERT_TRUE(reveal) << "the drawn card is revealed over the drill window";
    Seconds(0.5f);
    EXPECT_THAT(CardEvents(), RevealedOnce("drill,1"));
    EXPECT_EQ(Cards().GetCollectedCardCnt(), collected + 1);
    EXPECT_EQ(reveal->data._cardType, gold ? qb::CardType::eGold : qb::CardType::eSilver);
    reveal->Close(true);
    Frames(2);
    // Closing the reveal must not add the card again: the count stays one above the start and no
    // new event is sent.
    EXPECT_EQ(Cards().GetCollectedCardCnt(), collected + 1);
    EXPECT_THAT(CardEvents(), ::testing::IsEmpty());
  }
  EXPECT_TRUE(IsOpen("UIFormDrill"));
  EXPECT_EQ(Cards().GetFragmentCount(), 0);
}

TEST_F(UIFormDrillTest, StartWithoutFuelOpensTheLevelStartWindowForTheTopLevelAndSpendsNothing) {
  ASSERT_TRUE(OpenWindow(0));
  // The level lies above the last one on purpose, so the start window has to cap it: 2600 becomes
  // 2500.
  qb::UserManager::GetInstance()->SetTopLevelId(2600);
  int row = Drill().GetCurrentRow();
  Start();
  Frames(2);
  auto* standby = qb::UI_Manager::GetInstance()->GetWindow<qb::UIFormStandby>();
  ASSERT_TRUE(standby);
  EXPECT_EQ(standby->levelId, 2500) << "at most the last level";
  EXPECT_EQ(Drill().GetFuelCount(), 0);
  EXPECT_EQ(Drill().GetCurrentRow(), row);
  // Nothing was started, so the lock that a real drilling sets at the press must not be left on.
  EXPECT_TRUE(InputOn());
}

TEST_F(UIFormDrillTest, ADrillingLocksInputPlaysTheDrillBreaksTheRowsAndSpendsTheFuel) {
  ASSERT_TRUE(OpenWindow(5));
  Start();
  EXPECT_FALSE(InputOn());
  EXPECT_EQ(Drilling(), "trans1");
  EXPECT_EQ(Drill().GetFuelCount(), 5) << "the fuel is spent when the wall starts to move";
  // The checks follow the drilling's timeline from the press: at 0.45 s the drill has gone from
  // its start animation to its running one, at 0.55 s the fuel is spent, and at 0.95 s the break
  // delays are set.
  Seconds(0.45f);
  EXPECT_EQ(Drilling(), "stand2");
  EXPECT_EQ(window->marrow_drill->GetSlotObject("light")->childs.size(), 1u) << "the light on the bit";
  Seconds(0.1f);
  // One fuel drills up to three rows, so five rows need two and 5 − 2 leaves 3.
  EXPECT_EQ(Drill().GetFuelCount(), 3) << "five rows cost two fuel, saved at the start";
  EXPECT_EQ(window->_delayTimeVec, std::vector<float>{}) << "the delays are set after 0.35 s";
  Seconds(0.4f);
  EXPECT_EQ(window->_delayTimeVec, UIFormDrill::BreakDelays(5));
  // Collects each new fuel text once. The text should pass through "4/30" on its way from 5 to 3
  // and not jump there, even though the record already holds 3.
  std::vector<std::string> fuelShown;
  int depth = 0;
  // Stops at the fifth row or after 60 frames. The depth is kept so that the check below fails
  // when the rows did not break in time.
  for (int i = 0; i < 60 && window->_curRow < 5; ++i) {
    Frames(1);
    if (fuelShown.empty() || fuelShown.back() != window->btn_marrow_text->text())
      fuelShown.push_back(window->btn_marrow_text->text());
    depth = window->_curRow;
  }
  EXPECT_EQ(depth, 5);
  EXPECT_EQ(window->Text_depth->text(), "6ft");
  EXPECT_THAT(fuelShown, ::testing::IsSupersetOf({"4/30"})) << "the fuel shown falls during the travel";
  // The wall now begins at the row that was reached, so the next drilling goes on from there.
  EXPECT_EQ(window->_layout->beginRow(), 5);
  Seconds(0.3f);
  EXPECT_EQ(window->btn_marrow_text->text(), "3/30");
  EXPECT_EQ(window->_brickTypeLayout.size(), 6u) << "the broken rows are dropped";
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(UIFormDrillTest, BreakDelaysAndTravelGrowFasterWithLongerDrillings) {
  using V = std::vector<float>;
  // Each list is symmetric around a zero, so the middle breaks first and the outer ends last.
  // Longer drillings use shorter delays.
  const V shortRun{0.4f, 0.3f, 0.2f, 0, 0.2f, 0.3f, 0.4f}, middle{0.35f, 0.25f, 0.08f, 0, 0.08f, 0.25f, 0.35f},
      longRun{0.3f, 0.15f, 0.06f, 0, 0.06f, 0.15f, 0.3f};
  // Takes the row counts at both sides of each limit: up to 3 rows, 4 to 12, and from 13 on.
  for (auto [rows, delays] : {std::pair{1, shortRun}, {3, shortRun}, {4, middle}, {12, middle}, {13, longRun}, {30, longRun}})
    EXPECT_EQ(UIFormDrill::BreakDelays(rows), delays) << rows;
  // 0.15 s a row: 3 rows take 0.45 s and 13 rows 1.95 s.
  EXPECT_FLOAT_EQ(UIFormDrill::TravelSeconds(3), 0.45f);
  EXPECT_FLOAT_EQ(UIFormDrill::TravelSeconds(13), 1.95f);
}

// Frame by frame from the travel's first update (which breaks the first row): the wall's rise
// and the background's speed follow the same ease of the travel's time, whatever fraction of a
// frame the travel began in, and the travel lasts rows × 0.15 s.
TEST_P(UIFormDrillTravelTest, TheWallRisesEightyThreeARowInItsTimeAndTheBackgroundSpeedsUpAlongTheSameEase) {
  const Travel& c = GetParam();
  ASSERT_TRUE(OpenWindow(c.fuel, c.firstChest));
  ASSERT_TRUE(window->ancu) << "the layout gives the curve";
  // Turns the share of the travel's time into the share of its way, through the layout's curve or
  // unchanged for the short, linear travels.
  auto ease = [&](float f) { return c.eased ? window->ancu->EvaluateNormalised(f) : f; };
  // The speed runs from -0.1 to the end speed along the same progress: with an end speed of -1,
  // halfway gives -0.1 - 0.9 × 0.5 = -0.55.
  auto speedAt = [&](float progress) { return -0.1f + (c.endSpeed + 0.1f) * progress; };
  // 83 units and 0.15 s a row, so four rows rise 332 units in 0.6 s.
  const float total = 83.0f * static_cast<float>(c.rows), seconds = 0.15f * static_cast<float>(c.rows);
  const float y0 = Wall();
  struct Sample {
    float y, speed;
    bool moved;  // a frame that breaks a row leaves the wall where it was
  };
  std::vector<Sample> samples;
  float lastY = 0, lastOffset = window->offset;
  Start();
  // Runs until the wall has risen its full way; the 600 frames only keep a wall that never arrives
  // from looping for ever.
  for (int i = 0; i < 600 && (samples.empty() || samples.back().y < total); ++i) {
    Frames(1);
    // The background's speed is not read from the window but worked out from how far its offset
    // moved in this frame.
    float speed = (window->offset - lastOffset) / engine::Time::deltaTime();
    lastOffset = window->offset;
    // No row has broken yet, so the drill is still starting up. These frames are not part of the
    // travel and must not be sampled, or every later sample would be compared with the wrong time.
    if (samples.empty() && window->_curRow == 0) {
      EXPECT_EQ(speed, 0) << "the background waits for the travel";
      continue;
    }
    float y = Wall() - y0;
    samples.push_back({y, speed, y != lastY});
    lastY = y;
  }
  ASSERT_FALSE(samples.empty());
  EXPECT_FLOAT_EQ(samples.back().y, total);
  EXPECT_EQ(window->_curRow, c.rows);
  const float frame = engine::Time::deltaTime();
  // The first sample marks the start, hence the minus one. Four rows at 60 frames a second give
  // 0.6 × 60 = 36 frames, and one frame either way is allowed because the travel may begin inside
  // a frame.
  EXPECT_NEAR(static_cast<float>(samples.size() - 1), seconds / frame, 1.0f) << "the travel's frames";
  for (size_t k = 0; k < samples.size(); ++k) {
    // Sample k lies somewhere between k and k + 1 frames into the travel, so the ease at those two
    // times gives its lower and upper bound. The time share is capped at 1 because the last sample
    // can reach past the end.
    float from = ease(std::min(1.0f, static_cast<float>(k) * frame / seconds));
    float to = ease(std::min(1.0f, static_cast<float>(k + 1) * frame / seconds));
    // The speeds are negative and fall further as the travel goes on, so the earlier time gives
    // the upper limit and the later time the lower one.
    EXPECT_LE(samples[k].speed, speedAt(from) + 1e-3f) << "frame " << k;
    EXPECT_GE(samples[k].speed, speedAt(to) - 1e-3f) << "frame " << k;
    // On a frame that breaks a row the wall stands still and lags behind the ease, so only its
    // speed is checked.
    if (!samples[k].moved) continue;
    EXPECT_GE(samples[k].y / total, from - 1e-3f) << "frame " << k;
    EXPECT_LE(samples[k].y / total, to + 1e-3f) << "frame " << k;
  }
  Frames(2);
  EXPECT_FLOAT_EQ(window->offset, lastOffset) << "the background stops with the wall";
  // The offset has to agree in three places: the window, the material that draws the background,
  // and the drill's record, from which the next opening continues.
  EXPECT_FLOAT_EQ(window->bg_scroll->material()->GetFloat(engine::Image::kScrollY), window->offset);
  EXPECT_FLOAT_EQ(Drill().GetScrollOffSetY(), window->offset) << "kept for the next opening";
}

// The cases cover both limits and both kinds of travel: a chest one row down stops the first, one
// fuel stops the second at 3 rows, a chest at 4 rows cuts two fuel's 6 short, and five fuel give
// the full 15.
INSTANTIATE_TEST_SUITE_P(Rows, UIFormDrillTravelTest,
                         ::testing::Values(Travel{1, 1, 1, false, -0.5f}, Travel{1, 30, 3, false, -0.5f},
                                           Travel{2, 4, 4, true, -1.0f}, Travel{5, 30, 15, true, -1.0f}),
                         [](const ::testing::TestParamInfo<Travel>& info) {
                           // GoogleTest needs a different name for each case. The row counts 1, 3,
                           // 4 and 15 all differ, so they are enough.
                           return "Rows" + std::to_string(info.param.rows);
                         });

TEST_F(UIFormDrillTest, TheFirstChestGivesPieceTenWhichFliesToTheFirstIconWithItsShadow) {
  ASSERT_TRUE(OpenWindow(5));
  Start();
  // A piece's number is its group times ten plus its place in the group, counted from 0, so 10 is
  // the first piece of group 1.
  EXPECT_TRUE(Drill().IsCollectedById(10)) << "granted and saved at the press";
  Seconds(1.8f);
  EXPECT_EQ(Drilling(), "trans2") << "the chest opened: the drill stops";
  bool flew = false;
  // The flying piece hangs under the root only for part of the time, so every frame is searched
  // until input comes back, for at most 240 frames.
  for (int i = 0; i < 240 && !InputOn(); ++i) {
    Frames(1);
    for (engine::Transform* child : window->root->transform()->children()) flew |= child->gameObject()->name() == "treasure";
  }
  EXPECT_TRUE(flew);
  EXPECT_TRUE(InputOn());
  qb::DrillCollection* board = window->_collectBoard.Get();
  ASSERT_TRUE(board->Shadow(0));
  // The groups' data is numbered from 1, while the board's icons are counted from 0.
  EXPECT_EQ(board->Icon(0)->sprite()->name(), Drill().GetEditorData().at(1).collectionDatas[0].collectionAni.name);
  EXPECT_FALSE(board->Shadow(1));
  EXPECT_EQ(Reward(), nullptr) << "a piece needs no reward window";
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(UIFormDrillTest, AnItemChestShowsInTheRewardWindowAlreadyGrantedAndTheCoinsCountUp) {
  // Fills in all 25 pieces, 10 to 14 up to 50 to 54, so the chest has no piece left to give and
  // pays coins instead.
  for (int group = 1; group <= 5; ++group)
    for (int piece = 0; piece < 5; ++piece) qb::UserManager::GetInstance()->user.drillRef.collection.insert(group * 10 + piece);
  ASSERT_TRUE(OpenWindow(5));
  int golds = Golds();
  Start();
  EXPECT_EQ(Golds(), golds + 30) << "every piece owned: the chest pays 30 coins at once";
  EXPECT_EQ(window->text_coin->text(), std::to_string(golds)) << "a gain of 30 waits 0.8 s";
  // The wait and the count-up take 0.8 + 1.4 = 2.2 s: at 1.0 s the text is still on its way, at
  // 2.4 s it has arrived.
  Seconds(1.0f);
  EXPECT_NE(window->text_coin->text(), std::to_string(golds + 30)) << "and counts up over 1.4 s";
  Seconds(1.4f);
  EXPECT_EQ(window->text_coin->text(), std::to_string(golds + 30));
  UntilIdle();
  qb::UIFormItemGet* reward = Reward();
  ASSERT_TRUE(reward);
  Frames(3);
  ASSERT_EQ(reward->slotNode.size(), 1u);
  EXPECT_EQ(reward->slotNode[0]->rewardNum->text(), "30");
  EXPECT_EQ(Golds(), golds + 30) << "shown, not granted again";
}

TEST_F(UIFormDrillTest, TheFifthPieceOfAGroupPlaysTheIconsThenTheGroupRewardAndTheNextBoard) {
  // Four of the first group's five pieces, 10 to 13, are owned already, so the chest's piece
  // completes the group.
  for (int piece = 0; piece < 4; ++piece) qb::UserManager::GetInstance()->user.drillRef.collection.insert(10 + piece);
  ASSERT_TRUE(OpenWindow(5));
  int golds = Golds();
  Start();
  EXPECT_TRUE(Drill().IsGetStageReward(1)) << "the group's reward is paid at the press";
  EXPECT_EQ(Golds(), golds + 200);
  // The reward window comes only after the piece and the icons have had their animations, so this
  // waits up to 600 frames for it.
  for (int i = 0; i < 600 && !Reward(); ++i) Frames(1);
  qb::UIFormItemGet* reward = Reward();
  ASSERT_TRUE(reward);
  // The board's index counts from 0, so 1 is the second group.
  EXPECT_EQ(window->_curIndex, 1) << "the board goes to the second group";
  Frames(3);
  ASSERT_EQ(reward->slotNode.size(), 1u);
  EXPECT_EQ(reward->slotNode[0]->rewardNum->text(), "200");
  EXPECT_EQ(Golds(), golds + 200);
  Seconds(1);
  EXPECT_TRUE(InputOn());
  EXPECT_FALSE(window->_collectBoard->Shadow(0)) << "the second group has no piece yet";
}

TEST_F(UIFormDrillTest, ClosingMidDrillingLosesNothingTheDrillingPaid) {
  ASSERT_TRUE(OpenWindow(5));
  Start();
  Seconds(1.1f);
  // Leaves the countdown almost nothing, so the season's end closes the window while the wall is
  // still travelling.
  window->Text_time->SetTimeRemaining(0.01f);
  Seconds(3);
  EXPECT_FALSE(IsOpen("UIFormDrill"));
  // The user record is read because the window is gone. It must hold the full result, row 5 and 5
  // − 2 = 3 fuel, although the travel was never shown to its end.
  qb::DrillRef& record = qb::UserManager::GetInstance()->user.drillRef;
  EXPECT_EQ(record.currentRow, 5);
  EXPECT_EQ(record.fuelCount, 3);
  EXPECT_TRUE(record.collection.count(10)) << "the chest's piece stays collected";
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(UIFormDrillTest, SmallCoinGainsShowAtOnceAndTheSeasonEndClosesTheWindow) {
  ASSERT_TRUE(OpenWindow(1));
  int golds = Golds();
  qb::UserManager::GetInstance()->AddItemCount(qb::ItemType::Golds, 5, false, false, true);
  // Five coins appear without a frame in between, unlike the 30 of the item chest, which wait and
  // count up.
  EXPECT_EQ(window->text_coin->text(), std::to_string(golds + 5));
  window->Text_time->SetTimeRemaining(0.2f);
  Seconds(1);
  EXPECT_FALSE(IsOpen("UIFormDrill"));
}

TEST_F(UIFormDrillTest, MidDrillingTheWallBreaksUnderTheDrill) {
  DrillHalfway();
  auto picture = Picture("drill_window_drilling");
  if (!picture) GTEST_SKIP() << "no renderer";
  ExpectDrillOverTheWall(*picture);
}

TEST_F(UIFormDrillWindowTest, TheWindowDrawsTheDrillingToo) {
  DrillHalfway();
  // The pixel positions hold only at this width, so another window size ends the test here with a
  // clear message instead of a wrong colour.
  ASSERT_EQ(engine::Screen::width(), 720) << "the display gave another window size";
  auto pixels = platform->RenderAndRead();
  ASSERT_TRUE(pixels);
  // Makes the folder when it is absent and does nothing otherwise, so the picture can be saved
  // even if this test runs first.
  std::filesystem::create_directories("screenshots");
  EXPECT_TRUE(platform->SaveScreenshot("screenshots/drill_window_drilling_window.png"));
  ExpectDrillOverTheWall(*pixels);
}
