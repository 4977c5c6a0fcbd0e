// The ranking page on the shipped main menu against the loopback game server: the locked view,
// the first visit's unlock and tutorial, the countdown, the ended week's claim bar and claim with
// the server answering, failing or never answering, the next group, and the players tab's
// monthly boards; headless pictures are written to screenshots/ranking_*.png.
#include "events/leaderboard/UIFormRanking.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <thread>

#include "EventWindowFixture.h"
#include "board/pack/LevelManager.h"
#include "corelib/widgets/UI_EventExtend.h"
#include "corelib/window/UI_Base.h"
#include "corelib/window/UI_ManagerEx.h"
#include "engine/io/Http.h"
#include "engine/io/Settings.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine_sdl/SceneFixture.h"
#include "events/cards/CardSystem.h"
#include "events/cards/UIFormCardGet.h"
#include "events/leaderboard/LeaderboardSystem.h"
#include "events/leaderboard/UIFormRename.h"
#include "events/leaderboard/WeeklyItemCellView.h"
#include "events/leaderboard/WeeklyScrollerController.h"
#include "scene/AssetManager.h"
#include "screens/cover/ShellScenes.h"
#include "screens/levelstart/UIFormStandby.h"
#include "screens/mainmenu/MainScrollerController.h"
#include "screens/reward/UIFormItemGet.h"
#include "screens/shell/CustomSceneManager.h"
#include "screens/shell/UIFormLoading.h"
#include "services/data/GameData.h"
#include "services/net/ServerAddress.h"
#include "services/refresh/UI_Base_EventName.h"
#include "services/remote/RemoteConfig.h"
#include "services/tables/RunDataManager.h"
#include "support/LoopbackServer.h"

namespace {

using qb::LeaderboardSystem;
using qb::UIFormRanking;
using testsupport::Fault;
using testsupport::LoopbackServer;

// The sdk's device answer and the player's row in a group reply both use this id, which is how the
// player's row is told from the others. The two must stay equal.
constexpr const char* kUid = "device-1";
constexpr int kRankingPage = 1;

// Each test opens the main menu on the ranking page while a local HTTP server answers in real
// time. Engine frames and server replies therefore advance separately, and RunUntil joins the two.
// Results are read from the page's widgets, the requests the server received, the sdk's tracked
// lines and the open windows.
class UIFormRankingTest : public e2etest::EventWindowTest {
 protected:
  void SetUp() override {
    EventWindowTest::SetUp();
    // The server must be running before its addresses are written to the settings, and those must
    // be in place before Open() loads the leaderboard.
    ASSERT_TRUE(server.Start());
    engine::Settings::Set(qb::ServerAddress::kGameServer, server.BaseUrl());
    engine::Settings::Set(qb::ServerAddress::kGeolocation, server.Url(LoopbackServer::kGeolocation));
    sdk->answersByCall["getConfig(1)"] = std::string("app");
    sdk->answersByCall["getConfig(11)"] = std::string(kUid);
    qb::ShellScenes::Register();
    qb::GameData::ResetForTests();
    qb::RemoteConfig::GetInstance()->Load();
    qb::RunDataManager::GetInstance()->Load();
  }
  // Pending requests are cancelled before the server stops, so none is left waiting for an answer.
  // The singletons are then cleared, because they would carry groups, scenes and configuration
  // into the next test.
  void TearDown() override {
    engine::Http::CancelAll();
    server.Stop();
    qb::CustomSceneManager::ResetForTests();
    LeaderboardSystem::ResetForTests();
    EventWindowTest::TearDown();
    qb::LevelManager::ResetInstance();
    qb::AssetManager::ResetForTests();
    qb::GameData::ResetForTests();
    qb::RemoteConfig::ResetForTests();
  }

