/*
 * Drives the card collection through draws, added cards, fragments and the red dot, using a small
 * config and a user record that the tests edit directly. A draw only picks a card; AddCard puts it
 * in the archive, pays fragments for a copy and sends the analytics event, so the tests take the
 * two steps apart. CardSystem is one shared instance and some tests swap its config for an empty
 * one, so SetUp installs a full config each time. Levels gate everything: 40 for the system, then
 * each group's own unlock level.
 */
#include "events/cards/CardSystem.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "EventsFixture.h"

using qb::CardGroupConfig;
using qb::CardSystem;
using qb::CardType;
using qb::NewCardData;

namespace {
// Groups 0, 1 and 2 unlocked at 40, 40 and 60; cards 0 to 5 silver, 6 to 8 gold.
std::shared_ptr<CardGroupConfig> Config() {
  auto config = std::make_shared<CardGroupConfig>();
  config->_silverCardValue = 5;
  config->_goldCardValue = 20;
  for (int g = 0; g < 3; ++g) {
    qb::CardGroupData group;
    group._cardGroupId = g;
    group._unlockLevelId = g == 2 ? 60 : 40;
    group._award = {qb::ItemType::Golds, 100};
    for (int c = 0; c < 9; ++c) {
      qb::CardData card;
      card._cardId = c;
      card._cardType = c < 6 ? CardType::eSilver : CardType::eGold;
      group._cardList.push_back(card);
    }
    config->_datas.push_back(group);
  }
  return config;
}

class CardSystemTest : public eventstest::EventsTest {
 protected:
  void SetUp() override {
    EventsTest::SetUp();
    Cards().UseConfig(Config());
    Cards().Load();
    // Level 40 opens the system and groups 0 and 1, while group 2 stays locked until a test raises
    // the level to 60.
    User().topLevelId = 40;
    // Drops the calls recorded during set-up, so a test sees just its own.
    fake->calls.clear();
  }
  CardSystem& Cards() { return *CardSystem::GetInstance(); }
  qb::CardRef& Record() { return User().cardRef; }
  // Writes one copy of each card straight into the archive, bypassing AddCard, so no event,
  // fragment or new-card mark results. Keys run on through the groups, nine cards each: group 1,
  // card 3 is key 1 * 9 + 3 = 12.
  void Own(int group, std::initializer_list<int> cards) {
    for (int c : cards) Record()._cardArchive[CardSystem::CardKey(group, c)] = 1;
  }
  // The card texts sent as "card_collection" events since the last call.
  std::vector<std::string> CardEvents() {
    std::vector<std::string> texts;
    for (const std::string& line : TakeAnalytics())
      if (line.find("card_collection") != std::string::npos) {
        // The text is the last argument, so it starts after the last comma followed by a space;
        // the comma inside "repeat,0" has no space and does not split it. The line's final
        // character is left out.
        size_t from = line.rfind(", ") + 2;
        texts.push_back(line.substr(from, line.size() - from - 1));
      }
    return texts;
  }

  eventstest::ScriptedDraws draws;
};
}  // namespace

TEST_F(CardSystemTest, NoDrawBelowTheOpeningLevel) {
  User().topLevelId = 39;
  EXPECT_FALSE(Cards().GetRangeCardId(CardType::eGold));
  // A refused draw must not use up the fixed first card, which is still due once the level is
  // reached.
  EXPECT_FALSE(Record()._firstGetCard);
  EXPECT_FALSE(CardSystem::IsCardOpen(39));
  EXPECT_TRUE(CardSystem::IsCardOpen(40));
}

TEST_F(CardSystemTest, TheFirstDrawEverIsGroupZeroCardZeroSilver) {
  // Owning the card already and asking for gold both go against the expected result, which shows
  // that the first draw ignores ownership and the requested type.
  Own(0, {0});
  auto first = Cards().GetRangeCardId(CardType::eGold);
  ASSERT_TRUE(first);
  EXPECT_EQ(*first, (NewCardData{0, 0, CardType::eSilver}));
  EXPECT_TRUE(Record()._firstGetCard);
  EXPECT_EQ(Record()._cardArchive.size(), 1u);  // a draw adds nothing by itself
}

