// The card reveal and the completed-group window over the shipped layouts and card art: the
// reveal adds and saves the card 0.03 s after opening, dissolves a new card's cover at
// "card_trans" and shows a duplicate's fragments; the group window pays its award on opening
// and flies its nine cards into place. Their headless pictures are checked by pixels.
#include "events/cards/UIFormCardGet.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "CardsFixture.h"
#include "ShellWindowFixture.h"
#include "corelib/asset/AssetRefManager.h"
#include "corelib/window/UI_Base.h"
#include "engine/FakeSdkBackend.h"
#include "engine/anim/TrackEntry.h"
#include "engine/sdk/SdkBridge.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine_sdl/SceneFixture.h"
#include "events/cards/CardRowItem.h"
#include "events/cards/CardSystem.h"
#include "events/cards/UIFormCard.h"
#include "events/cards/UIFormCardbagGet.h"
#include "scene/AssetManager.h"
#include "scene/MarrowGraphic_Extend.h"
#include "services/data/CardGroupConfig.h"
#include "services/sdk/VantSdk.h"
#include "services/tables/RunDataManager.h"

namespace {

using qb::CardSourceType;
using qb::CardSystem;
using qb::CardType;
using qb::NewCardData;
using qb::UIFormCardGet;

// Joins the card collection's fixture to the shell window fixture. Tests add cards straight to the
// collection or through a reveal, then read the window's own objects and the collection to see
// that both agree.
class UIFormCardGetTest : public e2etest::WithCards<e2etest::ShellWindowTest> {
 protected:
  void SetUp() override {
    WithCards::SetUp();
    qb::AssetManager::GetInstance().Load();
    // Level 40 settles which card groups are unlocked, and so which cards a draw can return. Tests
    // that need later groups raise it themselves.
    qb::UserManager::GetInstance()->SetTopLevelId(40);
  }
  void TearDown() override {
    qb::AssetManager::ResetForTests();
    WithCards::TearDown();
  }
  // Adds one frame to the whole frames asked for, so that a step due at exactly that moment has
  // run: 0.5 s gives 31 frames.
  void Seconds(float s) { Frames(static_cast<int>(s * 60) + 1); }
  // The reveal opened and handed the card in one frame, as its openers do.
  UIFormCardGet* Reveal(std::optional<NewCardData> card, CardSourceType source) {
    auto* window = qb::UI_ManagerEx::PopUpForm<UIFormCardGet>(qb::UI_Manager::GetInstance());
    // No frame may run between opening and this call, as the window starts its timed steps from
    // the card it has been given by then.
    if (window) window->InitCardData(card, source);
    return window;
  }
  static bool Open(const char* name) { return qb::UI_Manager::GetInstance()->IsWindowExist(name); }
};

}  // namespace

TEST_F(UIFormCardGetTest, EachSourceHasItsAnalyticsText) {
  const struct {
    CardSourceType source;
    const char* text;
  } cases[] = {{CardSourceType::eFree, "free,1"},          {CardSourceType::eRoad, "chest,1"},
               {CardSourceType::eDrill, "drill,1"},        {CardSourceType::eRanking, "rank,1"},
               {CardSourceType::eCardFragment, "token,1"}, {CardSourceType::eDailyTask, "daily_quest,1"},
               {static_cast<CardSourceType>(6), ""}};
  // The last entry is a number outside the listed sources and must give an empty text, not a null
  // pointer or a neighbour's text.
  for (const auto& c : cases) EXPECT_STREQ(UIFormCardGet::SourceText(c.source), c.text) << static_cast<int>(c.source);
}

TEST_F(UIFormCardGetTest, NoCardClosesTheRevealAtOnceSilently) {
  // The result is dropped on purpose: taking the events sent so far leaves only those of the
  // reveal for the check below.
  CardEvents();
  ASSERT_TRUE(Reveal(std::nullopt, CardSourceType::eFree));
  Frames(2);
  EXPECT_FALSE(Open("UIFormCardGet"));
  EXPECT_THAT(CardEvents(), ::testing::IsEmpty());
  EXPECT_EQ(Cards().GetCollectedCardCnt(), 0);
}

