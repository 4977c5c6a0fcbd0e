/*
 * Draws cards, records them and answers what other code asks about the collection. A draw only
 * picks a card: GetRangeCardId changes nothing but the first-draw flag, and AddCard then writes
 * the archive, the new list or the fragments and broadcasts RefreshCard. Archive, new list and
 * balance live in the record behind cardRef, which Load points at the player's data. Changes stay
 * in memory until Save, which only SetNewCards calls by itself here.
 */
#include "events/cards/CardSystem.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "services/refresh/UI_Base_EventName.h"
#include "foundation/TimeUtil.h"
#include "services/analytics/CollectData.h"
#include "services/data/GameManager.h"
#include "services/record/UserManager.h"

namespace qb {

// Until Load finds a user, cardRef points at a record inside this object, since the other methods
// dereference it without a check.
void CardSystem::Awake() { cardRef = &unbound_; }

void CardSystem::Load() {
  if (UserManager* user = UserManager::GetInstance()) cardRef = &user->user.cardRef;
}

void CardSystem::Save() {
  if (UserManager* user = UserManager::GetInstance()) user->Save();
}

int CardSystem::TopLevel() {
  UserManager* user = UserManager::GetInstance();
  return user ? user->GetTopLevelId() : 0;
}

std::shared_ptr<const CardGroupConfig> CardSystem::Config() const {
  if (configOverride_) return configOverride_;
  GameManager* manager = GameManager::GetInstance();
  return manager ? manager->CardGroupConfig() : nullptr;
}

int32_t CardSystem::GetCountDown() { return TimeUtil::SecondsToLocalMidnight(); }

bool CardSystem::IsNewCard(int32_t key) const {
  const auto& keys = cardRef->_newCardIDs;
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

bool CardSystem::IsNewCards(int32_t groupId) const {
  // A group's keys are contiguous: group 2 covers 2 * 9 + 0 = 18 to 2 * 9 + 8 = 26.
  for (int card = 0; card < kCardsPerGroup; ++card)
    if (IsNewCard(CardKey(groupId, card))) return true;
  return false;
}

void CardSystem::SetNewCards(int32_t groupId) {
  for (int card = 0; card < kCardsPerGroup; ++card) RemoveNewCard(CardKey(groupId, card));
  Save();
}

void CardSystem::RemoveNewCard(int32_t key) { std::erase(cardRef->_newCardIDs, key); }

int32_t CardSystem::GetGroupCardCntByID(int32_t groupId) const {
  int32_t owned = 0;
  for (int card = 0; card < kCardsPerGroup; ++card) owned += HasCards(CardKey(groupId, card)) ? 1 : 0;
  return owned;
}

int32_t CardSystem::GetCollectedCardGroupCnt(const std::vector<CardGroupData>& groups) const {
  int32_t complete = 0;
  for (const CardGroupData& group : groups) {
    int32_t owned = 0;
    for (const CardData& card : group._cardList) owned += HasCards(CardKey(group._cardGroupId, card._cardId)) ? 1 : 0;
    complete += owned == kCardsPerGroup ? 1 : 0;
  }
  return complete;
}

void CardSystem::AddFragmentCount(int32_t n) {
  cardRef->_fragmentCount += n;
  // The counter moves with the balance: a gold draw at 130 fragments leaves 30 and lowers
  // AddFragmentCnt by 100.
  AddFragmentCnt += n;
}

std::optional<NewCardData> CardSystem::GetRangeCardId(CardType type) {
  int top = TopLevel();
  if (!IsCardOpen(top)) return std::nullopt;
  std::vector<NewCardData> unowned, owned;
  if (auto config = Config()) {
    for (const CardGroupData& group : config->_datas) {
      if (group._unlockLevelId > top) continue;
      for (const CardData& card : group._cardList) {
        if (card._cardType != type) continue;
        NewCardData candidate{group._cardGroupId, card._cardId, type};
        (HasCards(CardKey(group._cardGroupId, card._cardId)) ? owned : unowned).push_back(candidate);
      }
    }
  }
  // The level gate comes first, so a refused draw does not use up the fixed first card. The flag
  // is set here, before AddCard, and the requested type plays no part.
  if (!cardRef->_firstGetCard) {
    cardRef->_firstGetCard = true;
    return NewCardData{0, 0, CardType::eSilver};
  }
  // Owned cards are drawn only once no unowned card of the type is left. An empty pool means no
  // unlocked group holds the type, or there is no configuration.
  const std::vector<NewCardData>& pool = unowned.empty() ? owned : unowned;
  if (pool.empty()) return std::nullopt;
  return pool[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(pool.size())))];
}

std::optional<NewCardData> CardSystem::DrawFragmentCard() {
  if (GetFragmentCount() < kFragmentsPerGoldCard) return std::nullopt;
  std::optional<NewCardData> card = GetRangeCardId(CardType::eGold);
  if (card) AddFragmentCount(-kFragmentsPerGoldCard);
  return card;
}

void CardSystem::AddCard(const NewCardData& card) {
  int32_t key = CardKey(card._cardGroupId, card._cardId);
  // A repeat raises the copy count and pays the type's value in fragments, or 0 without a
  // configuration.
  if (auto found = cardRef->_cardArchive.find(key); found != cardRef->_cardArchive.end()) {
    ++found->second;
    auto config = Config();
    AddFragmentCount(config ? config->GetCardValue(card._cardType) : 0);
    CollectData::TrackCardCollection("repeat,1");
  } else {
    cardRef->_cardArchive[key] = 1;
    cardRef->_newCardIDs.push_back(key);
    CollectData::TrackCardCollection("repeat,0");
    // Counted after the insert, so the ninth different card reports the completed set; a repeat
    // cannot complete one.
    if (GetGroupCardCntByID(card._cardGroupId) == kCardsPerGroup) CollectData::TrackCardCollection("suit,1");
  }
  UI_Base_EventName::Broadcast(UI_Base_EventName::RefreshCard);
}

void CardSystem::AddCards(const std::vector<NewCardData>& cards) {
  for (const NewCardData& card : cards) AddCard(card);
}

bool CardSystem::CanClaimGroup(const CardGroupData& group) const {
  return TopLevel() >= group._unlockLevelId && GetGroupCardCntByID(group._cardGroupId) == kCardsPerGroup &&
         !HasGetReward(group._cardGroupId);
}

bool CardSystem::IsShowRed() const {
  if (!IsCardOpen(TopLevel())) return false;
  // The record is checked before the configuration, so a new card, 100 fragments or an untaken
  // free card answers without walking the groups.
  if (!cardRef->_newCardIDs.empty() || GetFragmentCount() >= kFragmentsPerGoldCard || IsGetFreeCard()) return true;
  auto config = Config();
  if (!config) return false;
  return std::any_of(config->_datas.begin(), config->_datas.end(),
                     [this](const CardGroupData& group) { return CanClaimGroup(group); });
}

}  // namespace qb
