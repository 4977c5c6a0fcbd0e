// The race's windows over their shipped layouts: what opening the race window does to the model,
// the rows' places, moves and flights, the finish marks' timing, the player's finish chain
// (paid once, at the finish), the opening pop-up and the side icon's place; headless pictures are
// written to screenshots/race_*.png.
#include "events/race/UIFormFastRace.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "EventWindowFixture.h"
#include "board/pack/LevelManager.h"
#include "corelib/sound/SoundManagerEx.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Prefab.h"
#include "engine/render/GreyBitmaps.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/anim/AnimationState.h"
#include "events/leaderboard/UIFormRankingHelp.h"
#include "events/race/FastRaceIcon.h"
#include "events/race/UIFormFastRaceHelp.h"
#include "events/race/UIFormFastRaceOpen.h"
#include "events/race/UIFormFastraceEnd.h"
#include "events/race/UnicornSystem.h"
#include "events/race/UserItem.h"
#include "scene/AssetManager.h"
#include "screens/reward/UIFormItemGet.h"
#include "screens/shell/Timer.h"
#include "services/remote/RemoteConfig.h"
#include "services/tables/RunDataManager.h"

namespace {

using qb::UIFormFastRace;
using qb::UnicornMember;
using qb::UnicornSystem;
using qb::UserItem;

// The season's level goal doubles as the racers' finishing score: the tests give a member kGoal
// points to make it a finisher, and the texts with "10 levels" rest on the same number.
constexpr int kGoal = 10;

// Builds a season reply with one season and three coin rewards: 500, 300 and 100. With five
// racers, fourth and fifth place therefore win nothing, which the finish test relies on. Another
// goal changes only complete_level.
std::string Season(int goal = kGoal) {
  return R"({"status":1,"msg":"ok","data":[{"id":7,"start_level":10,"popup_interval":5,"complete_level":)" +
         std::to_string(goal) +
         R"(,"start_time":0,"end_time":0,"rewards":[[{"goods_type":0,"goods_id":0,"goods_num":500}],[{"goods_type":0,"goods_num":300}],[{"goods_type":0,"goods_num":100}]],"saeDate":"2024-03-01-2024-03-31","ttl":90061}]})";
}

class UIFormFastRaceTest : public e2etest::EventWindowTest {
 protected:
  // The top level is set to 20 before the reply is applied, above the season's start_level of 10.
  // A failed assertion here is fatal, so the test body does not run against a closed race.
  void SetUp() override {
    EventWindowTest::SetUp();
    qb::RunDataManager::GetInstance()->Load();
    qb::UserManager::GetInstance()->SetTopLevelId(20);
    qb::SoundManagerEx::ResetForTests();
    Race().Load();
    Race().SetNames({"Ann", "Bob", "Cy", "Dee", "Eve"});
    Race().ApplySeasonReply(Season(), false);
    ASSERT_TRUE(Race().IsUnicornOpen());
  }
  void TearDown() override {
    UnicornSystem::ResetForTests();
    qb::RemoteConfig::ResetForTests();
    qb::AssetManager::ResetForTests();
    EventWindowTest::TearDown();
  }
  static UnicornSystem& Race() { return *UnicornSystem::GetInstance(); }
  // Hands out the live vector by reference, so a test that writes a score or a time changes the
  // race itself. Positions can change once a window has been opened, so later lookups go by name.
  static std::vector<UnicornMember>& Members() { return Race().GetData()._memberVec; }
  // Turns seconds into frames at 60 a second, cutting off the fraction and adding one frame. 0.4 s
  // gives 24 + 1 = 25 frames, so a wait ends just past its time and not just short of it.
  void Seconds(float s) { Frames(static_cast<int>(s * 60) + 1); }
  // A race opened once before, its racers now at these scores and last places; nobody ticks.
  void Prepared(const std::vector<std::pair<int, int>>& scoreAndPlace) {
    // Joining comes first because it provides the members that the loop fills. The argument needs
    // one pair for each member, in member order with the player at index 0, since the loop indexes
    // it without checking its length.
    Race().Join();
    Race().SetUniOpenTime(2);
    for (size_t i = 0; i < Members().size(); ++i) {
      Members()[i].score = scoreAndPlace[i].first;
      Members()[i].ranking = scoreAndPlace[i].second;
      Members()[i].lastTime = UnicornSystem::Current();
    }
  }
  UIFormFastRace* OpenRace() { return Open<UIFormFastRace>(); }
  int Coins() const { return qb::UserManager::GetInstance()->GetItemCount(qb::ItemType::Golds); }
  // Compares one picture pixel with one texel of an atlas sprite. The fractions u and v run over
  // the sprite's own rectangle: 0.5 and 0.25 on a 100 by 40 sprite read the texel 50, 10 from its
  // corner. The 0.15 tolerance leaves room for filtering and blending. A missing sprite ends only
  // this helper, not the calling test.
  static void ExpectTexel(const engine::Bitmap& image, int x, int y, const char* sprite, float u, float v, const char* what) {
    auto s = engine::SpriteAtlas::Find("Art/race", sprite);
    ASSERT_TRUE(s) << sprite;
    engine::Color expected = s->texture()->GetPixel(s->rect().x + static_cast<int>(u * s->rect().width),
                                                    s->rect().y + static_cast<int>(v * s->rect().height));
    EXPECT_LT(Distance(image.GetPixel(x, y), expected), 0.15f) << what << " at " << x << ", " << y;
  }
  // The side icon in a column of the menu's canvas, given its data.
  qb::FastRaceIcon* MakeIcon() {
    // Builds a fresh canvas and column at each call, so a test that loops must destroy its icon
    // before making the next. The result is null when the prefab has no FastRaceIcon, which is why
    // callers assert it first.
    auto* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    auto* column = engine::GameObject::Create("column");
    column->AddComponent<engine::RectTransform>()->SetAnchorsAndSize({0, 0.5f}, {0, 0.5f}, {130, 160}, {70, 0});
    column->transform()->SetParent(canvas->transform(), false);
    auto* icon = engine::Prefab::Load("Prefabs/MainMenu/icon_fastrace")->Instantiate(column->transform())->GetComponent<qb::FastRaceIcon>();
    if (icon) icon->SetData([] {});
    return icon;
  }
  // The row showing the racer of that name.
  static UserItem* RowOf(UIFormFastRace* window, const std::string& name) {
    // Relies on TeamData and Rows being parallel: the index of the name in one is the index of its
    // row in the other. The first match wins, and an unknown name gives null.
    for (size_t i = 0; i < window->TeamData().size(); ++i)
      if (window->TeamData()[i].name == name) return window->Rows()[i].Get();
    return nullptr;
  }
};

}  // namespace

