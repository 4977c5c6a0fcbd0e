// The card collection page of the shipped main menu, turned to by its tab: locked below level 40,
// the unlock and its tutorial at exactly 40, the totals, the fragment bar and its gold card, the
// daily free card and its countdown, the group tiles and a group's album with its zoom. Its
// headless pictures are checked by pixels.
#include "events/cards/UIFormCardSet.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>

#include "CardsFixture.h"
#include "MenuFixture.h"
#include "board/pack/LevelManager.h"
#include "corelib/asset/AssetRefManager.h"
#include "engine/FakeSdkBackend.h"
#include "engine/sdk/SdkBridge.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "events/cards/CardItem.h"
#include "events/cards/CardRowItem.h"
#include "events/cards/CardScrollViewController.h"
#include "events/cards/CardSetItem.h"
#include "events/cards/CardSetRowItem.h"
#include "events/cards/CardSetScrollViewController.h"
#include "events/cards/CardSystem.h"
#include "events/cards/Token_bar.h"
#include "events/cards/UIFormCard.h"
#include "events/cards/UIFormCardGet.h"
#include "events/cards/UIFormCardbagGet.h"
#include "events/dailytask/DailyTaskSystem.h"
#include "scene/AssetManager.h"
#include "screens/cover/ShellScenes.h"
#include "screens/mainmenu/MainScrollerController.h"
#include "screens/shell/CustomSceneManager.h"
#include "screens/shell/Timer.h"
#include "services/data/CardGroupConfig.h"
#include "services/data/GameData.h"
#include "services/remote/RemoteConfig.h"
#include "services/sdk/VantSdk.h"
#include "services/tables/RunDataManager.h"

namespace {

using qb::CardSystem;
using qb::CardType;
using qb::UIFormCardSet;

// Opens the main menu at a chosen level, turns it to the card page and checks the labels, visible
// parts, stored card state and rendered pixels that follow. Cards are seeded before OpenPage
// wherever a test needs them, so the page is entered with them in place. Tile leads from the
// page's scroller to one group's tile, and the pop-ups a click opens are fetched from UI_Manager.
// Time moves by Seconds and Frames, so a check placed between two of them sees the state part-way
// through an animation.
constexpr int kCardPage = 3;

class UIFormCardSetTest : public e2etest::WithCards<e2etest::MenuTest> {
 protected:
  // The base fixture is set up before the daily task state is reset, and TearDown runs the reverse
  // order, so the reset happens while the base is still standing and no task state passes from one
  // test to the next.
  void SetUp() override {
    WithCards::SetUp();
    qb::DailyTaskSystem::ResetForTests();
  }
  void TearDown() override {
    qb::DailyTaskSystem::ResetForTests();
    WithCards::TearDown();
  }
  // The menu at a top level, turned to the card page.
  void OpenPage(int top) {
    Open(top);
    // The cast gives null for a page of another type, so the assertion below checks the page
    // number as well as the page's presence.
    page = dynamic_cast<UIFormCardSet*>(pager->Page(kCardPage));
    ASSERT_NE(page, nullptr);
    // Cleared after the menu is up and just before the tab click, so CardShows counts what
    // entering the page reports and not what loading the menu sent.
    fake->calls.clear();
    ASSERT_TRUE(pager->TopUIClick(kCardPage, nullptr));
    Seconds(1);
  }
  int CardShows() {
    int n = 0;
    // The comparison adds 1 for a line that contains the text and 0 otherwise; the text may stand
    // anywhere in the line.
    for (const std::string& line : CardEvents()) n += line.find("show,1") != std::string::npos;
    return n;
  }
  // The tile of group g: two tiles a row.
  qb::CardSetRowItem* Tile(int g) const {
    // Group 3 gives row 3 / 2 = 1 and tile 3 % 2 = 1. A row that is absent, of another type or too
    // short gives null, so callers check the result before using it.
    auto* row = dynamic_cast<qb::CardSetItem*>(page->scrollview->scroller->GetCellViewAtDataIndex(g / 2));
    size_t i = static_cast<size_t>(g % 2);
    return row && i < row->rowCellViews.size() ? row->rowCellViews[i].Get() : nullptr;
  }
  static qb::UIFormCardGet* Reveal() { return qb::UI_Manager::GetInstance()->GetWindow<qb::UIFormCardGet>(); }

  UIFormCardSet* page = nullptr;
};

}  // namespace

