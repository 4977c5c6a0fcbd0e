// The level-start window as the main menu opens it, from the shipped layout and level packs:
// the look by difficulty, the filled texts, the stars won, the sign-in board, the drilling and
// race boards by the live events, the play button on line and off line; with its pictures.
#include "screens/levelstart/UIFormStandby.h"

#include "ShellWindowFixture.h"
#include "board/pack/LevelManager.h"
#include "corelib/actions/GameActionManager.h"
#include "services/remote/RemoteConfig.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/sdk/DesktopSdk.h"
#include "engine/sdk/SdkBridge.h"
#include "corelib/widgets/UI_EventExtend.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "screens/hud/ScreenObjects.h"
#include "screens/levelstart/IStandbyEvents.h"
#include "screens/levelstart/Player_list.h"
#include "screens/shell/Timer.h"
#include "services/data/GameData.h"
#include "services/refresh/UI_Base_EventName.h"
#include "services/sdk/VantSdk.h"
#include "support/ReferencePicture.h"

namespace {

using qb::LevelType;
using qb::UIFormStandby;
using Racer = qb::IStandbyEvents::Racer;

// Tests set the public fields before they open a window and read the counters afterwards. Both
// events start closed, so a test that sets nothing gets neither the drilling nor the race board.
class FakeStandbyEvents : public qb::IStandbyEvents {
 public:
  bool IsDrillOpen() override { return drillOpen; }
  int32_t GetFuelCount() const override { return fuel; }
  // The limit that splits the two drilling boards: 29 fuel is still filling and 30 is full.
  int32_t MaxFuelCount() const override { return 30; }
  int64_t GetDrillCountDown() override { return drillSeconds; }
  void OpenDrillWindow() override { ++drillWindows; }
  bool IsUnicornOpen() override { return raceOpen; }
  int64_t GetUnicornTimeLong() override { return raceSeconds; }
  // Sorting works on the fake's own list, so a later call without `sort` hands out the ranked
  // order too. Ranks count from 1, and equal scores keep their order because the sort is stable.
  // Scores 2, 5, 9 become 9, 5, 2 with ranks 1, 2, 3.
  std::vector<Racer> GetUniMemberVec(bool sort, bool save) override {
    if (sort) {
      std::stable_sort(racers.begin(), racers.end(), [](const Racer& a, const Racer& b) { return a.score > b.score; });
      for (size_t i = 0; i < racers.size(); ++i) racers[i].ranking = static_cast<int32_t>(i + 1);
    }
    // The flag adds 0 or 1, so this counts the calls that asked for a save.
    saved += save;
    return racers;
  }
  // The goal is the second number in a row's level text, as in "9/10".
  int32_t GoalLevel() const override { return 10; }