  // The main menu at a top level, turned to the ranking page; the home page's own start-up
  // windows are put away first.
  void Open(int topLevel, bool tutorialDone = true) {
    qb::UserManager* record = qb::UserManager::GetInstance();
    record->SetTopLevelId(topLevel);
    record->IsRankTeach(tutorialDone);
    // Loaded after the level and tutorial flag are written, so the system starts from the record
    // this test wants.
    LeaderboardSystem::GetInstance()->Load();
    Settle();
    // Settle() has let the requests started by loading finish. Clearing here means later request
    // counts cover just what opening and using the page sends.
    server.ClearRequests();
    engine::SceneManager::LoadScene(std::string(qb::ShellScenes::kMainScene));
    Frames(2);
    pager = engine::GameObject::Find("pager")->GetComponent<qb::MainScrollerController>();
    ASSERT_NE(pager, nullptr);
    // The cast gives null if the page at this index is of another type, so a changed page order
    // fails here.
    page = dynamic_cast<UIFormRanking*>(pager->Page(kRankingPage));
    ASSERT_NE(page, nullptr);
    // Start-up windows need time to appear before they can be removed; removing the standby window
    // too early would let it open over the ranking page later.
    Seconds(2.5f);
    qb::UI_ManagerEx::RemovePopUpForm<qb::UIFormStandby>(qb::UI_Manager::GetInstance());
    ASSERT_TRUE(pager->TopUIClick(kRankingPage, nullptr));
    Seconds(0.5f);
    ASSERT_EQ(pager->curIdx(), kRankingPage);
  }
  // Counts 60 frames to a second and adds one, so the time is passed and not just reached: 2.5
  // seconds is 151 frames.
  void Seconds(float s) { Frames(static_cast<int>(s * 60) + 1); }
  // Frames, with the real time the replies need, until the condition holds.
  void RunUntil(const std::function<bool()>& condition) {
    // The limit is real time, not frames, because replies come over a socket. A condition that
    // never holds becomes a failure after 30 seconds instead of a hang.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!condition() && std::chrono::steady_clock::now() < giveUp) {
      engine_->Step();
      // Without the pause the loop would burn through engine time, and thus through the page's
      // timers, before the server could answer.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(condition());
  }
  // No pending request means the replies are in; the extra frames let the page act on them.
  void Settle() {
    RunUntil([] { return engine::Http::PendingCount() == 0; });
    Frames(3);
  }
  // Unlike a check of the object's own flag, this counts an object under a hidden parent as
  // hidden. That matters here because whole tabs are switched by their root. Null counts as
  // hidden.
  static bool Shown(const engine::GameObject* object) { return object && object->activeInHierarchy(); }
  template <class T>
  static bool Shown(const engine::Handle<T>& component) {
    return component && component->gameObject()->activeInHierarchy();
  }
  static bool Shown(const engine::Handle<engine::GameObject>& object) { return object && object->activeInHierarchy(); }
  std::vector<std::string> Tracked() const {
    std::vector<std::string> lines;
    // Keeps calls that begin with trackEvent and mention rank anywhere; rfind with position 0 is a
    // test for the prefix.
    for (const std::string& line : sdk->CallLines())
      if (line.find("rank") != std::string::npos && line.rfind("trackEvent", 0) == 0) lines.push_back(line);
    return lines;
  }
  // A group reply whose player row (at selfPlace, 0-based) earns the award given.
  static std::string Group(int rows, int selfPlace, const nlohmann::json& award, int countdown) {
    nlohmann::json data = nlohmann::json::array();
    // Counts fall by one per row, so row order and score order agree. Group(12, 6, ...) gives 40
    // down to 29, with the player's row at index 6 holding 34, the seventh place.
    for (int i = 0; i < rows; ++i)
      data.push_back({{"uid", i == selfPlace ? kUid : "bot-" + std::to_string(i)},
                      {"count", 40 - i},
                      {"award", i == selfPlace ? award : nlohmann::json::array()}});
    return nlohmann::json{{"status", 1}, {"countdown", countdown}, {"data", data}}.dump();
  }
  int Coins() const { return qb::UserManager::GetInstance()->GetItemCount(qb::ItemType::Golds); }
  // Other players' monthly scores on the server, as their own clients upload them.
  void SeedMonthlyBoard(int players) {
    for (int i = 0; i < players; ++i) {
      nlohmann::json info{{"countryCode", "WW"}, {"nick", i % 2 ? "You" : "Ace" + std::to_string(i)}};
      // The score packs two numbers, the first shifted up by 16 bits. Player 0 gets 300 * 65536 +
      // 800 = 19661600 and player 1 gets 19596063, so each further player scores strictly lower
      // and no two are tied.
      engine::Http::PostForm(server.Url(LoopbackServer::kRankUpload),
                             {{"uid", "other-" + std::to_string(i)}, {"score", std::to_string((300 - i) * 65536 + 800 - i)},
                              {"uinfo", info.dump()}},
                             std::chrono::seconds(5));
    }
    // The posts do not wait for their answers, so the board is complete only after this.
    Settle();
  }
  // The colour at a design point (from the top-left) is within the tolerance of a sprite's texel
  // (u, v in the sprite, from its top-left).
  static void ExpectTexel(const engine::Bitmap& image, int x, int y, const char* atlas, const char* sprite, float u,
                          float v, const char* what) {
    auto s = engine::SpriteAtlas::Find(atlas, sprite);
    ASSERT_TRUE(s) << sprite;
    // u and v are fractions of the sprite, turned into whole texels inside its rectangle in the
    // atlas. Half of a 96-wide sprite is column 48, counted from the rectangle's left edge.
    engine::Color expected = s->texture()->GetPixel(s->rect().x + static_cast<int>(u * s->rect().width),
                                                    s->rect().y + static_cast<int>(v * s->rect().height));
    EXPECT_LT(Distance(image.GetPixel(x, y), expected), 0.15f) << what << " at " << x << ", " << y;
  }