TEST_F(UIFormCardSetTest, BelowLevelFortyOnlyTheLockShowsAndTheFirstEntryIsReported) {
  OpenPage(39);
  EXPECT_TRUE(Shown(page->card_lock_bg));
  EXPECT_FALSE(Shown(page->collect_board));
  // One report for one entry, even though the page is locked at level 39, one below the limit.
  EXPECT_EQ(CardShows(), 1);
  auto picture = Picture("UIFormCardSet_locked");
  ASSERT_TRUE(picture);
  engine::Color lock = picture->GetPixel(120, 800);
  EXPECT_LT(lock.r, 0.45f) << "the dark lock panel on the page";
  auto bg = engine::SpriteAtlas::Find("Art/ui", "background");
  ASSERT_TRUE(bg);
  // The expected colour is read from the background art at the same relative spot as the screen
  // pixel: 30 of 720 across and 600 of 1280 down, scaled to the sprite's rect and moved by its
  // place in the texture. It holds whatever the sprite's size.
  engine::Color around = bg->texture()->GetPixel(bg->rect().x + bg->rect().width * 30 / 720, bg->rect().y + bg->rect().height * 600 / 1280);
  EXPECT_LT(Distance(picture->GetPixel(30, 600), around), 0.15f) << "the page's background around it";
}

TEST_F(UIFormCardSetTest, TheOpenPageShowsTotalsFragmentsTheFreeCardAndTheGroups) {
  // Set by hand because the card is drawn before OpenPage passes the level to the menu.
  qb::UserManager::GetInstance()->SetTopLevelId(41);
  Cards().AddCard(*Cards().GetRangeCardId(CardType::eSilver));  // the first card ever
  Cards().AddFragmentCount(120);
  Cards().AddFragmentCnt = 0;  // gained before this run
  OpenPage(41);
  EXPECT_FALSE(Shown(page->card_lock_bg));
  // No group is complete yet. With four groups and nine cards in each, the two labels read 0/4 and
  // 1/36.
  EXPECT_EQ(page->tb_set_num->text(), "0/" + std::to_string(config->_datas.size()));
  EXPECT_EQ(page->tb_card_num->text(), "1/" + std::to_string(config->_datas.size() * 9));
  EXPECT_EQ(page->token_num->text(), "120/100");
  EXPECT_TRUE(Shown(page->btn_icon_specialcard));
  EXPECT_FALSE(Shown(page->icon_specialcard));
  EXPECT_TRUE(Shown(page->ad_free_card));
  // Two tiles a row: the open group with its progress, the next one with its levels left
  ASSERT_EQ(page->scrollview->cellNum, static_cast<int>(config->_datas.size() + 1) / 2);
  ASSERT_NE(Tile(0), nullptr);
  EXPECT_TRUE(Tile(0)->isUnlock);
  EXPECT_EQ(Tile(0)->txt_num->text(), "1/9");
  EXPECT_TRUE(Shown(Tile(0)->newdot));
  ASSERT_NE(Tile(1), nullptr);
  EXPECT_FALSE(Tile(1)->isUnlock);
  // The label holds the group's unlock level less the current 41, so it follows the config if the
  // level there changes.
  EXPECT_EQ(Tile(1)->open_level_left->text(), "Levels to go: " + std::to_string(config->_datas[1]._unlockLevelId - 41));
  EXPECT_FALSE(Shown(Tile(1)->slider));
  EXPECT_FALSE(Shown(Tile(1)->reward_num));
  EXPECT_FALSE(Shown(Tile(1)->btn_cardbag_open));
  auto picture = Picture("UIFormCardSet");
  ASSERT_TRUE(picture);
  engine::Color board = picture->GetPixel(330, 275);
  EXPECT_GT(board.r, 0.9f) << "the cream totals board";

  // The gold card: 100 fragments spent, the bar runs down from 120 once the reveal has gone
  page->btn_icon_specialcard->onClick().Invoke();
  ASSERT_NE(Reveal(), nullptr);
  // The store is charged at the click, 120 - 100 = 20, while the label stays at the old count
  // until the reveal is closed. The label checks below therefore stand on both sides of the bar's
  // run.
  EXPECT_EQ(Cards().GetFragmentCount(), 20);
  Seconds(0.2f);
  Reveal()->Close(true);
  Frames(2);
  EXPECT_EQ(page->token_num->text(), "120/100");
  Seconds(0.8f);
  EXPECT_EQ(page->token_num->text(), "20/100");
  // With 20 fragments the 100 needed are no longer there, so the plain icon takes the place of the
  // button.
  EXPECT_TRUE(Shown(page->icon_specialcard));

  // The free card: taken and saved before the draw, then the countdown to midnight
  page->ad_free_card->onClick().Invoke();
  // True means the free card can still be taken, so it turns false with the click and true again
  // when the countdown ends.
  EXPECT_FALSE(Cards().IsGetFreeCard());
  EXPECT_TRUE(Shown(page->ad_freecard_cd));
  EXPECT_FALSE(Shown(page->ad_free_card));
  // The label's timer and GetCountDown are read at different moments, hence the two seconds of
  // tolerance.
  EXPECT_NEAR(page->time_txt->timeRemaining(), CardSystem::GetCountDown(), 2);
  ASSERT_NE(Reveal(), nullptr);
  Reveal()->Close(true);
  page->time_txt->SetTimeRemaining(0.05f);  // midnight on screen
  Seconds(0.2f);
  EXPECT_TRUE(Cards().IsGetFreeCard());
  EXPECT_TRUE(Shown(page->ad_free_card));
}