  bool drillOpen = false, raceOpen = false;
  int32_t fuel = 0;
  int64_t drillSeconds = 3600, raceSeconds = 7200;
  int drillWindows = 0, saved = 0;
  std::vector<Racer> racers;
};

class UIFormStandbyTest : public e2etest::ShellWindowTest {
 protected:
  // The fake events, the level pack and the remote settings must be in place before a window
  // opens. The listener is registered here too, because opening already sends a message that the
  // tests expect to find in `playButton`.
  void SetUp() override {
    ShellWindowTest::SetUp();
    qb::IStandbyEvents::Install(&events);
    ASSERT_NE(qb::LevelManager::GetInstance().Load(LevelType::eNormal), nullptr);
    qb::GameActionManager::InitWhenEngineStart();  // the windows' entry and exit actions
    qb::RemoteConfig::GetInstance()->Load();
    manager = qb::UI_Manager::GetInstance();
    manager->RegisterRefreshEvent(
        recorder = engine::GameObject::Create("recorder"), [this](const std::string& p) { playButton.push_back(p); },
        qb::UI_Base_EventName::RefreshMainMenuPlayBtn);
  }
  void TearDown() override {
    // The fake is a member of this fixture, so the global pointer to it has to go before the
    // fixture is destroyed.
    qb::IStandbyEvents::Install(nullptr);
    qb::VantSdk::Reset();
    qb::RemoteConfig::ResetForTests();
    qb::LevelManager::ResetInstance();
    // This is a static that outlives the test. Several tests read a value of 1 as "no level was
    // started", so a level left over from another test would break them.
    qb::GameData::currentLevelId = 1;
    ShellWindowTest::TearDown();
  }
  // A failed opening is reported with EXPECT because gtest's ASSERT can't be used in a function
  // that returns a value; the caller gets null. The three frames let the window settle before its
  // widgets are read.
  UIFormStandby* OpenLevel(int level) {
    UIFormStandby* window = qb::UI_ManagerEx::PopUpForm<UIFormStandby>(manager);
    EXPECT_NE(window, nullptr);
    if (window) window->InitWith(level, LevelType::eNormal);
    Frames(3);
    return window;
  }
  // The first normal level of a difficulty.
  static int LevelOf(int difficulty) {
    // Ids 1 to 399 are searched in order. Without a match the result is 0, which is no valid
    // level, and the caller rejects it with its own assertion.
    for (int id = 1; id < 400; ++id)
      if (qb::LevelManager::GetInstance().GetLevelDifficulty(id, LevelType::eNormal) == difficulty) return id;
    return 0;
  }
  // An empty handle counts as hidden. The object's own switch is what is read, so a hidden parent
  // would not change the answer.
  static bool Shown(const engine::Handle<engine::GameObject>& o) { return o && o->activeSelf(); }
  // Call this before OpenLevel, so that the window finds the network down when it is filled.
  // TearDown resets VantSdk again.
  void GoOffline() {
    engine::SdkBridge::Install(std::make_unique<engine::DesktopSdk>());
    qb::VantSdk::Instance().Init();
    engine::Settings::Set("sdk.networkConnected", false);
    qb::UserManager::GetInstance()->user.topLevelId = 40;
  }

  FakeStandbyEvents events;
  qb::UI_Manager* manager = nullptr;
  engine::GameObject* recorder = nullptr;
  std::vector<std::string> playButton;
};

}  // namespace