TEST_F(CardSystemTest, DrawsPreferUnownedCardsOfTheTypeInUnlockedGroups) {
  // Without this flag the first draw would return the fixed silver card instead of choosing among
  // the gold ones.
  Record()._firstGetCard = true;
  // gold cards of groups 0 and 1 (group 2 is locked at 60): keys 6, 7, 8, 15, 16, 17
  Own(0, {6, 8});
  Own(2, {6});
  std::set<std::pair<int, int>> seen;
  for (uint32_t raw = 0; raw < 8; ++raw) {
    draws.Raw({raw});
    auto card = Cards().GetRangeCardId(CardType::eGold);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->_cardType, CardType::eGold);
    seen.insert({card->_cardGroupId, card->_cardId});
  }
  // Of the six unlocked gold keys, 6 and 8 are owned, which leaves 7, 15, 16 and 17. The eight raw
  // values must reach all four and nothing else.
  EXPECT_EQ(seen, (std::set<std::pair<int, int>>{{0, 7}, {1, 6}, {1, 7}, {1, 8}}));

  // all gold cards of the unlocked groups owned: a duplicate of one of them
  Own(0, {7});
  Own(1, {6, 7, 8});
  seen.clear();
  for (uint32_t raw = 0; raw < 12; ++raw) {
    draws.Raw({raw});
    auto card = Cards().GetRangeCardId(CardType::eGold);
    ASSERT_TRUE(card);
    seen.insert({card->_cardGroupId, card->_cardId});
  }
  EXPECT_EQ(seen.size(), 6u);
  // Group 2's card 6 is owned, yet its group is locked, so it may not come up even as a duplicate.
  EXPECT_FALSE(seen.count({2, 6}));

  // no card of the type at all: none
  Cards().UseConfig(std::make_shared<CardGroupConfig>());
  EXPECT_FALSE(Cards().GetRangeCardId(CardType::eSilver));
}

TEST_F(CardSystemTest, AddingCardsCountsCopiesFragmentsAndEvents) {
  auto refreshes = CountRefreshes("RefreshCard");
  // a new card: owned, new, "repeat,0"
  Cards().AddCard({1, 3, CardType::eSilver});
  EXPECT_EQ(*refreshes, 1);
  EXPECT_TRUE(Cards().HasCards(12));
  EXPECT_TRUE(Cards().IsNewCard(12));
  EXPECT_TRUE(Cards().IsNewCards(1));
  EXPECT_EQ(Cards().GetFragmentCount(), 0);
  EXPECT_EQ(CardEvents(), (std::vector<std::string>{"repeat,0"}));
  // duplicates pay their type's fragments
  Cards().AddCard({1, 3, CardType::eSilver});
  // The config lists card 3 as silver, but the payout follows the type passed in: 5 for the silver
  // copy and 20 for this one make 25.
  Cards().AddCard({1, 3, CardType::eGold});
  EXPECT_EQ(Record()._cardArchive.at(12), 3);
  EXPECT_EQ(Cards().GetFragmentCount(), 25);
  EXPECT_EQ(Cards().AddFragmentCnt, 25);
  EXPECT_EQ(CardEvents(), (std::vector<std::string>{"repeat,1", "repeat,1"}));
  EXPECT_EQ(*refreshes, 3);
  // the card that completes its group
  Own(1, {0, 1, 2, 4, 5, 6, 7});
  Cards().AddCards({{1, 8, CardType::eGold}, {1, 8, CardType::eGold}});
  // The first copy of card 8 is new and completes the group; the second is a plain duplicate and
  // must not report the suit again.
  EXPECT_EQ(CardEvents(), (std::vector<std::string>{"repeat,0", "suit,1", "repeat,1"}));
  EXPECT_EQ(Cards().GetGroupCardCntByID(1), 9);
  EXPECT_EQ(Cards().GetCollectedCardGroupCnt(Cards().Config()->_datas), 1);
  // looking at the group clears its new cards and saves
  Cards().SetNewCards(1);
  EXPECT_FALSE(Cards().IsNewCards(1));
  EXPECT_TRUE(Saved()->cardRef._newCardIDs.empty());
  EXPECT_EQ(Saved()->cardRef._cardArchive.size(), 9u);
}