  LoopbackServer server;
  // Both pointers belong to the loaded scene and are set again by each Open(). A test that opens
  // the page twice must not keep widgets from the first time.
  qb::MainScrollerController* pager = nullptr;
  UIFormRanking* page = nullptr;
};

using UIFormRankingWindowTest = sdltest::InWindow<UIFormRankingTest>;

// The page over a fresh card collection.
class UIFormRankingCardTest : public UIFormRankingTest {
 protected:
  // The collection is reset and loaded after the base setup, so every count in these tests starts
  // at zero cards.
  void SetUp() override {
    UIFormRankingTest::SetUp();
    qb::CardSystem::ResetForTests();
    Cards().Load();
  }
  void TearDown() override {
    qb::CardSystem::ResetForTests();
    UIFormRankingTest::TearDown();
  }
  static qb::CardSystem& Cards() { return *qb::CardSystem::GetInstance(); }
  // Counts sdk lines that contain both card_collection and the given text, which lets a test tell
  // one reported card from two.
  int CardEvents(const char* text) const {
    auto lines = sdk->CallLines();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [text](const std::string& line) {
      return line.find("card_collection") != std::string::npos && line.find(text) != std::string::npos;
    }));
  }
};

}  // namespace

TEST_F(UIFormRankingWindowTest, TheWindowDrawsTheWeeklyGroup) {
  Open(60);
  RunUntil([&] { return Shown(page->board); });
  Frames(30);
  auto picture = platform->RenderAndRead();
  ASSERT_TRUE(picture);
  std::filesystem::create_directories("screenshots");
  EXPECT_TRUE(platform->SaveScreenshot("screenshots/ranking_window.png"));
  // The same two points and sprites as in the headless picture of the first visit, so both
  // renderers are held to one layout.
  ExpectTexel(*picture, 120, 240, "Art/ui", "tab_on", 0.5f, 0.75f, "the weekly tab");
  ExpectTexel(*picture, 630, 694, "Art/ui", "icon_star", 0.5f, 0.5f, "the fourth place's star");
}