TEST_F(UIFormCardSetTest, AGroupsAlbumZoomsACardAndClearsItsNewMarksOnClose) {
  // The values are group, card within the group and type. Two new cards are needed to tell the
  // mark cleared by a zoom from those cleared on closing.
  Cards().AddCard({0, 0, CardType::eSilver});
  Cards().AddCard({0, 4, CardType::eSilver});
  OpenPage(41);
  ASSERT_NE(Tile(0), nullptr);
  Tile(0)->btn_cardbag_open->onClick().Invoke();
  // The tile's dot goes as the album opens, although the cards' own new marks are still set, as
  // the check on card 0 below shows.
  EXPECT_FALSE(Shown(Tile(0)->newdot));
  auto* album = qb::UI_Manager::GetInstance()->GetWindow<qb::UIFormCard>();
  ASSERT_NE(album, nullptr);
  Frames(3);
  // Nine cards at three a row make three rows.
  EXPECT_EQ(album->cardScrollViewController->cellNum, 3);
  EXPECT_EQ(album->title->text(), config->_datas[0]._name);
  auto rows = album->cardScrollViewController->scroller->ActiveCellViews();
  ASSERT_EQ(rows.size(), 3u);
  // Called directly with group, card and screen position, without going through the cell's button.
  album->ClickButton(0, 4, 0, 0);
  EXPECT_FALSE(Cards().IsNewCard(4)) << "its new mark goes at once";
  EXPECT_TRUE(Cards().IsNewCard(0));
  Seconds(0.25f);
  ASSERT_TRUE(album->item);
  EXPECT_NEAR(album->item->transform()->localScale().x, qb::UIFormCard::kZoomScale, 1e-3f);
  auto picture = Picture("UIFormCard_zoom");
  ASSERT_TRUE(picture);
  engine::Color zoomed = picture->GetPixel(300, 600);
  // Comparing green with red, and not with an exact colour, leaves room for blending and scaling.
  EXPECT_GT(zoomed.g, zoomed.r + 0.2f) << "the teal picture of the zoomed card";
  album->black_card_close->onClick().Invoke();
  Seconds(0.3f);
  // The zoomed copy must be gone before the album itself is closed, so the two closings are
  // checked apart.
  EXPECT_FALSE(album->item);
  album->Close(true);
  Frames(2);
  EXPECT_FALSE(Cards().IsNewCard(0)) << "the group's marks go when the album closes";
}

TEST_F(UIFormCardSetTest, AtLevelFortyTheFirstEntryUnlocksThePageAndRunsItsTutorial) {
  OpenPage(40);
  // OpenPage has already run one second, so the tutorial is under way here: its flag is spent and
  // the pager is blocked until it ends, within the four seconds below.
  EXPECT_FALSE(Cards().IsTeach(40)) << "saved at the start";
  EXPECT_FALSE(pager->IsTouchEnable());
  EXPECT_TRUE(Shown(page->teach_lv40));
  Seconds(4);
  EXPECT_TRUE(pager->IsTouchEnable());
  EXPECT_TRUE(Shown(page->collect_board));
  EXPECT_TRUE(Shown(page->ad_free_card));
}