// The full flight is the lane less one and a half planes: 470 - 1.5 * 120 = 290. Progress scales
// that, so 0.5 gives 145.
TEST_F(UIFormFastRaceTest, AFlightCoversItsShareOfTheLaneLessOneAndAHalfPlanesAndNothingForABadProgress) {
  struct Case {
    float progress, expected;
  };
  // NaN needs its own case because every ordered comparison with it is false: a guard that only
  // asks for "below 0 or above 1" would let it through into a position.
  for (const Case& c : {Case{0, 0}, Case{0.5f, 145}, Case{1, 290}, Case{-0.1f, 0}, Case{1.5f, 0}, Case{NAN, 0}})
    EXPECT_FLOAT_EQ(UserItem::Distance(c.progress, 470, 120), c.expected) << c.progress;
}

// Prepared is left out on purpose here, so the window itself has to join the race and raise the
// open count from 0 to 1.
TEST_F(UIFormFastRaceTest, TheFirstOpeningJoinsShowsFiveRowsAtTheStartAndMovesNobody) {
  UIFormFastRace* window = OpenRace();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(Race().GetOpenTimes(), 1);
  ASSERT_EQ(window->Rows().size(), 5u);
  EXPECT_FALSE(window->IsSwap());
  UserItem* self = RowOf(window, "You");
  ASSERT_NE(self, nullptr);
  // A row carries separate labels for the player and for the others, and exactly one of the two
  // names may show.
  EXPECT_TRUE(self->own_name_01->gameObject()->activeSelf());
  EXPECT_FALSE(self->other_name_01->gameObject()->activeSelf());
  EXPECT_EQ(self->own_level_01->text(), "10 levels left");
  EXPECT_EQ(window->text_title_des->text(), "Be the first to pass 10 levels!");
  // Looking after three seconds, not at once, also notices a plane that would set off late.
  Seconds(3);
  for (const auto& row : window->Rows()) EXPECT_FLOAT_EQ(row->plane_01->transform()->localPosition().x, 0);
  // The message is streamed only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(UIFormFastRaceTest, ABotThatPassedAnotherSlidesToItsNewPlaceAfterHalfASecondWithTheSwapSound) {
  // Member 3 (third place before) has passed members 1 and 2.
  Prepared({{2, 1}, {3, 2}, {3, 3}, {6, 4}, {0, 5}});
  // Member 3 has 6 points, more than anyone else, but still holds old place 4. It therefore starts
  // three steps down, at -3 * 120 = -360, and ends at 0. The player, with 2 points, drops from
  // first to fourth in the same swap.
  UIFormFastRace* window = OpenRace();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->IsSwap());
  UserItem* passer = window->Rows()[3].Get();
  float start = passer->transform()->localPosition().y;
  float step = 120;
  EXPECT_FLOAT_EQ(start, -3 * step) << "it starts at its old place";
  // The two waits straddle the half second: 25 frames have run at the first check and 35 at the
  // second, with the slide due to begin at frame 30. Longer waits would no longer pin the start.
  Seconds(0.4f);
  EXPECT_FLOAT_EQ(passer->transform()->localPosition().y, start);
  EXPECT_FALSE(qb::SoundManagerEx::PlayedLately("sounds/tc_change"));
  Seconds(0.15f);
  EXPECT_TRUE(qb::SoundManagerEx::PlayedLately("sounds/tc_change"));
  Seconds(1.15f);
  EXPECT_FLOAT_EQ(passer->transform()->localPosition().y, 0) << "first place now";
  Seconds(1.5f);
  // Six of ten levels is a progress of 0.6. For the lane of 470 and the plane of 120 used in the
  // distance test that would be 174, so a bound of 100 shows a flight well under way without
  // fixing its end.
  EXPECT_GT(passer->plane_01->transform()->localPosition().x, 100) << "flown to 60 %";
  auto image = Picture("race_mid");
  ASSERT_TRUE(image);
  ExpectTexel(*image, 450, 914, "lane", 0.5f, 0.25f, "the last lane");
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(UIFormFastRaceTest, ABotsFinishMarkShowsLaterWithItsSoundAndAtOnceSilentlyAtTheNextOpening) {
  struct Case {
    bool rowsMove;
    float delay;
  };
  // A mark has to wait longer when rows are still changing places, so each case takes its delay
  // from the window's own constant. The checks fall 0.2 s before that moment and about 0.05 s
  // after it.
  for (const Case& c : {Case{false, UIFormFastRace::kMarkDelay}, Case{true, UIFormFastRace::kMarkDelayAfterSwap}}) {
    SCOPED_TRACE(c.rowsMove);
    // Member 1 reached the goal; with rowsMove member 0, filled before it, has passed another.
    if (c.rowsMove)
      Prepared({{5, 3}, {kGoal, 1}, {4, 2}, {3, 4}, {0, 5}});
    else
      Prepared({{0, 5}, {kGoal, 1}, {5, 2}, {4, 3}, {3, 4}});
    // The name is copied before the window opens, because it is what finds the racer and its row
    // again later, when the index may no longer fit.
    std::string name = Members()[1].name;
    // Forgetting earlier sounds makes PlayedLately speak for this opening alone; otherwise the
    // previous case's mark sound could answer for it.
    qb::SoundManagerEx::ResetForTests();
    UIFormFastRace* window = OpenRace();
    ASSERT_NE(window, nullptr);
    UserItem* finisher = window->Rows()[1].Get();
    Seconds(c.delay - 0.2f);
    EXPECT_FALSE(finisher->img_shadow_01->activeSelf());
    Seconds(0.25f);
    EXPECT_TRUE(finisher->img_shadow_01->activeSelf());
    EXPECT_TRUE(qb::SoundManagerEx::PlayedLately("sounds/tc_xunzhang"));
    window->Close(true);
    Frames(2);
    auto finished = std::find_if(Members().begin(), Members().end(), [&](const UnicornMember& m) { return m.name == name; });
    ASSERT_NE(finished, Members().end());
    EXPECT_TRUE(finished->isFinish);
    // The next opening: the plane is gone and the mark is there at once, without its sound.
    Race().SetUniOpenTime(2);
    // Fresh times keep the bots from gaining levels for the time that the first opening took, so
    // the second opening shows the same scores.
    for (UnicornMember& m : Members()) m.lastTime = UnicornSystem::Current();
    qb::SoundManagerEx::ResetForTests();
    window = OpenRace();
    ASSERT_NE(window, nullptr);
    finisher = RowOf(window, name);
    ASSERT_NE(finisher, nullptr);
    EXPECT_FALSE(finisher->plane_01->gameObject()->activeSelf());
    EXPECT_TRUE(finisher->img_shadow_01->activeSelf());
    EXPECT_FALSE(qb::SoundManagerEx::PlayedLately("sounds/tc_xunzhang"));
    window->Close(true);
    Frames(2);
  }
}