TEST_F(UIFormRankingTest, UpToLevelFortyFourThePageIsLockedAndAsksTheServerNothing) {
  // 44 is the last locked level; the next test opens the page at 45, the first unlocked one.
  Open(44);
  EXPECT_TRUE(Shown(page->lockBg));
  EXPECT_FALSE(Shown(page->baseRoot));
  // A request still on its way would not be in the server's list yet, so the empty list proves
  // something only after settling.
  Settle();
  EXPECT_TRUE(server.RequestsTo(LoopbackServer::kGroupPull).empty());
  auto image = Picture("ranking_locked");
  ASSERT_TRUE(image);
  ExpectTexel(*image, 305, 560, "Art/ui", "icon_lock", 0.25f, 0.5f, "the lock");
  EXPECT_TRUE(problems.empty()) << testing::PrintToString(problems);
}

TEST_F(UIFormRankingTest, TheFirstVisitSavesTheTutorialUnlocksWithinAMomentFetchesTheGroupAndThenOffersTheNickname) {
  Open(45, false);
  // Checked before the unlock has finished, so leaving the page halfway would not bring the
  // tutorial back.
  EXPECT_TRUE(qb::UserManager::GetInstance()->IsRankTeach()) << "saved at once";
  EXPECT_FALSE(Shown(page->board));
  EXPECT_FALSE(pager->IsTouchEnable());
  // Open() already ran half a second after the tap, so touch must be back about 1.45 seconds after
  // it.
  Seconds(0.95f);
  EXPECT_TRUE(pager->IsTouchEnable());
  EXPECT_FALSE(Shown(page->lockBg));
  RunUntil([&] { return Shown(page->board); });
  // Unlocking and showing the page must share one fetch; a second one would show up here.
  EXPECT_EQ(server.RequestsTo(LoopbackServer::kGroupPull).size(), 1u);
  EXPECT_FALSE(IsOpen("UIFormRename"));
  // Just past the one-second delay. The check before it shows that the nickname window does not
  // open together with the board.
  Seconds(1.1f);
  EXPECT_TRUE(IsOpen("UIFormRename")) << "one second after the group arrived";
  // Removed so that it does not cover the board in the picture below.
  qb::UI_Manager::GetInstance()->RemoveWindowByName(qb::UI_ManagerEx::kPopupLayer, "UIFormRename", true);
  Seconds(1.0f);
  // The server's group of twenty: the podium holds three, the list the other seventeen.
  EXPECT_EQ(page->weeklyScrollerController->myScroller->NumberOfCells(), 17);
  EXPECT_TRUE(Shown(page->no1) && Shown(page->no2) && Shown(page->no3));
  EXPECT_TRUE(page->IsCountdownRunning());
  // A new week is 168 hours, so moments later the clock reads 167:59:5x. Leaving the last digit
  // open allows for up to ten seconds of loading.
  EXPECT_THAT(page->tb->text(), ::testing::StartsWith("167:59:5"));
  auto image = Picture("ranking_weekly");
  ASSERT_TRUE(image);
  ExpectTexel(*image, 120, 240, "Art/ui", "tab_on", 0.5f, 0.75f, "the weekly tab");
  ExpectTexel(*image, 630, 694, "Art/ui", "icon_star", 0.5f, 0.5f, "the fourth place's star");
  EXPECT_TRUE(problems.empty()) << testing::PrintToString(problems);
}

