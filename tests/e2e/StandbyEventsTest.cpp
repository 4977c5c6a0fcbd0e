// The level-start window over the real drilling event and race: their models answer the
// window's boards through the live events' seams, as the game installs them; with pictures.
#include "events/StandbyEvents.h"

#include "ShellWindowFixture.h"
#include "board/pack/LevelManager.h"
#include "engine/ui/Slider.h"
#include "engine_sdl/SceneFixture.h"
#include "engine/ui/Text.h"
#include "events/drill/DrillSystem.h"
#include "events/race/UnicornSystem.h"
#include "screens/hud/ScreenObjects.h"
#include "screens/levelstart/Player_list.h"
#include "screens/levelstart/UIFormStandby.h"
#include "screens/shell/Timer.h"
#include "services/remote/RemoteConfig.h"
#include "services/tables/RunDataManager.h"
#include "support/ReferencePicture.h"

namespace {

using qb::DrillSystem;
using qb::UIFormStandby;
using qb::UnicornSystem;
using testsupport::MatchingPixels;

// One season of each event, a day long, both open from top level 10.
const char* kRaceSeason =
    R"({"status":1,"data":[{"id":3,"start_level":10,"popup_interval":5,"complete_level":10,)"
    R"("rewards":[[{"goods_type":0,"goods_num":500}]],"ttl":86400}]})";
// The season carries five reward lists, each with a single kind of goods. Its start_level of 10
// lies below the top level 20 that SetUp gives the player, so the season can open as soon as a
// test applies it.
const char* kDrillSeason =
    R"({"status":1,"data":[{"id":4,"start_level":10,"init_floor_num":10,"floor_num_change_interval":2,)"
    R"("floor_num_change":5,"final_floor_num":30,"ttl":86400,"rewards":[[{"goods_type":0,"goods_num":200}],)"
    R"([{"goods_type":1,"goods_num":2}],[{"goods_type":3,"goods_num":3}],[{"goods_type":4,"goods_num":4}],)"
    R"([{"goods_type":6,"goods_num":1}]]}]})";

class StandbyEventsTest : public e2etest::ShellWindowTest {
 protected:
  // Clears both event models before anything is loaded, so that a season left in a singleton
  // cannot reach this test. The tables and the remote configuration come next and the two models
  // load last. No season is applied here: each test applies the one it needs.
  void SetUp() override {
    ShellWindowTest::SetUp();
    ResetModels();
    // In googletest a fatal failure in SetUp skips the test body but still runs TearDown, so
    // TearDown has to cope with models that were never loaded.
    ASSERT_NE(qb::LevelManager::GetInstance().Load(qb::LevelType::eNormal), nullptr);
    qb::RemoteConfig::GetInstance()->Load();
    qb::RunDataManager::GetInstance()->Load();
    qb::UserManager::GetInstance()->SetTopLevelId(20);
    DrillSystem::GetInstance()->Load();
    UnicornSystem::GetInstance()->Load();
  }
  // Takes things down in the reverse order of SetUp: the models first, then the tables and the
  // configuration loaded before them, and the base fixture last.
  void TearDown() override {
    ResetModels();
    qb::RunDataManager::ResetForTests();
    qb::RemoteConfig::ResetForTests();
    qb::LevelManager::ResetInstance();
    ShellWindowTest::TearDown();
  }
  static void ResetModels() {
    DrillSystem::ResetForTests();
    UnicornSystem::ResetForTests();
  }
  // Returns a value, so it can only use EXPECT here, as ASSERT needs a void function. A window
  // that failed to open comes back as null, and the callers check for that before reading its
  // boards.
  UIFormStandby* OpenLevel(int level) {
    auto* window = qb::UI_ManagerEx::PopUpForm<UIFormStandby>(qb::UI_Manager::GetInstance());
    EXPECT_NE(window, nullptr);
    if (window) window->InitWith(level, qb::LevelType::eNormal);
    Frames(30);  // past the entry's pop-in
    return window;
  }
  // An empty handle counts as not shown, so a board missing from the layout fails an EXPECT_TRUE
  // instead of crashing the test.
  static bool Shown(const engine::Handle<engine::GameObject>& o) { return o && o->activeSelf(); }
  // The race of the season joined, member i with i levels: "You", member 0, is last.
  static void JoinRace() {
    UnicornSystem& race = *UnicornSystem::GetInstance();
    // The season has to be applied before Join, since there is no race to enter until the reply is
    // read.
    race.ApplySeasonReply(kRaceSeason, false);
    race.Join();
    ASSERT_TRUE(race.IsUnicornOpen());
    // Taken by reference, so the scores below are written into the model that the window reads.
    // Five members get 0, 1, 2, 3 and 4, which puts member 4 in first place and member 0 in fifth.
    auto& members = race.GetData()._memberVec;
    for (size_t i = 0; i < members.size(); ++i) members[i].score = static_cast<int32_t>(i);
  }
  // The five racers' blue rows on the board.
  static int RaceRows(const engine::Bitmap& picture) {
    // The box runs from (90, 540) to (630, 805), 540 by 265 pixels or about 143,000, so the limit
    // of 30,000 used by both race pictures asks for roughly a fifth of it in blue.
    return MatchingPixels(picture, 90, 540, 630, 805, [](engine::Color c) { return c.b > 0.8f && c.r < 0.6f; });
  }
  static bool Green(engine::Color c) { return c.g > 0.55f && c.r < 0.6f && c.b < 0.4f; }
  // Green needs a green channel above 0.55 and Navy one below 0.25, so no pixel can count as both
  // fill and empty track.
  static bool Navy(engine::Color c) { return c.r < 0.25f && c.g < 0.25f && c.b > 0.2f && c.b < 0.6f; }