TEST_F(UIFormFastRaceTest, ThePlayersFinishPaysThePlaceAtOnceMovesToTheNextRaceAndChainsResultRewardAndOpening) {
  struct Case {
    int botsAhead;  // bots that finished before the player
    bool won;
    int paid;
  };
  // The place is the bots ahead plus one. No bots ahead means first place and 500 coins; three
  // mean fourth place, which has no entry among the three rewards and pays 0.
  for (const Case& c : {Case{0, true, 500}, Case{3, false, 0}}) {
    SCOPED_TRACE(c.botsAhead);
    std::vector<std::pair<int, int>> race{{kGoal, 5}, {5, 1}, {5, 2}, {5, 3}, {5, 4}};
    Prepared(race);
    // Finishers are level on points, so the end time decides between them. Bots that finished at 1
    // rank before the player at 100, while the bots left at 5 points rank behind whatever their
    // time.
    Members()[0].endTime = 100;  // the player's finish, after the bots' below
    for (int b = 1; b <= c.botsAhead; ++b) {
      Members()[static_cast<size_t>(b)].score = kGoal;
      Members()[static_cast<size_t>(b)].endTime = 1;
      Members()[static_cast<size_t>(b)].isFinish = true;
    }
    // These have to be read before the window opens: the opening itself saves the finish, pays the
    // coins and moves on to the next race, after which the old target is gone.
    int target = Race().GetTargetLevel();
    int played = Race().GetPlayTimes();
    int coins = Coins();
    UIFormFastRace* window = OpenRace();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->SelfPlace(), c.botsAhead + 1);
    EXPECT_EQ(Coins(), coins + c.paid) << "paid when the finish is saved";
    // The old target becomes the next race's start level, so the races follow on without a gap,
    // and the open count goes back to 0 for the new one.
    EXPECT_EQ(Race().GetStartLevel(), target);
    EXPECT_EQ(Race().GetPlayTimes(), played + 1);
    EXPECT_EQ(Race().GetOpenTimes(), 0);
    // The close button is locked while the result, the reward and the next opening are still to
    // come, so a tap cannot cut the chain short.
    EXPECT_FALSE(window->btn_close->interactable());
    // The result window has to appear between about 2.7 and 3 seconds after the opening.
    Seconds(2.7f);
    EXPECT_FALSE(IsOpen("UIFormFastraceEnd"));
    Seconds(0.3f);
    auto* result = qb::UI_Manager::GetInstance()->GetWindow<qb::UIFormFastraceEnd>();
    ASSERT_NE(result, nullptr);
    Frames(2);
    EXPECT_EQ(result->win->activeSelf(), c.won);
    EXPECT_EQ(result->lose->activeSelf(), !c.won);
    if (c.won) {
      auto image = Picture("race_result");
      ASSERT_TRUE(image);
      ExpectTexel(*image, 250, 310, "race_title_win", 150 / 520.0f, 0.5f, "the title");
    }
    // The wait adds up the rest of the chain: the result's own delay before it continues, the race
    // window's closing delay, and some slack. A change to either constant carries over to the
    // test.
    Seconds(0.8f + qb::UIFormFastraceEnd::kContinueDelay + UIFormFastRace::kCloseDelay + 0.5f);
    EXPECT_FALSE(IsOpen("UIFormFastRace"));
    EXPECT_EQ(IsOpen("UIFormItemGet"), c.paid > 0);
    // Fourth place gets no reward window, so the null test skips this block. For first place the
    // window is closed before the pop-up is looked for.
    if (auto* reward = qb::UI_Manager::GetInstance()->GetWindow<qb::UIFormItemGet>()) {
      reward->Close(true);
      Frames(2);
    }
    EXPECT_EQ(Coins(), coins + c.paid) << "shown, not paid again";
    EXPECT_TRUE(IsOpen("UIFormFastRaceOpen")) << "the race is still open";
    qb::UI_Manager::GetInstance()->RemoveWindowByName(qb::UI_ManagerEx::kPopupLayer, "UIFormFastRaceOpen", true);
    Frames(2);
  }
}