TEST_F(UIFormRankingTest, AnEndedWeekShowsTheClaimBarAtOnceWithTheRightLabelAndReportsOnce) {
  struct Case {
    nlohmann::json award;
    bool claimLabel;
  };
  const Case cases[] = {{nlohmann::json::array({{{"goods_type", 0}, {"goods_id", 0}, {"goods_num", 120}}}), true},
                        {nlohmann::json::array(), false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.claimLabel);
    // A countdown of 0 makes the group an ended week. The replies are the same except for the
    // player's award, so the label can depend on nothing else.
    server.SetReply(LoopbackServer::kGroupPull, Group(12, 6, c.award, 0));
    // Counting starts before the page opens, because the refresh may be sent while the group is
    // loading.
    auto redPoints = CountRefreshes(qb::UI_Base_EventName::RefreshRankRedPoint);
    Open(50);
    RunUntil([&] { return page->IsShowClaim(); });
    Frames(2);
    EXPECT_TRUE(Shown(page->end_claim));
    EXPECT_TRUE(Shown(page->tb_finished));
    EXPECT_FALSE(Shown(page->tb));
    EXPECT_EQ(Shown(page->tb_claim), c.claimLabel);
    EXPECT_EQ(Shown(page->tb_continue), !c.claimLabel);
    EXPECT_EQ(*redPoints, 1);
    auto tracked = Tracked();
    // The reported place is the zero-based index given to Group(), so the seventh row is reported
    // as 6.
    EXPECT_EQ(std::count_if(tracked.begin(), tracked.end(), [](const std::string& l) { return l.find("ranking,6") != std::string::npos; }), 1)
        << ::testing::PrintToString(tracked);
    EXPECT_EQ(std::count_if(tracked.begin(), tracked.end(), [](const std::string& l) { return l.find("level,50") != std::string::npos; }), 1);
    if (c.claimLabel) {
      auto image = Picture("ranking_claim");
      ASSERT_TRUE(image);
      ExpectTexel(*image, 432, 938, "Art/ui", "button_green", 22 / 192.0f, 60 / 96.0f, "the claim button");
    }
    // Both resets are needed for the second case: the first makes the system pull the new reply,
    // the second keeps the old report out of the count of one.
    LeaderboardSystem::ResetForTests();
    sdk->calls.clear();
  }
  EXPECT_TRUE(problems.empty()) << testing::PrintToString(problems);
}

TEST_F(UIFormRankingTest, AFailedClaimShowsTheTipAndTheClaimBarAgainAndGrantsNothing) {
  // Covers a server error, two kinds of unreadable body and a reply held back for eight seconds.
  // All four must end in the same state, with the player able to claim again.
  for (Fault fault : {Fault::Status500, Fault::Garbage, Fault::TruncatedJson, Fault::Delay}) {
    SCOPED_TRACE(static_cast<int>(fault));
    // With a week of zero seconds the server's own group has already ended, so no prepared reply
    // is needed.
    server.SetWeekSeconds(0);
    server.SetFault(LoopbackServer::kGroupNext, fault);
    server.SetDelaySeconds(8);
    Open(50);
    RunUntil([&] { return page->IsShowClaim(); });
    int coins = Coins();
    page->btn_claim->onClick().Invoke();
    // Checked in the same frame as the tap: the bar goes, the spinner comes and the list is
    // blocked before any reply, so a second claim cannot be started meanwhile.
    EXPECT_FALSE(Shown(page->end_claim));
    EXPECT_TRUE(IsOpen("UIFormLoading"));
    EXPECT_FALSE(page->weeklyScrollerController->gameObject()->GetComponent<engine::CanvasGroup>()->interactable());
    if (fault == Fault::Delay) {
      // With the reply still held back, the spinner has to close by its own time limit and not
      // through the answer.
      Seconds(UIFormRanking::kClaimSpinnerSeconds + 0.2f);
      Frames(3);
      EXPECT_FALSE(IsOpen("UIFormLoading")) << "the spinner never stays past its time";
    }
    RunUntil([&] { return Shown(page->end_claim); });
    EXPECT_FALSE(IsOpen("UIFormLoading"));
    EXPECT_TRUE(Shown(page->tipsNoNet));
    EXPECT_TRUE(page->weeklyScrollerController->gameObject()->GetComponent<engine::CanvasGroup>()->interactable());
    EXPECT_FALSE(IsOpen("UIFormItemGet"));
    // The award belongs to a successful claim, so after a failure the coins must equal the amount
    // read before the tap.
    EXPECT_EQ(Coins(), coins);
    server.SetFault(LoopbackServer::kGroupNext, Fault::None);
    LeaderboardSystem::ResetForTests();
  }
}