TEST_F(UIFormStandbyTest, TheDifficultyPicksTheTitleTheTitlesStyleAndTheBoard) {
  const std::array<const char*, 3> boards{"ui_board_normal", "ui_board_hard", "ui_board_exhard"};
  const std::array<const char*, 3> styles{"title_normal", "title_hard", "title_exhard"};
  for (int diff = 0; diff < 3; ++diff) {
    int level = LevelOf(diff);
    ASSERT_GT(level, 0) << "a level of difficulty " << diff;
    UIFormStandby* window = OpenLevel(level);
    ASSERT_NE(window, nullptr);
    // The title whose index equals the difficulty must be on and the other two off, so a title
    // left on from the layout fails as well.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Shown(window->img_title[static_cast<size_t>(i)]), i == diff) << diff;
    EXPECT_EQ(window->ui_board_normal->sprite()->name(), boards[static_cast<size_t>(diff)]);
    EXPECT_EQ(window->level_title->style(), *engine::TextStyle::Find(styles[static_cast<size_t>(diff)]));
    EXPECT_EQ(window->level_title->text(), "Level " + std::to_string(level));
    auto meta = qb::LevelManager::GetInstance().GetLevelMeta(level, LevelType::eNormal);
    EXPECT_EQ(window->step_desc->text(), std::to_string(meta->remainingbubble) + " shots");
    if (diff > 0) {
      Frames(30);  // past the entry's pop-in
      Picture("UIFormStandby_difficulty" + std::to_string(diff));
    }
    // The window is closed and given a frame to go, so the next difficulty starts from a newly
    // opened one.
    window->Close(true);
    Frames(1);
  }
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(UIFormStandbyTest, TheStarsWonShowAndTheRestAreGrey) {
  struct Case {
    int stars;
    std::array<bool, 3> gold;
  };
  // Going from two stars to none and then to three also shows that a new opening takes nothing
  // over from the last one.
  for (const Case& c : {Case{2, {true, true, false}}, Case{0, {false, false, false}}, Case{3, {true, true, true}}}) {
    qb::UserManager::GetInstance()->user.stars[5] = c.stars;
    UIFormStandby* window = OpenLevel(5);
    for (size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(Shown(window->star[i]), c.gold[i]) << c.stars;
      // Each slot shows exactly one of its two pictures: with 2 stars, slots 0 and 1 are gold and
      // slot 2 is grey.
      EXPECT_EQ(Shown(window->star_grey[i]), !c.gold[i]) << c.stars;
    }
    window->Close(true);
    Frames(1);
  }
}

TEST_F(UIFormStandbyTest, OpenAndCloseTellTheMainMenusPlayButtonAndPlayStartsTheLevel) {
  UIFormStandby* window = OpenLevel(7);
  EXPECT_EQ(playButton, (std::vector<std::string>{"open"}));
  EXPECT_TRUE(Shown(window->savelogin_board)) << "signed out";
  // The sign-in message alone must hide the board, while the window stays open and is not filled
  // again.
  manager->InvokeRefreshEvent("", qb::UI_Base_EventName::RefreshFBLoginSucces);
  EXPECT_FALSE(Shown(window->savelogin_board));
  Frames(30);
  auto image = Picture("UIFormStandby");
  ASSERT_TRUE(image);
  auto green = [](engine::Color c) { return c.g > 0.55f && c.r < 0.6f && c.b < 0.35f; };
  auto cream = [](engine::Color c) { return c.r > 0.85f && c.g > 0.8f && c.b > 0.6f; };  // the board's face
  // The area is 280 by 80, about 22400 pixels, so 10000 asks for a little under half and leaves
  // room for the label. The board's area holds about 72800, of which 20000 is over a quarter.
  int button = testsupport::MatchingPixels(*image, 220, 950, 500, 1030, green);
  int board = testsupport::MatchingPixels(*image, 100, 560, 620, 700, cream);
  EXPECT_GT(button, 10000) << "the play button";
  EXPECT_GT(board, 20000) << "the board";
  // Invoking the event directly goes past the button's UI_EventExtend, which the next test uses to
  // close the window. Here just the message to the main menu is checked, and the same window then
  // takes the play click.
  window->btn_close->onClick().Invoke();
  EXPECT_EQ(playButton, (std::vector<std::string>{"open", "close"}));
  window->btn_play->onClick().Invoke();
  // The level is chosen at the click itself, before the exit has run; the window needs the frames
  // that follow to disappear.
  EXPECT_EQ(qb::GameData::currentLevelId, 7);
  Frames(60);
  EXPECT_FALSE(IsOpen("UIFormStandby")) << "the window plays its exit and closes";
}

TEST_F(UIFormStandbyTest, TheCloseButtonsClickClosesTheWindow) {
  UIFormStandby* window = OpenLevel(7);
  // The entry gets a full second's worth of frames to finish before the click arrives.
  Frames(60);
  auto* extend = window->btn_close->GetComponent<qb::UI_EventExtend>();
  ASSERT_NE(extend, nullptr) << "the layout gives the close button its behaviour";
  engine::PointerEventData click;
  // This takes the path of a real tap through the pointer handler, unlike a bare onClick call.
  extend->OnPointerClick(click);
  Frames(60);
  EXPECT_FALSE(IsOpen("UIFormStandby"));
  EXPECT_EQ(qb::GameData::currentLevelId, 1) << "closing starts no level";
}

TEST_F(UIFormStandbyTest, OfflineNoEventBoardShowsAndPlayOpensTheNoNetworkTip) {
  GoOffline();
  // The race is open and has a racer, so the missing network is what keeps its board hidden.
  events.raceOpen = true;
  events.racers = {{"You", 3, 0}};
  UIFormStandby* window = OpenLevel(35);
  EXPECT_FALSE(Shown(window->fastrace_board));
  window->btn_play->onClick().Invoke();
  Frames(3);
  EXPECT_TRUE(IsOpen("UIFormTips"));
  EXPECT_TRUE(IsOpen("UIFormStandby")) << "the window stays";
  EXPECT_EQ(qb::GameData::currentLevelId, 1);
}

TEST_F(UIFormStandbyTest, TheDrillingBoardByFuel) {
  events.drillOpen = true;
  events.fuel = 29;
  UIFormStandby* window = OpenLevel(12);
  EXPECT_TRUE(Shown(window->Space_drill_board));
  EXPECT_FALSE(Shown(window->Space_drill_board_full));
  EXPECT_FALSE(Shown(window->savelogin_board));
  EXPECT_NEAR(window->drill_slider->value(), 29.0f / 30, 1e-5f);
  EXPECT_TRUE(window->drill_countdown->timerIsRunning());
  Frames(30);
  Picture("UIFormStandby_drill");
  // Shortening the hour's countdown to a hundredth of a second lets it run out within the next
  // three frames.
  window->drill_countdown->SetTimeRemaining(0.01f);
  Frames(3);
  EXPECT_FALSE(Shown(window->Space_drill_board)) << "the countdown's end hides the board";
  window->Close(true);
  Frames(1);

  // The fuel changes while no window is open, and the second opening has to pick the other board.
  events.fuel = 30;
  window = OpenLevel(12);
  EXPECT_TRUE(Shown(window->Space_drill_board_full));
  EXPECT_FALSE(Shown(window->Space_drill_board));
  // The messages of the two openings and the close between them are dropped, so the list below
  // holds what the drill button sent.
  playButton.clear();
  window->btn_digit->onClick().Invoke();
  EXPECT_EQ(events.drillWindows, 1);
  // The main menu is told "close" although this window stays open underneath, as the last check
  // shows.
  EXPECT_EQ(playButton, (std::vector<std::string>{"close"}));
  EXPECT_TRUE(IsOpen("UIFormStandby"));
}

TEST_F(UIFormStandbyTest, TheRaceBoardSortsTheRacersAndPlacesEachRowByRank) {
  events.raceOpen = true;
  // The scores are out of order on purpose. Sorted they give Bob 9, You 5, Dee 4, Ann 2, Cid 1,
  // which the rows below are checked against.
  events.racers = {{"Ann", 2, 0}, {"You", 5, 0}, {"Bob", 9, 0}, {"Cid", 1, 0}, {"Dee", 4, 0}};
  UIFormStandby* window = OpenLevel(20);
  EXPECT_TRUE(Shown(window->fastrace_board));
  EXPECT_FALSE(Shown(window->savelogin_board));
  EXPECT_EQ(events.saved, 1) << "sorted and saved once";
  // A place with no row gives null, and so does one with two, so a row added twice fails the test
  // as well.
  auto row = [&](int place) {
    engine::Transform* at = qb::FindDescendant(window->transform(), "player_0" + std::to_string(place));
    return at && at->childCount() == 1 ? at->GetChild(0)->gameObject()->GetComponent<qb::Player_list>() : nullptr;
  };
  qb::Player_list* first = row(1);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->other.name->text(), "Bob");
  EXPECT_EQ(first->other.level->text(), "9/10");
  EXPECT_TRUE(Shown(first->other.rank[0]));
  qb::Player_list* second = row(2);
  ASSERT_NE(second, nullptr);
  // The player's row uses its own set of widgets, and the set for other racers must be off in it.
  EXPECT_TRUE(Shown(second->own.board)) << "the player's own row";
  EXPECT_FALSE(Shown(second->other.board));
  EXPECT_EQ(second->own.name->text(), "You");
  qb::Player_list* fourth = row(4);
  ASSERT_NE(fourth, nullptr);
  // Fourth place has no medal: it shows the shared badge with its rank as text, and the three
  // medals stay off.
  EXPECT_TRUE(Shown(fourth->other.rank0405));
  EXPECT_EQ(fourth->other.text0405->text(), "4");
  for (const auto& medal : fourth->other.rank) EXPECT_FALSE(Shown(medal));
  Frames(30);
  Picture("UIFormStandby_race");
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(UIFormStandbyTest, AShortOrEndedRaceNeverReadsPastItsRacers) {
  events.raceOpen = true;
  // Ann's 3 puts her first and the player second, so places 1 and 2 are filled and place 3 must
  // stay empty.
  events.racers = {{"You", 1, 0}, {"Ann", 3, 0}};
  UIFormStandby* window = OpenLevel(20);
  EXPECT_TRUE(Shown(window->fastrace_board));
  EXPECT_NE(qb::FindDescendant(window->transform(), "player_02")->childCount(), 0);
  EXPECT_EQ(qb::FindDescendant(window->transform(), "player_03")->childCount(), 0);
  window->Close(true);
  Frames(1);

  // The race still counts as open but has no racers. Its board must then stay hidden without
  // taking the sign-in board away, which a race with racers does.
  events.racers.clear();
  window = OpenLevel(20);
  EXPECT_FALSE(Shown(window->fastrace_board));
  EXPECT_TRUE(Shown(window->savelogin_board)) << "the sign-in board keeps its state";
}