TEST_F(UIFormCardGetTest, TheFirstCardIsSavedAtOnceAndItsCoverDissolvesAtTheTurn) {
  std::optional<NewCardData> card = Cards().GetRangeCardId(CardType::eSilver);
  ASSERT_TRUE(card);
  // Cards have one running index, nine to a group: group * 9 + card. Group 0, card 0 is index 0,
  // the one asked for in HasCards and IsNewCard below; group 2, card 3 would be 21.
  EXPECT_EQ(card->_cardGroupId * 9 + card->_cardId, 0) << "the first card ever";
  CardEvents();
  UIFormCardGet* window = Reveal(card, CardSourceType::eDailyTask);
  ASSERT_NE(window, nullptr);
  // Read before any frame has run, so the event must come from InitCardData itself and not from
  // the later adding of the card.
  EXPECT_THAT(CardEvents(), ::testing::ElementsAre(::testing::HasSubstr("daily_quest,1")));
  // One frame is about 0.017 s, short of the 0.03 s delay; the two that follow bring it to 0.05 s
  // and past it.
  Frames(1);
  EXPECT_FALSE(Cards().HasCards(0)) << "added 0.03 s after opening";
  Frames(2);
  EXPECT_TRUE(Cards().HasCards(0));
  EXPECT_TRUE(Cards().IsNewCard(0));
  ASSERT_TRUE(window->shown);
  qb::CardRowItem* view = window->shown.Get();
  EXPECT_TRUE(view->IsNew());
  EXPECT_EQ(view->transform()->parent(), window->card_get_marrow->transform()) << "on the skeleton's card slot";
  EXPECT_EQ(window->card_get_marrow->GetCurrent(0)->animationName(), "card_get_show1");
  EXPECT_TRUE(Shown(view->card_bg_none));
  // 1 is the whole cover. The value falls as the cover dissolves, and card_bg_none is switched off
  // at the end.
  EXPECT_FLOAT_EQ(view->CoverValue(), 1);

  Seconds(0.75f + 0.7f);  // the turn, then half the dissolve
  EXPECT_GT(view->CoverValue(), 0.2f);
  EXPECT_LT(view->CoverValue(), 0.8f);
  EXPECT_TRUE(Shown(view->card_name)) << "the name fades in";
  // Kept to be compared with the finished card below, so it has to be taken while the dissolve is
  // under way.
  auto picture = Picture("UIFormCardGet_dissolving");
  ASSERT_TRUE(picture);
  Seconds(0.9f);
  EXPECT_FALSE(Shown(view->card_bg_none));
  EXPECT_TRUE(Shown(view->newdot));
  EXPECT_TRUE(Shown(window->claim_action)) << "a new card's claim after the cover is gone";
  EXPECT_FALSE(Shown(window->duplicate));
  EXPECT_FALSE(Shown(window->cardcoin));
  EXPECT_EQ(window->card_get_marrow->GetCurrent(0)->animationName(), "card_get_stand1");
  auto revealed = Picture("UIFormCardGet");
  ASSERT_TRUE(revealed);
  // The same point is read from the finished picture and from the half-dissolved one, so any
  // difference comes from the cover.
  engine::Color art = revealed->GetPixel(330, 600), covered = picture->GetPixel(330, 600);
  EXPECT_GT(art.r, art.g + 0.3f) << "the red picture of the first card";
  // Adds the differences at two points, because the dissolve may already have cleared the cover at
  // one of them.
  EXPECT_GT(Distance(art, covered) + Distance(picture->GetPixel(300, 520), revealed->GetPixel(300, 520)), 0.1f)
      << "half dissolved, some of the cover is still there";
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(UIFormCardGetTest, ClosingEarlyLosesNothingAndADuplicateShowsItsFragments) {
  // A reveal closed at once still leaves its card in the collection
  std::optional<NewCardData> first = Cards().GetRangeCardId(CardType::eSilver);
  UIFormCardGet* quick = Reveal(first, CardSourceType::eFree);
  // Three frames, or 0.05 s, get past the 0.03 s at which the card is added, while the rest of the
  // animation is still to come.
  Frames(3);
  quick->Close(true);
  Frames(1);
  EXPECT_TRUE(Cards().HasCards(0));

  // Every silver card owned: the draw hands back a duplicate
  for (const auto& group : config->_datas)
    if (group._unlockLevelId <= 40)
      for (const auto& c : group._cardList) Cards().AddCard({group._cardGroupId, c._cardId, CardType::eSilver});
  // Drawing does not add the card, so the fragment count read next is still the one from before
  // the reveal.
  std::optional<NewCardData> again = Cards().GetRangeCardId(CardType::eSilver);
  ASSERT_TRUE(again);
  int fragments = Cards().GetFragmentCount();
  UIFormCardGet* window = Reveal(again, CardSourceType::eFree);
  Frames(3);
  // A duplicate is paid out at the same early moment as a new card is added, well before the
  // window shows the fragments.
  EXPECT_EQ(Cards().GetFragmentCount(), fragments + config->GetCardValue(CardType::eSilver));
  ASSERT_TRUE(window->shown);
  EXPECT_FALSE(window->shown->IsNew());
  // With the three frames above this comes to about 0.87 s, just past the turn at 0.75 s but
  // before the show animation ends, so the fragments are up and the duplicate mark is not.
  Seconds(0.8f);
  EXPECT_TRUE(Shown(window->cardcoin)) << "the fragments at the turn";
  EXPECT_EQ(window->cardcoin_num->text(), std::to_string(config->GetCardValue(CardType::eSilver)));
  EXPECT_FALSE(Shown(window->duplicate)) << "after the show animation";
  Seconds(0.5f);
  EXPECT_TRUE(Shown(window->duplicate));
  EXPECT_TRUE(Shown(window->claim_action)) << "after the fragments' entry";
  // Brings the total to about 2.6 s. The effect is due 1.3 s after the turn, at about 2.05 s, and
  // the card must still not carry the dot of a new one.
  Seconds(1.2f);
  EXPECT_NE(window->cardcoin->transform()->Find("cardcoin_show"), nullptr) << "1.3 s after the turn";
  EXPECT_FALSE(Shown(window->shown->newdot));
}

TEST_F(UIFormCardGetTest, TheCompletedGroupPaysOnOpeningAndFliesItsNineCardsIntoPlace) {
  // Fills the group straight through the collection, so no reveal runs and the award is still
  // unpaid when its window opens.
  for (const auto& c : config->_datas[0]._cardList) Cards().AddCard({0, c._cardId, c._cardType});
  qb::UserManager* record = qb::UserManager::GetInstance();
  qb::ItemMeta award = config->_datas[0]._award;
  // Read after the cards are added and before InitData, so the difference is the group's award
  // alone.
  int before = record->GetItemCount(award._type);
  auto* window = qb::UI_ManagerEx::PopUpForm<qb::UIFormCardbagGet>(qb::UI_Manager::GetInstance());
  ASSERT_NE(window, nullptr);
  window->InitData(0);
  // No frame has run since InitData, so closing the window early cannot cost the player the award.
  EXPECT_EQ(record->GetItemCount(award._type), before + award._count) << "paid before anything shows";
  EXPECT_TRUE(Cards().HasGetReward(0));
  ASSERT_EQ(window->views.size(), 9u);
  // The views are held by slot, not by card number, and the slots run backwards through the group.
  // The checks on views[0] and views[8] below therefore speak of the last and the first card.
  EXPECT_EQ(window->views[0]->transform()->parent(), window->card_start[0].Get()) << "the last card in slot 0";
  Seconds(0.05f);
  for (const auto& view : window->views) EXPECT_FLOAT_EQ(view->transform()->localScale().x, 0);
  // Now about 0.4 s after opening: slot 0 has begun to grow, while slot 8 waits for its turn at
  // 0.9 s.
  Seconds(0.3f);
  EXPECT_GT(window->views[0]->transform()->localScale().x, 0) << "slot 0 (the group's last card) pops first";
  EXPECT_FLOAT_EQ(window->views[8]->transform()->localScale().x, 0) << "slot 8 0.9 s after opening";
  // At about 1.45 s even slot 8 has finished growing. The flight to the end places follows, and
  // the claim button appears only after it.
  Seconds(1.05f);
  for (const auto& view : window->views) EXPECT_NEAR(view->transform()->localScale().x, 1, 1e-4f);
  EXPECT_FALSE(Shown(window->claim_action));
  Seconds(0.9f);
  // Each view must land on the end place with its own slot number, so the order set at the start
  // holds through the flight.
  for (size_t k = 0; k < 9; ++k)
    EXPECT_NEAR((window->views[k]->transform()->position() - window->card_end[k]->position()).Length(), 0, 1e-3f) << k;
  Seconds(0.3f);
  EXPECT_TRUE(Shown(window->claim_action));
  auto picture = Picture("UIFormCardbagGet");
  ASSERT_TRUE(picture);
  // The three points lie on the diagonal of the three-by-three grid, 190 apart across and 250
  // down, and so touch every row and every column.
  for (auto [x, y] : {std::pair{170, 260}, std::pair{360, 510}, std::pair{550, 760}})
    EXPECT_GT(std::max({picture->GetPixel(x, y).r, picture->GetPixel(x, y).g, picture->GetPixel(x, y).b}), 0.5f)
        << "a card's picture at its place " << x << ", " << y;
  EXPECT_TRUE(problems.empty()) << problems.front();
}

namespace {

using UIFormCardGetWindowTest = sdltest::InWindow<UIFormCardGetTest>;

// How many sampled pixels of the revealed card's face pass a colour test.
template <class Match>
int FacePixels(const engine::Bitmap& picture, Match match) {
  // The box from (280, 490) to (440, 670) lies inside the card's face, so the colours of the
  // window around it do not add to the count.
  return e2etest::CountPixels(picture, 280, 490, 440, 670, match);
}

}  // namespace

TEST_F(UIFormCardGetTest, CardsOfTheLaterGroupsRevealTheirOwnArt) {
  // Raised to the level that unlocks the fourth group, index 3, so that both cards below belong to
  // open groups.
  qb::UserManager::GetInstance()->SetTopLevelId(config->_datas[3]._unlockLevelId);
  const struct {
    NewCardData card;
    const char* picture;
    bool (*match)(engine::Color);
  } cases[] = {{{2, 3, CardType::eSilver}, "UIFormCardGet_forest", e2etest::ForestGreen},
               {{3, 3, CardType::eSilver}, "UIFormCardGet_night_sky", e2etest::NightPurple}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.picture);
    UIFormCardGet* window = Reveal(c.card, CardSourceType::eDrill);
    ASSERT_NE(window, nullptr);
    // Three seconds take in the whole reveal, the turn and the dissolve included, so the picture
    // shows the uncovered card.
    Seconds(3);
    EXPECT_TRUE(Cards().HasCards(c.card._cardGroupId * 9 + c.card._cardId));
    ASSERT_TRUE(window->shown);
    // The card has one name label for silver and one for gold. Joining the two texts works for
    // either kind, and also fails if both are filled.
    EXPECT_EQ(window->shown->card_name->text() + window->shown->card_name_gold->text(),
              config->_datas[static_cast<size_t>(c.card._cardGroupId)]._cardList[static_cast<size_t>(c.card._cardId)]._name);
    EXPECT_FALSE(Shown(window->shown->card_bg_none)) << "the cover is gone";
    auto picture = Picture(c.picture);
    ASSERT_TRUE(picture);
    EXPECT_GT(FacePixels(*picture, c.match), 300) << "the group's own card background";
    // Closed and gone before the next round, so that only one reveal is open when its picture is
    // taken.
    window->Close(true);
    Frames(2);
  }
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(UIFormCardGetWindowTest, ANightSkyCardRevealsAndItsAlbumDrawsInAWindowAsHeadless) {
  qb::UserManager::GetInstance()->SetTopLevelId(config->_datas[3]._unlockLevelId);
  // The card is written out instead of drawn, as a draw could return any card. Group 3, card 4 is
  // the fifth of nine and so the middle one of its album page.
  UIFormCardGet* reveal = Reveal(NewCardData{3, 4, CardType::eSilver}, CardSourceType::eFree);
  ASSERT_NE(reveal, nullptr);
  Seconds(3);
  auto pixels = platform->RenderAndRead();
  ASSERT_TRUE(pixels);
  std::filesystem::create_directories("screenshots");
  EXPECT_TRUE(platform->SaveScreenshot("screenshots/UIFormCardGet_night_sky_window.png"));
  EXPECT_GT(FacePixels(*pixels, e2etest::NightPurple), 300) << "the revealed card's night sky";
  reveal->Close(true);
  Frames(2);

  auto* album = qb::UI_ManagerEx::PopUpForm<qb::UIFormCard>(qb::UI_Manager::GetInstance());
  ASSERT_NE(album, nullptr);
  // Turns the album to the group with index 3, the one that now holds the revealed card.
  album->SetIndex(3);
  Seconds(1);
  pixels = platform->RenderAndRead();
  ASSERT_TRUE(pixels);
  EXPECT_TRUE(platform->SaveScreenshot("screenshots/UIFormCard_night_sky_window.png"));
  // The box spans x 300 to 420, centred on 360, the middle of a screen 720 wide, where the fifth
  // card stands. It is owned only because the reveal above added it.
  EXPECT_GT(e2etest::CountPixels(*pixels, 300, 600, 420, 740, e2etest::NightPurple), 150)
      << "the owned nebula card, in the middle of the album";
  EXPECT_TRUE(problems.empty()) << problems.front();
}