TEST_F(UIFormRankingTest, AClaimPaysThePlaceOnceThroughTheRewardWindowAndMovesOnToTheNextGroup) {
  server.SetWeekSeconds(0);
  Open(50);
  RunUntil([&] { return page->IsShowClaim(); });
  // Read before claiming, because a successful claim moves the system on to the next group. The
  // first pair's second value is the number of coins expected.
  qb::ItemPairs award = LeaderboardSystem::GetInstance()->GetAward();
  ASSERT_FALSE(award.empty());
  int coins = Coins();
  page->btn_claim->onClick().Invoke();
  RunUntil([&] { return IsOpen("UIFormItemGet"); });
  auto* reward = qb::UI_Manager::GetInstance()->GetWindow<qb::UIFormItemGet>();
  ASSERT_NE(reward, nullptr);
  // The coins are there before the reward window's button is pressed. The same sum is checked
  // again after the press, so a grant in both places would be caught.
  EXPECT_EQ(Coins(), coins + award[0].second) << "granted when the window opens";
  EXPECT_FALSE(IsOpen("UIFormLoading"));
  Seconds(1.0f);
  auto image = Picture("ranking_mid_claim");
  ASSERT_TRUE(image);
  Seconds(2.0f);
  engine::PointerEventData click;
  reward->btn_claim->GetComponent<qb::UI_EventExtend>()->OnPointerClick(click);
  Seconds(3.0f);
  EXPECT_FALSE(page->IsShowClaim());
  EXPECT_TRUE(Shown(page->tb));
  EXPECT_TRUE(page->IsCountdownRunning());
  EXPECT_TRUE(page->weeklyScrollerController->gameObject()->GetComponent<engine::CanvasGroup>()->interactable());
  // A full group of twenty again: three on the podium and seventeen in the list.
  EXPECT_EQ(page->weeklyScrollerController->myScroller->NumberOfCells(), 17);
  EXPECT_EQ(Coins(), coins + award[0].second) << "paid once";
  EXPECT_TRUE(problems.empty()) << testing::PrintToString(problems);
}

TEST_F(UIFormRankingTest, ACardBagInTheAwardIsPaidWithTheCoinsAndAnEmptyAwardMovesOnWithoutTheRewardWindow) {
  struct Case {
    nlohmann::json award;
    bool rewardWindow;
  };
  const Case cases[] = {
      {nlohmann::json::array({{{"goods_type", 0}, {"goods_num", 100}}, {{"goods_type", 6}, {"goods_num", 1}}}), true},
      {nlohmann::json::array(), false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rewardWindow);
    server.SetReply(LoopbackServer::kGroupPull, Group(12, 6, c.award, 0));
    Open(50);
    RunUntil([&] { return page->IsShowClaim(); });
    // Both amounts are taken before the claim. Goods type 0 must add 100 coins and type 6 one gold
    // card bag.
    int coins = Coins();
    int bags = qb::UserManager::GetInstance()->GetItemCount(qb::ItemType::GoldCardBag);
    page->btn_claim->onClick().Invoke();
    // The spinner's end is the signal the two cases share, since the empty award opens no reward
    // window to wait for.
    RunUntil([&] { return !IsOpen("UIFormLoading"); });
    Frames(2);
    EXPECT_EQ(IsOpen("UIFormItemGet"), c.rewardWindow);
    // Null for the empty award, which skips the whole block and goes straight to the check for the
    // next group.
    if (auto* reward = qb::UI_Manager::GetInstance()->GetWindow<qb::UIFormItemGet>()) {
      EXPECT_EQ(Coins(), coins + 100);
      EXPECT_EQ(qb::UserManager::GetInstance()->GetItemCount(qb::ItemType::GoldCardBag), bags + 1);
      Seconds(3.0f);
      engine::PointerEventData click;
      reward->btn_claim->GetComponent<qb::UI_EventExtend>()->OnPointerClick(click);
      Seconds(1.0f);
      auto* reveal = qb::UI_Manager::GetInstance()->GetWindow<qb::UIFormCardGet>();
      ASSERT_TRUE(reveal) << "the bag's card follows the reward window";
      // The page holds back the next group until the reveal closes, so leaving it open would fail
      // the checks below.
      reveal->Close(true);
    }
    Seconds(3.0f);
    EXPECT_FALSE(page->IsShowClaim()) << "the next group is shown";
    EXPECT_TRUE(page->IsCountdownRunning());
    server.SetReply(LoopbackServer::kGroupPull, std::nullopt);
    LeaderboardSystem::ResetForTests();
  }
}