TEST_F(UIFormFastRaceTest, TheOpeningPopUpPlaysIntoTheRaceAndItsCloseOpensItOnlyBeforeTheFirstOpening) {
  struct Case {
    bool play;
    int openTimes;
    bool opensRace;
  };
  // Play leads into the race even after a first opening. Closing does so only while the open count
  // is 0, so the last two cases differ in nothing but that count.
  for (const Case& c : {Case{true, 1, true}, Case{false, 0, true}, Case{false, 1, false}}) {
    SCOPED_TRACE(c.play);
    Race().Join();
    Race().SetUniOpenTime(c.openTimes);
    auto* open = Open<qb::UIFormFastRaceOpen>();
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->text_des->text(), "Pass 10 levels before the four other racers to win big prizes!");
    (c.play ? open->btn_play : open->btn_close)->onClick().Invoke();
    Frames(40);
    EXPECT_FALSE(IsOpen("UIFormFastRaceOpen"));
    EXPECT_EQ(IsOpen("UIFormFastRace"), c.opensRace);
    // This also runs in the third case, where no race window was opened, so removing an absent
    // name has to be harmless.
    qb::UI_Manager::GetInstance()->RemoveWindowByName(qb::UI_ManagerEx::kPopupLayer, "UIFormFastRace", true);
    Frames(2);
  }
}