// Each reason for the dot is raised while the others are off, so that no reason can hide the
// failure of another.
TEST_F(CardSystemTest, TheRedDot) {
  Record()._firstGetCard = true;
  Record().isGetFreeCard = true;  // today's free card taken
  EXPECT_FALSE(Cards().IsShowRed());
  Record().isGetFreeCard = false;
  EXPECT_TRUE(Cards().IsShowRed());  // the free card
  Record().isGetFreeCard = true;
  Record()._fragmentCount = 100;
  EXPECT_TRUE(Cards().IsShowRed());
  Record()._fragmentCount = 99;
  Record()._newCardIDs = {3};
  EXPECT_TRUE(Cards().IsShowRed());
  Record()._newCardIDs.clear();
  // a complete group, unclaimed
  Own(0, {0, 1, 2, 3, 4, 5, 6, 7, 8});
  EXPECT_TRUE(Cards().IsShowRed());
  Cards().SetGroupRewardGet(0);
  EXPECT_FALSE(Cards().IsShowRed());
  // a complete locked group cannot be claimed
  Own(2, {0, 1, 2, 3, 4, 5, 6, 7, 8});
  EXPECT_FALSE(Cards().IsShowRed());
  User().topLevelId = 60;
  EXPECT_TRUE(Cards().IsShowRed());
  // off below 40 whatever is pending
  User().topLevelId = 39;
  Record()._newCardIDs = {3};
  EXPECT_FALSE(Cards().IsShowRed());
}

// The tutorial is due at exactly level 40 and until it is marked done. Taking the free card lasts
// until RestData makes it available again.
TEST_F(CardSystemTest, TutorialFreeCardAndCountdown) {
  EXPECT_TRUE(Cards().IsTeach(40));
  EXPECT_FALSE(Cards().IsTeach(41));
  Cards().SetTeach();
  EXPECT_FALSE(Cards().IsTeach(40));
  EXPECT_TRUE(Cards().IsGetFreeCard());
  Cards().SetGetFreeCard(true);
  EXPECT_FALSE(Cards().IsGetFreeCard());
  Record().RestData();
  EXPECT_TRUE(Cards().IsGetFreeCard());
  // the fixture's clock stands at 12:00
  EXPECT_EQ(CardSystem::GetCountDown(), 12 * 3600);
}

TEST_F(CardSystemTest, HundredFragmentsBuyAGoldDrawSpentOnlyForACard) {
  Record()._firstGetCard = true;
  Record()._fragmentCount = 99;
  EXPECT_FALSE(Cards().DrawFragmentCard());
  Record()._fragmentCount = 130;
  auto card = Cards().DrawFragmentCard();
  ASSERT_TRUE(card);
  EXPECT_EQ(card->_cardType, CardType::eGold);
  // One draw costs 100, so 130 leaves 30, and the recorded change is negative for spending.
  EXPECT_EQ(Cards().GetFragmentCount(), 30);
  EXPECT_EQ(Cards().AddFragmentCnt, -100);
  // no card of that kind to draw: the fragments stay
  Record()._fragmentCount = 100;
  Cards().UseConfig(std::make_shared<CardGroupConfig>());
  EXPECT_FALSE(Cards().DrawFragmentCard());
  EXPECT_EQ(Cards().GetFragmentCount(), 100);
}