TEST_F(UIFormRankingCardTest, ACardBagsCardIsRevealedAfterTheRewardWindowAndTheNextGroupWaitsForIt) {
  server.SetReply(LoopbackServer::kGroupPull,
                  Group(12, 6, nlohmann::json::array({{{"goods_type", 0}, {"goods_num", 100}}, {{"goods_type", 6}, {"goods_num", 1}}}), 0));
  Open(50);
  RunUntil([&] { return page->IsShowClaim(); });
  page->btn_claim->onClick().Invoke();
  RunUntil([&] { return IsOpen("UIFormItemGet") && !IsOpen("UIFormLoading"); });
  Seconds(3.0f);
  // The bag is granted with the window, but its card is drawn only after the window's claim.
  EXPECT_EQ(Cards().GetCollectedCardCnt(), 0) << "no card before the reward window's claim";
  engine::PointerEventData click;
  qb::UI_Manager::GetInstance()->GetWindow<qb::UIFormItemGet>()->btn_claim->GetComponent<qb::UI_EventExtend>()->OnPointerClick(click);
  qb::UIFormCardGet* reveal = nullptr;
  // Looks once a frame for up to 180 frames, about three seconds, so the test catches the reveal
  // soon after it opens whatever the closing animation takes.
  for (int i = 0; i < 180 && !reveal; ++i) {
    Frames(1);
    reveal = qb::UI_Manager::GetInstance()->GetWindow<qb::UIFormCardGet>();
  }
  ASSERT_TRUE(reveal) << "the bag's card is revealed once the reward window is gone";
  Seconds(0.5f);
  EXPECT_EQ(Cards().GetCollectedCardCnt(), 1);
  EXPECT_EQ(CardEvents("rank,1"), 1);
  EXPECT_EQ(CardEvents("repeat,"), 1) << "added once";
  // The claim state is kept while the card is on screen; moving on earlier would change the board
  // underneath it.
  EXPECT_TRUE(page->IsShowClaim()) << "the next group waits for the reveal";
  reveal->Close(true);
  Seconds(3.0f);
  EXPECT_FALSE(page->IsShowClaim());
  EXPECT_TRUE(page->IsCountdownRunning());
  // Closing the reveal must not add the card again: still one card and one report.
  EXPECT_EQ(Cards().GetCollectedCardCnt(), 1);
  EXPECT_EQ(CardEvents("repeat,"), 1);
}