TEST_F(UIFormFastRaceTest, TheSideIconShowsThePlaceAndTheTimeLeftAndItsTapOpensTheRace) {
  Prepared({{3, 5}, {5, 1}, {6, 2}, {0, 3}, {0, 4}});
  // Two bots, with 5 and 6 points, beat the player's 3, so the recomputed place is 3. The old
  // place given to Prepared was 5, which shows that "#3" comes from the scores.
  Race().GetRankingAndSave("You", true);
  qb::FastRaceIcon* icon = MakeIcon();
  ASSERT_NE(icon, nullptr);
  Frames(3);
  EXPECT_EQ(icon->rank_num->text(), "#3");
  EXPECT_TRUE(icon->text_cd->timerIsRunning());
  EXPECT_FALSE(icon->IsGray());
  auto image = Picture("race_icon");
  ASSERT_TRUE(image);
  ExpectTexel(*image, 400, 650, "icon_fastrace_bg", 26 / 112.0f, 86 / 112.0f, "the icon");
  icon->btn_fastrace->onClick().Invoke();
  Frames(3);
  EXPECT_TRUE(IsOpen("UIFormFastRace"));
  EXPECT_TRUE(problems.empty()) << testing::PrintToString(problems);
}

TEST_F(UIFormFastRaceTest, EachHelpWindowShowsItsCloseButtonOnceItsShowHasPlayedAndTheButtonClosesIt) {
  struct Case {
    const char* name;
    float show;  // the help animation's "show"
  };
  for (const Case& c : {Case{"UIFormFastRaceHelp", 2.4f}, Case{"UIFormRankingHelp", 1.0f}}) {
    SCOPED_TRACE(c.name);
    // The two windows are different types, so one branch is cast to their shared base to give the
    // conditional a single type. The name is wrapped in a string because comparing two char
    // pointers would compare addresses.
    qb::TeachHelpWindow* help = std::string(c.name) == "UIFormFastRaceHelp"
                                    ? static_cast<qb::TeachHelpWindow*>(Open<qb::UIFormFastRaceHelp>())
                                    : Open<qb::UIFormRankingHelp>();
    ASSERT_NE(help, nullptr);
    EXPECT_FALSE(help->btn_close->gameObject()->activeSelf());
    Seconds(c.show - 0.2f);
    EXPECT_FALSE(help->btn_close->gameObject()->activeSelf());
    Seconds(0.3f);
    EXPECT_TRUE(help->btn_close->gameObject()->activeSelf());
    // Track 0 must have moved on from the show to the standing loop by the time the button is
    // visible.
    EXPECT_EQ(help->tc_teach->state()->GetCurrent(0)->animationName(), "stand");
    help->btn_close->onClick().Invoke();
    Seconds(0.5f);
    EXPECT_FALSE(IsOpen(c.name));
  }
  EXPECT_TRUE(problems.empty()) << testing::PrintToString(problems);
}

