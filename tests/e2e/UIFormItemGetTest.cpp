// The reward window as its openers use it: it grants at once, picks the box's look, plays the
// box open before the claim shows, and the claim flies coins and boosters off, tells the screens
// behind to refresh and closes; its headless pictures are checked by pixels.
#include "screens/reward/UIFormItemGet.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "ShellWindowFixture.h"
#include "engine_sdl/SceneFixture.h"
#include "corelib/widgets/UI_EventExtend.h"
#include "corelib/window/UI_Base.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/TrackEntry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scene/AssetManager.h"
#include "scene/MarrowGraphic_Extend.h"
#include "screens/reward/ItemGet.h"
#include "services/refresh/UI_Base_EventName.h"
#include "services/tables/RunDataManager.h"

namespace {

using qb::ItemType;
using qb::UIFormItemGet;
using Items = qb::IUIFormItemGet::Items;
using Source = qb::IUIFormItemGet::CoinsSource;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The fixture keeps two pieces of state for its tests: the form opened last and the refresh events
// heard so far. Neither is cleared when a form closes, so a test that opens a second form must go
// through Open again before it touches `window`.
class UIFormItemGetTest : public e2etest::ShellWindowTest {
 protected:
  void SetUp() override {
    ShellWindowTest::SetUp();
    // The tables and assets are loaded after the base fixture is up and before any form opens.
    // TearDown undoes this in reverse order, resetting the assets before the base fixture goes.
    qb::RunDataManager::GetInstance()->Load();
    qb::AssetManager::GetInstance().Load();
    auto* listener = engine::GameObject::Create("listener");
    using E = qb::UI_Base_EventName;
    // One listener is registered for all three events. The lambda holds its own copy of the event
    // name and ignores the argument it is called with, so `heard` lists the names in order of
    // arrival and tests can compare the whole sequence.
    for (const char* name : {E::RefreshGolds, E::RefreshProp, E::RefreshGetProp})
      qb::UI_Manager::GetInstance()->RegisterRefreshEvent(
          listener, [this, event = std::string(name)](const std::string&) { heard.push_back(event); }, name);
  }
  void TearDown() override {
    qb::AssetManager::ResetForTests();
    ShellWindowTest::TearDown();
  }

  // The window opened and filled in one frame, as the openers do.
  UIFormItemGet* Open(const Items& items, Source source = Source::eLevelGift, bool isTask = false, bool isShop = false,
                      int ranking = -1) {
    // A pop-up that could not be created gives null, which is passed on without filling it in, so
    // callers wrap Open in ASSERT_TRUE.
    window = qb::UI_ManagerEx::PopUpForm<UIFormItemGet>(qb::UI_Manager::GetInstance());
    if (window) window->InitWithItem(items, source, isTask, isShop, ranking);
    return window;
  }
  int Count(ItemType type) const { return qb::UserManager::GetInstance()->GetItemCount(type); }
  bool ClaimShown() const { return window->btn_claim->gameObject()->activeSelf(); }
  // The event goes straight to the button's UI_EventExtend component with default pointer data. No
  // hit test is involved, so a click can be sent at any moment, also after the button has been
  // disabled.
  void Click() {
    engine::PointerEventData data;
    window->btn_claim->GetComponent<qb::UI_EventExtend>()->OnPointerClick(data);
  }
  // Clicks and steps until the press animation has handed the click on.
  void Claim() {
    // An accepted click shows as isTouchEnable turning false. The wait is capped at 60 frames, one
    // second, and ends without a failure of its own, so tests check what the claim did afterwards.
    // If the flag is already false, no frame is stepped at all.
    Click();
    for (int i = 0; i < 60 && window->isTouchEnable; ++i) Frames(1);
  }
  engine::SkeletonGraphic* Box() const { return window->gift_box->GetMarrowGraphic(); }
  // A box without a skin gives an empty string instead of a null access.
  std::string Skin() const { return Box()->skeleton()->skin() ? Box()->skeleton()->skin()->name : ""; }
  // Reads track 0 only, and gives an empty string when nothing plays there.
  std::string Playing() const {
    auto entry = Box()->state()->GetCurrent(0);
    return entry ? entry->animationName() : "";
  }
  // Counts the direct children of the form's root that carry this name, so an object parented
  // deeper, such as one in a box slot, is not counted.
  int Flying(const std::string& name) const {
    int n = 0;
    for (engine::Transform* child : window->root->transform()->children()) n += child->gameObject()->name() == name;
    return n;
  }