TEST_F(UIFormRankingTest, ThePlayersTabUploadsAndFetchesOnceThenShowsTheWorldAndLocalBoardsOrTheTip) {
  SeedMonthlyBoard(12);
  Open(60);
  RunUntil([&] { return Shown(page->board); });
  // Seeding uploaded twelve scores to the same address. Clearing here leaves just what the tab
  // itself sends, expected to be one upload and one fetch.
  server.ClearRequests();
  page->players_unselected->onClick().Invoke();
  // Read right after the tap with no frame run, so the indicator and the switch of tabs must
  // happen in the click itself.
  EXPECT_TRUE(Shown(page->loading));
  EXPECT_TRUE(Shown(page->players_leaderboard));
  EXPECT_FALSE(Shown(page->weekly_contest));
  RunUntil([&] { return !Shown(page->loading); });
  EXPECT_EQ(server.RequestsTo(LoopbackServer::kRankUpload).size(), 1u);
  EXPECT_EQ(server.RequestsTo(LoopbackServer::kRankBoard).size(), 1u);
  EXPECT_TRUE(Shown(page->scrollview_world));
  // Twelve others and the player: the list shows the rows after the first.
  EXPECT_EQ(page->scrollview_world->myScroller->NumberOfCells(), 12);
  Frames(2);
  auto image = Picture("ranking_players");
  ASSERT_TRUE(image);
  ExpectTexel(*image, 360, 660, "Art/ui", "panel_blue", 0.5f, 0.5f, "the world board");
  // The local board fails: the indicator gives way to the tip.
  server.SetFault(LoopbackServer::kRankBoard, Fault::Status500);
  page->btn_location_unselected->onClick().Invoke();
  EXPECT_TRUE(Shown(page->scrollview_location));
  EXPECT_FALSE(Shown(page->scrollview_world));
  // Waits for the tip and not for the indicator to go, since the tip is what separates a failed
  // fetch from a finished one.
  RunUntil([&] { return Shown(page->tipsNoNet); });
  EXPECT_FALSE(Shown(page->loading));
  // Back on the weekly tab the tip goes and the board is still there.
  page->weekly_unselected->onClick().Invoke();
  EXPECT_FALSE(Shown(page->tipsNoNet));
  EXPECT_TRUE(Shown(page->board));
}

TEST_F(UIFormRankingTest, RemovingTheAdsLowersTheClaimBarOnceWhetherBeforeOrAfterThePageIsBuilt) {
  // The first round builds the page with the ads already removed, the second removes them while it
  // is open. Both must end at the same height.
  for (bool before : {true, false}) {
    SCOPED_TRACE(before);
    qb::UserManager::GetInstance()->IsRemoveAds(before);
    Open(60);
    auto* bar = page->end_claim->gameObject()->GetComponent<engine::RectTransform>();
    float y = bar->anchoredPosition().y;
    if (!before) {
      EXPECT_FLOAT_EQ(y, 276) << "where the layout puts it above the banner";
      qb::UserManager::GetInstance()->IsRemoveAds(true);
      qb::UI_Base_EventName::Broadcast(qb::UI_Base_EventName::RefreshPayRemoveAd);
    }
    // One drop below 276. If the page applied it both when built and on the refresh, the bar would
    // end two drops down.
    EXPECT_FLOAT_EQ(bar->anchoredPosition().y, 276 - UIFormRanking::kNoAdsDrop);
    LeaderboardSystem::ResetForTests();
  }
}

TEST_F(UIFormRankingTest, AnUploadsRefreshRebuildsTheBoardWithOneCountdownAndTheSameMargin) {
  Open(60);
  RunUntil([&] { return Shown(page->board); });
  // Taken before the refreshes, because a margin added anew at each rebuild would grow with every
  // one.
  float margin = page->weeklyScrollerController->myScroller->paddingAfter();
  for (int i = 0; i < 2; ++i)
    qb::UI_Base_EventName::Broadcast(qb::UI_Base_EventName::RefreshUIRoundRobin, i ? "pushCallBack" : "");
  EXPECT_FLOAT_EQ(page->weeklyScrollerController->myScroller->paddingAfter(), margin);
  // Rebuilding must leave a countdown running, not merely stop the old one.
  EXPECT_TRUE(page->IsCountdownRunning());
  int before = page->RemainingTime();
  Seconds(2.1f);
  EXPECT_LT(page->RemainingTime(), before + 1) << "one countdown, still counting";
}