TEST_F(UIFormFastRaceTest, TheIconsPlaceNeverReadsHashZero) {
  // SetUp has not joined a race, so there is no member to rank and the text falls back to first
  // place.
  EXPECT_EQ(qb::FastRaceIcon::RankText(), "#1") << "no racers yet";
  Prepared({{1, 5}, {5, 1}, {6, 2}, {0, 3}, {0, 4}});
  Race().GetRankingAndSave("You", true);
  EXPECT_EQ(qb::FastRaceIcon::RankText(), "#3");
}

TEST_F(UIFormFastRaceTest, EveryTrailStartsHalfItsWidthBackAndTheSecondRowsAnotherHalf) {
  UIFormFastRace* window = OpenRace();
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->Rows().size(), 5u);
  auto start = [&](size_t row) { return window->Rows()[row]->tc_rainbow_01->rectTransform()->anchoredPosition().x; };
  const float width = window->Rows()[0]->tc_rainbow_01->rectTransform()->rect().width;
  // With a width of zero all the positions below would agree trivially, so the test stops here
  // instead.
  ASSERT_GT(width, 0);
  // For a trail 80 wide the starts are -40 in the first row, -80 in the second and -40 again in
  // the other three.
  EXPECT_FLOAT_EQ(start(0), -width / 2) << "from the lane's start";
  EXPECT_FLOAT_EQ(start(1), -width);
  for (size_t row : {2u, 3u, 4u}) EXPECT_FLOAT_EQ(start(row), start(0)) << row;
}