  // Three pairs (coins, a vortex ball, a silver card bag) of the first place, after the box opened.
  void OpenThreeOverTheBox() {
    // ASSERT_TRUE may only be used in a function returning void and leaves this helper alone, not
    // the calling test.
    ASSERT_TRUE(Open({{ItemType::Golds, 80}, {ItemType::VortexBall, 1}, {ItemType::SilverCardBag, 1}},
                     Source::eRoundRobin, false, false, 3));
    // 130 frames are about 2.17 s, longer than the 0.03 s delay or the 0.7 s show and 1.24 s open3
    // animations together, so the box stands open by then.
    Frames(130);
  }
  // Shared by the headless and the windowed test, so both renderings must meet the same limits.
  // The positions are pixels of a 720 wide picture and the channels run from 0 to 1.
  static void ExpectThreeItemsOverTheOpenBox(const engine::Bitmap& three) {
    // the three items above the open box, in pair order: the coins, the vortex ball, the card bag
    engine::Color coins = three.GetPixel(215, 560), vortex = three.GetPixel(380, 540), bag = three.GetPixel(490, 570);
    // Gold is recognised by high red with low blue, the purple ball by blue at least 0.2 above
    // green, and the silver bag by its darkest channel still being bright.
    EXPECT_GT(coins.r, 0.8f);
    EXPECT_LT(coins.b, 0.45f) << "gold coins on the left";
    EXPECT_GT(vortex.b, vortex.g + 0.2f) << "the purple vortex in the middle";
    EXPECT_GT(std::min({bag.r, bag.g, bag.b}), 0.6f) << "the silver bag on the right";
    engine::Color box = three.GetPixel(300, 760);
    EXPECT_GT(box.r, 0.8f);
    EXPECT_GT(box.g, 0.55f) << "the gold box of the first place";
  }

  // Set by Open, or directly by the trophy test, which needs the other InitWithItem overload.
  UIFormItemGet* window = nullptr;
  std::vector<std::string> heard;
};

using UIFormItemGetWindowTest = sdltest::InWindow<UIFormItemGetTest>;

}  // namespace

TEST_F(UIFormItemGetTest, OpeningGrantsAtOnceAndAnAlreadyGrantedRewardIsOnlyShown) {
  // Counts are taken first and compared as differences, so the test does not depend on what a new
  // player starts with.
  int golds = Count(ItemType::Golds), vortex = Count(ItemType::VortexBall);
  ASSERT_TRUE(Open({{ItemType::Golds, 80}, {ItemType::VortexBall, 1}}));
  EXPECT_EQ(Count(ItemType::Golds), golds + 80) << "granted before the first frame";
  EXPECT_EQ(Count(ItemType::VortexBall), vortex + 1);
  // Opened by hand because Open has no parameter for the last argument. `window` still points at
  // the first form, which stays open underneath.
  auto* shown = qb::UI_ManagerEx::PopUpForm<UIFormItemGet>(qb::UI_Manager::GetInstance());
  ASSERT_TRUE(shown);
  // The final true marks the reward as already granted: the slot must read 500 while the balance
  // stays at the earlier golds + 80.
  shown->InitWithItem({{ItemType::Golds, 500}}, Source::eRace, false, false, -1, true);
  Frames(3);
  EXPECT_EQ(Count(ItemType::Golds), golds + 80);
  ASSERT_EQ(shown->slotNode.size(), 1u);
  EXPECT_EQ(shown->slotNode[0]->rewardNum->text(), "500");
  EXPECT_THAT(heard, IsEmpty()) << "nothing is refreshed before the claim";
}