  // Built with the fixture object, before SetUp loads the models, and destroyed after TearDown has
  // reset them, so it must bear their absence at both ends.
  qb::StandbyEvents standby;
};

using StandbyEventsWindowTest = sdltest::InWindow<StandbyEventsTest>;

}  // namespace

TEST_F(StandbyEventsTest, TheRaceBoardShowsTheJoinedRaceSortedAndSaved) {
  JoinRace();
  // A reference to the model's own list. Opening the window sorts this same list, which is why the
  // leader is back() before OpenLevel and front() after it.
  auto& members = UnicornSystem::GetInstance()->GetData()._memberVec;
  ASSERT_EQ(members.size(), 5u);
  // A copy of the name, because the sort moves other racers into the last element.
  std::string leader = members.back().name;
  UIFormStandby* window = OpenLevel(20);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(Shown(window->fastrace_board));
  EXPECT_FALSE(Shown(window->Space_drill_board));
  EXPECT_TRUE(window->text_countdown->timerIsRunning());
  // Finds the slot "player_01" to "player_05" and returns its row only if exactly one row stands
  // in it. An empty slot, or one filled twice, gives null and fails the assertions below.
  auto row = [&](int place) -> qb::Player_list* {
    engine::Transform* at = qb::FindDescendant(window->transform(), "player_0" + std::to_string(place));
    return at && at->childCount() == 1 ? at->GetChild(0)->gameObject()->GetComponent<qb::Player_list>() : nullptr;
  };
  qb::Player_list* last = row(5);
  ASSERT_NE(last, nullptr);
  EXPECT_TRUE(Shown(last->own.board)) << "the player, with the lowest score, in fifth place";
  // Member 0 has score 0 and the season's complete_level is 10, hence "0/10"; the leader's score
  // of 4 gives "4/10" in the same way.
  EXPECT_EQ(last->own.level->text(), "0/10") << "the season's goal";
  ASSERT_NE(row(1), nullptr);
  EXPECT_EQ(row(1)->other.level->text(), "4/10");
  EXPECT_EQ(row(1)->other.name->text(), leader);
  EXPECT_EQ(members.front().name, leader) << "the race sorted its racers";
  EXPECT_EQ(members.front().ranking, 1) << "and renumbered their places";
  // A record that was never written reads as an empty text, in which the search finds nothing, so
  // a missing save fails here as well.
  EXPECT_NE(qb::UserManager::GetInstance()->user.fastRaceJsonStr.value_or("").find("\"ranking\":5"), std::string::npos)
      << "and saved them in the record";
  auto picture = Picture("UIFormStandby_race_events");
  ASSERT_TRUE(picture);
  EXPECT_GT(RaceRows(*picture), 30000);
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(StandbyEventsTest, TheDrillingBoardShowsTheFuelAndTheSeasonsCountdown) {
  DrillSystem& drill = *DrillSystem::GetInstance();
  drill.ApplySeasonReply(kDrillSeason, false);
  ASSERT_TRUE(drill.IsOpen());
  // Set before the window opens, as the slider is expected to show 12 of 30, or 0.4, without a
  // later update.
  drill.SetFuelCount(12);
  UIFormStandby* window = OpenLevel(20);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(Shown(window->Space_drill_board)) << "the drilling event comes before the race";
  EXPECT_FALSE(Shown(window->fastrace_board));
  EXPECT_NEAR(window->drill_slider->value(), 12.0f / 30, 1e-5f);
  // The window has already run 30 frames since it opened, so its timer and the model's countdown
  // may differ a little; two seconds of slack cover that.
  EXPECT_NEAR(window->drill_countdown->timeRemaining(), static_cast<float>(drill.GetCountDown()), 2.0f);
  auto picture = Picture("UIFormStandby_drill_events");
  ASSERT_TRUE(picture);
  // 12 of 30: the fill covers the slider's first two fifths, the dark track the rest.
  EXPECT_GT(MatchingPixels(*picture, 165, 650, 300, 670, Green), 1500) << "the fuel's fill";
  // The two boxes stop at x 300 and start again at x 340, which keeps the edge of the fill out of
  // both counts. This one is 210 by 20, or 4,200 pixels, of which more than 2,000 must be navy.
  EXPECT_LT(MatchingPixels(*picture, 340, 650, 550, 670, Green), 100);
  EXPECT_GT(MatchingPixels(*picture, 340, 650, 550, 670, Navy), 2000) << "the empty track";
  // The first window is closed and given a frame to go, so that the next one is built afresh with
  // the new fuel count.
  window->Close(true);
  Frames(1);

  // 45 is above the tank's 30, so the window must switch to its separate full board rather than
  // show a slider beyond its end.
  drill.SetFuelCount(45);
  window = OpenLevel(20);
  EXPECT_TRUE(Shown(window->Space_drill_board_full)) << "the tank holds 30";
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(StandbyEventsTest, WithoutTheEventsModelsNeitherBoardShows) {
  // SetUp has already loaded both models, so they must be dropped again before the adapter and the
  // window are asked.
  ResetModels();  // the models, and with them their seams, are gone
  EXPECT_FALSE(standby.IsDrillOpen());
  EXPECT_FALSE(standby.IsUnicornOpen());
  EXPECT_TRUE(standby.GetUniMemberVec(true, true).empty());
  EXPECT_EQ(standby.MaxFuelCount(), 0);
  UIFormStandby* window = OpenLevel(20);
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(Shown(window->fastrace_board));
  EXPECT_FALSE(Shown(window->Space_drill_board));
  // With neither event open, the window falls back to this board instead of leaving the place
  // empty.
  EXPECT_TRUE(Shown(window->savelogin_board));
}

TEST_F(StandbyEventsWindowTest, TheWindowDrawsTheRaceBoard) {
  JoinRace();
  ASSERT_NE(OpenLevel(20), nullptr);
  auto picture = platform->RenderAndRead();
  ASSERT_TRUE(picture);
  // The folder must exist before the picture is saved, and this test may be the first to write
  // there.
  std::filesystem::create_directories("screenshots");
  EXPECT_TRUE(platform->SaveScreenshot("screenshots/UIFormStandby_race_events_window.png"));
  EXPECT_GT(RaceRows(*picture), 30000);
}