TEST_F(UIFormFastRaceTest, AGainedLevelFliesTheFlagIntoTheIconOnlyWhileTheRaceIsOpenPastItsUnlockLevel) {
  qb::AssetManager::GetInstance().Load();  // the burst at the icon
  // The third case stands exactly at the unlock level and still must not fly: the top level has to
  // be past it, not merely equal to it.
  const struct {
    int gain, top;
    bool flies;
  } cases[] = {{1, 20, true}, {0, 20, false}, {1, Race().UnlockLevel(), false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "gain " << c.gain << " top " << c.top);
    qb::UserManager::GetInstance()->SetTopLevelId(c.top);
    Race().SetIncreCnt(c.gain);
    qb::SoundManagerEx::ResetForTests();
    qb::FastRaceIcon* icon = MakeIcon();
    ASSERT_NE(icon, nullptr);
    engine::Image* flag = icon->img_level.Get();
    // Both positions are copied before any frame runs, because the flag moves during the flight
    // and its start could not be read back later.
    const engine::Vec3 from = flag->transform()->position(), to = icon->transform()->position();
    Seconds(0.15f);
    if (c.flies) {
      EXPECT_EQ(flag->color().a, 0) << "the flag hides first";
    }
    Seconds(0.9f);
    // A gain that was not flown stays stored: at the unlock level it is still 1 here, whereas the
    // flight has brought it down to 0.
    EXPECT_EQ(Race().GetIncreCnt(), c.flies ? 0 : c.gain) << "the gain is spent as the flag sets off";
    EXPECT_EQ(qb::SoundManagerEx::PlayedLately("sounds/tc_flag_fly_1"), c.flies);
    EXPECT_EQ(flag->gameObject()->activeSelf(), c.flies);
    if (c.flies) {
      Seconds(0.35f);
      engine::Vec3 at = flag->transform()->position();
      EXPECT_GT(at.y, std::min(from.y, to.y)) << "the path bends up between the flag and the icon";
      // Being away from both ends shows that the flag is caught in mid-flight, neither waiting nor
      // already arrived.
      EXPECT_GT((at - from).Length(), 1e-3f);
      EXPECT_GT((at - to).Length(), 1e-3f);
      Seconds(0.3f);
      EXPECT_FALSE(flag->gameObject()->activeSelf()) << "gone into the icon";
      EXPECT_NE(icon->transform()->Find("coin_get"), nullptr);
      EXPECT_TRUE(qb::SoundManagerEx::PlayedLately("sounds/tc_flag_fly_2"));
    }
    engine::Destroy(icon->gameObject());
    Frames(1);
  }
}

TEST_F(UIFormFastRaceTest, OfflineTheIconTurnsGreyAndItsTapShowsTheNoNetworkTipInsteadOfTheRace) {
  qb::RemoteConfig::GetInstance()->Load();  // the network gate's own setting
  qb::UserManager::GetInstance()->SetTopLevelId(40);  // and the level it checks from
  // The answer is set before the icon is made, because the icon is checked for grey straight after
  // SetData, with no frame in between.
  sdk->answers["isNetworkConnected"] = false;
  qb::FastRaceIcon* icon = MakeIcon();
  ASSERT_NE(icon, nullptr);
  EXPECT_TRUE(icon->IsGray());
  const std::string grey = engine::GreyBitmaps::kGreyMaterialName;
  EXPECT_EQ(icon->btn_fastrace->GetComponent<engine::Image>()->material()->name(), grey);
  EXPECT_EQ(icon->icon_fastrace->material()->name(), grey);
  EXPECT_EQ(icon->rank_board->material()->name(), grey);
  EXPECT_EQ(icon->cd_board->material()->name(), grey);
  EXPECT_TRUE(icon->no_internet->activeSelf());
  Frames(2);
  auto image = Picture("race_icon_grey");
  ASSERT_TRUE(image);
  engine::Color disc = image->GetPixel(400, 650);
  // The brightness is checked first because a black, empty pixel also has equal channels and would
  // pass as grey. The next check allows a small tint: 0.5, 0.5, 0.47 differs by 0.06 in all, below
  // 0.08.
  EXPECT_GT(disc.r + disc.g + disc.b, 0.3f) << "the disc is drawn";
  EXPECT_LT(std::fabs(disc.r - disc.b) + std::fabs(disc.g - disc.b), 0.08f) << "in grey";
  // The grey icon still takes taps; only what the tap opens has changed.
  icon->btn_fastrace->onClick().Invoke();
  Frames(3);
  EXPECT_TRUE(IsOpen("UIFormTips"));
  EXPECT_FALSE(IsOpen("UIFormFastRace"));
}