TEST_F(UIFormItemGetTest, TheBoxTakesItsLookFromTheSourceAndTheRanking) {
  struct Case {
    Source source;
    bool isTask;
    int ranking, pairs;
    const char* skin;
  };
  // For rankings 1 to 3 the skin number is 4 minus the ranking, so ranking 3 gives rank1. The
  // values just outside, 0 and 4, fall back to blue. A ranked box keeps its skin even with a
  // single pair, whereas a task box is green with two pairs and blue with one.
  const Case cases[] = {{Source::eRoundRobin, false, 3, 1, "rank1"}, {Source::eRoundRobin, false, 2, 2, "rank2"},
                        {Source::eRoundRobin, false, 1, 2, "rank3"}, {Source::eRoundRobin, false, 0, 2, "blue"},
                        {Source::eRoundRobin, false, 4, 2, "blue"},  {Source::eDailyTask, true, -1, 2, "green"},
                        {Source::ePay, false, -1, 3, "blue"},        {Source::eDailyTask, true, -1, 1, "blue"}};
  for (const Case& c : cases) {
    // The parentheses matter: they make c.pairs copies of one pair.
    Items items(c.pairs, {ItemType::VortexBall, 1});
    ASSERT_TRUE(Open(items, c.source, c.isTask, false, c.ranking));
    EXPECT_EQ(Skin(), c.skin) << "ranking " << c.ranking << ", " << c.pairs << " pairs";
    // The form is closed and a frame stepped before the next case, so each look is read from a
    // newly opened form.
    window->Close(true);
    Frames(1);
  }
}