TEST_F(UIFormCardSetTest, FourGroupsOpenByTheirLevelsTwoARowAndTheNightSkyAlbumShowsItsCards) {
  // The table and the group indices below rely on exactly four groups.
  ASSERT_EQ(config->_datas.size(), 4u);
  // Read from the config, so one level less leaves just the last group locked with one level to
  // go.
  const int lastOpens = config->_datas[3]._unlockLevelId;
  Cards().AddCard({2, 3, CardType::eSilver});
  Cards().AddCard({3, 0, CardType::eSilver});
  Cards().AddCard({3, 8, CardType::eGold});
  OpenPage(lastOpens - 1);
  ASSERT_EQ(page->scrollview->cellNum, 2);
  const struct {
    int group;
    bool open;
    // Left empty for the locked group, whose count is not compared.
    std::string count;
  } tiles[] = {{0, true, "0/9"}, {1, true, "0/9"}, {2, true, "1/9"}, {3, false, ""}};
  for (const auto& t : tiles) {
    SCOPED_TRACE(t.group);
    qb::CardSetRowItem* tile = Tile(t.group);
    ASSERT_NE(tile, nullptr);
    EXPECT_TRUE(tile->gameObject()->activeSelf());
    EXPECT_EQ(tile->cb_title_text->text(), config->_datas[static_cast<size_t>(t.group)]._name);
    EXPECT_EQ(tile->isUnlock, t.open);
    if (t.open) {
      EXPECT_EQ(tile->txt_num->text(), t.count);
    }
  }
  EXPECT_EQ(Tile(3)->open_level_left->text(), "Levels to go: 1");
  // One card in group 2 and two in group 3 make three: cards of a still locked group count towards
  // the total.
  EXPECT_EQ(page->tb_card_num->text(), "3/36");
  auto rows = Picture("UIFormCardSet_four_groups");
  ASSERT_TRUE(rows);
  // The forest tile's green picture in the second row
  EXPECT_GT(e2etest::CountPixels(*rows, 70, 700, 330, 880, e2etest::ForestGreen), 200) << "the forest group's green picture";

  // At the last group's level its album opens: the owned cards show their art, the others covered
  qb::UserManager::GetInstance()->SetTopLevelId(lastOpens);
  page->scrollview->EnterForm(false);  // the list as the next load of the menu builds it
  Frames(2);
  ASSERT_TRUE(Tile(3)->isUnlock);
  Tile(3)->btn_cardbag_open->onClick().Invoke();
  auto* album = qb::UI_Manager::GetInstance()->GetWindow<qb::UIFormCard>();
  ASSERT_NE(album, nullptr);
  Seconds(1);
  EXPECT_EQ(album->title->text(), "Night Sky");
  EXPECT_EQ(album->token_bar->card_num->text(), "2/9");
  auto picture = Picture("UIFormCard_night_sky");
  ASSERT_TRUE(picture);
  // Cards lie three a row, so card 4 is in row 1, column 1. The result is null when that row has
  // no cell.
  auto cardAt = [&](int index) {
    auto* row = dynamic_cast<qb::CardItem*>(album->cardScrollViewController->scroller->GetCellViewAtDataIndex(index / 3));
    return row ? row->rowCellViews[static_cast<size_t>(index % 3)].Get() : nullptr;
  };
  ASSERT_NE(cardAt(0), nullptr);
  EXPECT_TRUE(Shown(cardAt(0)->card_img));
  // Card 4 is not among the two owned cards, 0 and 8, so its cover is shown.
  EXPECT_TRUE(Shown(cardAt(4)->card_bg_none));
  // The card's own position is passed, as a tap on its cell would have it.
  album->ClickButton(3, 0, cardAt(0)->transform()->position().x, cardAt(0)->transform()->position().y);
  Seconds(0.3f);
  auto zoomed = Picture("UIFormCard_night_sky_zoom");
  ASSERT_TRUE(zoomed);
  EXPECT_GT(e2etest::CountPixels(*zoomed, 200, 420, 520, 860, e2etest::NightPurple), 400)
      << "the zoomed moon card's night-purple background";
}

TEST_F(UIFormCardSetTest, ACompletedGroupsClaimOpensItsAwardAndMarksTheTileCompleted) {
  // Nine different cards complete the group; the loop takes its count from CardSystem so that it
  // stays complete if the size changes.
  for (int card = 0; card < CardSystem::kCardsPerGroup; ++card) Cards().AddCard({0, card, CardType::eSilver});
  OpenPage(41);
  qb::CardSetRowItem* tile = Tile(0);
  ASSERT_NE(tile, nullptr);
  EXPECT_EQ(tile->txt_num->text(), "9/9");
  EXPECT_FALSE(Shown(tile->slider)) << "a full group shows no progress";
  EXPECT_TRUE(Shown(tile->open));
  EXPECT_FALSE(Shown(tile->completed));
  EXPECT_FALSE(Shown(Tile(1)->open)) << "a locked group has nothing to claim";

  tile->open->onClick().Invoke();
  EXPECT_NE(qb::UI_Manager::GetInstance()->GetWindow<qb::UIFormCardbagGet>(), nullptr);
  // No frame is run after the click: the tile changes from claimable to completed at once, while
  // the award window is still open.
  EXPECT_TRUE(Shown(tile->completed));
  EXPECT_FALSE(Shown(tile->open));
}