TEST_F(UIFormItemGetTest, SeveralPairsWaitForTheBoxToOpenAndFollowItsSlots) {
  ASSERT_TRUE(Open({{ItemType::Golds, 80}, {ItemType::VortexBall, 1}, {ItemType::SilverCardBag, 1}}));
  EXPECT_EQ(Playing(), "show");
  EXPECT_FALSE(ClaimShown());
  // One frame is about 0.017 s, still short of the 0.03 s delay; two more bring it to 0.05 s.
  Frames(1);
  EXPECT_TRUE(window->slotNode.empty()) << "the items show 0.03 s after opening";
  Frames(2);
  ASSERT_EQ(window->slotNode.size(), 3u);
  // Slot names count from 1, and each of the three must hold exactly one item, so no two items
  // share a slot.
  for (int k = 1; k <= 3; ++k)
    EXPECT_EQ(window->gift_box->GetSlotObject("item_" + std::to_string(k))->childs.size(), 1u) << k;
  // 43 frames are about 0.72 s, just past the 0.7 s of show. The digit in open3 and stand3 is the
  // number of pairs.
  Frames(40);
  EXPECT_EQ(Playing(), "open3");
  EXPECT_FALSE(ClaimShown());
  Frames(80);  // show 0.7 s + open3 1.24 s
  EXPECT_EQ(Playing(), "stand3");
  EXPECT_TRUE(ClaimShown());
  EXPECT_TRUE(window->isTouchEnable);
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(UIFormItemGetTest, OnePairSitsAtTheBoxOriginAndTheClaimShowsAtOnce) {
  ASSERT_TRUE(Open({{ItemType::LightingBall, 2}}, Source::eDailyTask, true));
  EXPECT_TRUE(ClaimShown());
  Frames(14);  // 0.03 s, then 0.2 s into the squash
  ASSERT_EQ(window->slotNode.size(), 1u);
  qb::ItemGet* item = window->slotNode[0].Get();
  EXPECT_EQ(item->transform()->localPosition(), (engine::Vec3{0, 0, 0}));
  EXPECT_LT(item->item->transform()->localScale().y, 0.7f) << "a task reward squashes once";
  // After 28 frames, about 0.47 s, the squash must have returned to full height.
  Frames(14);
  EXPECT_FLOAT_EQ(item->item->transform()->localScale().y, 1.0f);
}

TEST_F(UIFormItemGetTest, ALongerListThanTheBoxCanOpenShowsTheClaimAtOnceWithAWarning) {
  // Nine pairs would need an animation named open9. Since the box has none, there is no end of
  // opening to wait for, and the claim must show at once or the form could not be left.
  ASSERT_TRUE(Open(Items(9, {ItemType::VortexBall, 1})));
  EXPECT_TRUE(ClaimShown());
  EXPECT_THAT(problems, ::testing::Contains(::testing::HasSubstr("no animation open9; the claim shows at once")));
}

TEST_F(UIFormItemGetTest, TheClaimFliesEightCoinsARefreshesAndClosesAfterTheCoinsHaveFlown) {
  ASSERT_TRUE(Open({{ItemType::VortexBall, 1}, {ItemType::Golds, 100}}));
  int claims = 0;
  // The counter shows how often the callback runs, which is what the repeated clicks below put to
  // the test.
  window->RegisterClaimCallback([&] { ++claims; });
  Frames(130);
  // Claim waits for this flag to fall, so it has to be true beforehand for the wait to mean
  // anything.
  ASSERT_TRUE(window->isTouchEnable);
  Claim();
  EXPECT_THAT(heard, ElementsAre("RefreshGolds", "RefreshProp")) << "the list's last pair is coins: no RefreshGetProp";
  EXPECT_TRUE(window->slotNode.empty());
  EXPECT_FALSE(window->btn_claim->interactable());
  Click();
  Click();
  // Coins leave at 0, 0.175 and 0.35 s, and the fourth only at 0.525 s, so three are out after 0.5
  // s. The eighth leaves at 7 * 0.175 = 1.225 s, before the next check at 1.33 s.
  Frames(30);
  EXPECT_EQ(claims, 1) << "the claim callback runs after the first accepted click only";
  EXPECT_EQ(Flying("coin"), 3) << "one coin every 0.175 s";
  Frames(50);
  EXPECT_EQ(Flying("coin"), 8) << "eight coins, none arrived yet";
  ASSERT_TRUE(IsOpen("UIFormItemGet")) << "still open 1.3 s after the claim";
  Frames(40);
  EXPECT_FALSE(IsOpen("UIFormItemGet")) << "closed 1.725 s after the claim, with its pop-out";
  EXPECT_EQ(claims, 1);
}

TEST_F(UIFormItemGetTest, BoostersFlyToTheBoosterBarAndTheLastOneRefreshesIt) {
  // The booster is the last pair here, so RefreshGetProp must follow, but only once it has landed:
  // 70 frames are about 1.17 s against 1.0 s of bursts and flight.
  ASSERT_TRUE(Open({{ItemType::Golds, 10}, {ItemType::AddThreeBall, 1}}));
  Frames(130);
  Claim();
  EXPECT_THAT(heard, ElementsAre("RefreshGolds", "RefreshProp"));
  Frames(70);  // 0.3 s of bursts, 0.7 s of flight
  EXPECT_THAT(heard, ElementsAre("RefreshGolds", "RefreshProp", "RefreshGetProp"));
}

TEST_F(UIFormItemGetTest, WithoutCoinsTheClaimClosesAtOnceAndAnEmptyListGrantsNothing) {
  int golds = Count(ItemType::Golds);
  ASSERT_TRUE(Open({}));
  EXPECT_TRUE(ClaimShown());
  Frames(3);
  Claim();
  EXPECT_THAT(heard, IsEmpty());
  // A third of a second is enough here because no coin flight holds the form open.
  Frames(20);
  EXPECT_FALSE(IsOpen("UIFormItemGet"));
  EXPECT_EQ(Count(ItemType::Golds), golds);
}

TEST_F(UIFormItemGetTest, ACoinTargetOrCurveHeightSetByTheOpenerServesOneRead) {
  ASSERT_TRUE(Open({{ItemType::Golds, 10}, {ItemType::Golds, 20}}));
  engine::RectTransform* drillCounter = window->challenge_collect_02_location.Get();
  window->Coin_Location(drillCounter);
  window->Cdy(0.15f);
  // Reading uses the value up: the first read returns what was set and the second the default. The
  // order of these reads therefore matters, and one more read would change the result.
  EXPECT_EQ(window->Coin_Location(), drillCounter);
  EXPECT_EQ(window->Coin_Location(), window->coin_fly_location.Get());
  EXPECT_FLOAT_EQ(window->Cdy(), 0.15f);
  EXPECT_FLOAT_EQ(window->Cdy(), 0.6f);
  window->Close(true);
  Frames(1);
  ASSERT_TRUE(Open({{ItemType::Golds, 10}}, Source::ePay, false, true));
  EXPECT_EQ(window->Coin_Location(), window->coin_fly_location_shop.Get()) << "a purchase from the shop";
}

TEST_F(UIFormItemGetTest, AnOpenerGoesOnOnceTheWindowIsGone) {
  int golds = Count(ItemType::Golds);
  bool wentOn = false;
  // The grant happens inside the call, while the callback waits for the form to go.
  auto* opened = UIFormItemGet::ShowReward({{ItemType::Golds, 25}}, Source::eCdKey, false, false, -1, [&] { wentOn = true; });
  ASSERT_TRUE(opened);
  EXPECT_EQ(Count(ItemType::Golds), golds + 25);
  EXPECT_FALSE(wentOn);
  opened->Close(true);
  Frames(1);
  EXPECT_TRUE(wentOn) << "the opener goes on once the window is gone";
}

TEST_F(UIFormItemGetTest, TheTrophyFormFliesTheTrophyToItsPlaceAndCallsBackWithoutGranting) {
  int golds = Count(ItemType::Golds);
  window = qb::UI_ManagerEx::PopUpForm<UIFormItemGet>(qb::UI_Manager::GetInstance());
  ASSERT_TRUE(window);
  int arrived = 0;
  // This overload takes a callback instead of a list of items, and the coin count must be the same
  // at the end.
  window->InitWithItem(2, [&] { ++arrived; });
  Frames(3);
  EXPECT_FALSE(window->reward->gameObject()->activeSelf());
  ASSERT_EQ(window->gift_box->GetSlotObject("item_1")->childs.size(), 1u);
  Frames(72);  // 0.03 s + 0.175 s + 1 s
  EXPECT_FALSE(window->gift_box->gameObject()->activeSelf()) << "the box gives way to the trophy";
  EXPECT_EQ(Flying("challenge_trophy"), 1);
  EXPECT_EQ(arrived, 0);
  // About 2 s after opening the flight is over. The callback comes first, and the flying object
  // may need the two further frames to disappear.
  Frames(45);
  EXPECT_EQ(arrived, 1);
  Frames(2);
  EXPECT_EQ(Flying("challenge_trophy"), 0);
  EXPECT_TRUE(IsOpen("UIFormItemGet")) << "the caller closes this form";
  EXPECT_EQ(Count(ItemType::Golds), golds);
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(UIFormItemGetTest, TheHeadlessPicturesShowOnePairAndThreeOverTheOpenBox) {
  ASSERT_TRUE(Open({{ItemType::Golds, 80}}));
  Frames(40);
  auto one = Picture("UIFormItemGet_one");
  ASSERT_TRUE(one);
  // the coin icon at the box's origin (pixel 360, 680), the green claim button below it
  engine::Color coin = one->GetPixel(360, 680);
  EXPECT_GT(coin.r, 0.6f);
  EXPECT_GT(coin.r, coin.b + 0.2f) << "the gold coin";
  EXPECT_LT(Distance(one->GetPixel(240, 1040), Texel("button_green", 30, 60)), 0.15f) << "claim button";
  engine::Color dim = one->GetPixel(40, 1240);
  EXPECT_LT(dim.r + dim.g + dim.b, 0.9f) << "the screen behind is dimmed";
  // The first form is removed so that it cannot show through in the second picture.
  window->Close(true);
  Frames(1);

  OpenThreeOverTheBox();
  auto three = Picture("UIFormItemGet_three");
  ASSERT_TRUE(three);
  ExpectThreeItemsOverTheOpenBox(*three);
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(UIFormItemGetWindowTest, TheWindowDrawsTheItemsOverTheOpenBoxToo) {
  OpenThreeOverTheBox();
  // The sampled pixels assume a 720 wide picture, so another size stops the test here rather than
  // failing on colours.
  ASSERT_EQ(engine::Screen::width(), 720) << "the display gave another window size";
  auto pixels = platform->RenderAndRead();
  ASSERT_TRUE(pixels);
  std::filesystem::create_directories("screenshots");
  EXPECT_TRUE(platform->SaveScreenshot("screenshots/UIFormItemGet_window.png"));
  ExpectThreeItemsOverTheOpenBox(*pixels);
}
