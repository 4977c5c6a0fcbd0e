#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "events/SeamInstall.h"
#include "events/cards/CardScreens.h"
#include "foundation/Singleton.h"
#include "services/data/CardGroupConfig.h"
#include "services/data/NewCardData.h"
#include "services/record/CardRef.h"
#include "services/seams/ICardSystem.h"

namespace qb {

// The card collection: groups of nine cards from the card-group configuration, handed out by
// single draws that prefer cards not owned yet; a duplicate becomes fragments, and 100
// fragments buy a gold draw. The whole state is the player record's card record.
class CardSystem : public Singleton<CardSystem>, public ICardSystem {
 public:
  static constexpr int kCardsPerGroup = 9;
  static constexpr int kOpenLevel = 40;
  static constexpr int kFragmentsPerGoldCard = 100;

  static int32_t CardKey(int32_t groupId, int32_t cardId) { return groupId * kCardsPerGroup + cardId; }

  void Load() override;
  void Save();

  static bool IsCardOpen(int level) { return level >= kOpenLevel; }
  bool IsTeach(int level) const { return !cardRef->isTeach && level == kOpenLevel; }
  void SetTeach() { cardRef->isTeach = true; }
  bool IsGetFreeCard() const { return !cardRef->isGetFreeCard; }
  void SetGetFreeCard(bool taken) { cardRef->isGetFreeCard = taken; }
  // Seconds to the next local midnight.
  static int32_t GetCountDown();

  bool HasCards(int32_t key) const { return cardRef->_cardArchive.count(key) > 0; }
  bool IsNewCard(int32_t key) const;
  bool IsNewCards(int32_t groupId) const;
  // Takes the group's cards off the new list and saves.
  void SetNewCards(int32_t groupId);
  void RemoveNewCard(int32_t key);
  int32_t GetGroupCardCntByID(int32_t groupId) const;
  int32_t GetCollectedCardCnt() const { return static_cast<int32_t>(cardRef->_cardArchive.size()); }
  int32_t GetCollectedCardGroupCnt(const std::vector<CardGroupData>& groups) const;
  bool HasGetReward(int32_t groupId) const { return cardRef->_groupRewardGet.count(groupId) > 0; }
  void SetGroupRewardGet(int32_t groupId) { cardRef->_groupRewardGet[groupId] = true; }
  int32_t GetFragmentCount() const { return cardRef->_fragmentCount; }
  void AddFragmentCount(int32_t n);

  // The draw: none below the opening level; the first draw ever is group 0, card 0, silver;
  // then a card of the type not owned yet from the unlocked groups, else an owned one.
  std::optional<NewCardData> GetRangeCardId(CardType type);
  // The gold card that 100 fragments buy: drawn when the balance allows, and the fragments are
  // spent only when a card comes back; none otherwise.
  std::optional<NewCardData> DrawFragmentCard();
  // Puts a drawn card into the collection (fragments for a duplicate); the caller saves.
  void AddCard(const NewCardData& card);
  void AddCards(const std::vector<NewCardData>& cards);
  void ClearCards() { cardRef->_cardArchive.clear(); }
  bool IsShowRed() const;
  // The group's award can be taken: unlocked, all nine owned, not taken yet.
  bool CanClaimGroup(const CardGroupData& group) const;

  // The configuration read: the game manager's, unless one was put in its place (tests).
  std::shared_ptr<const CardGroupConfig> Config() const;
  void UseConfig(std::shared_ptr<const CardGroupConfig> config) { configOverride_ = std::move(config); }

  CardRef* cardRef = nullptr;
  // Fragments gained or spent since the collection page last showed them; not saved.
  int32_t AddFragmentCnt = 0;

 protected:
  void Awake() override;

 private:
  static int TopLevel();

  std::shared_ptr<const CardGroupConfig> configOverride_;
  CardRef unbound_;
  SeamInstall<ICardSystem> seam_{this};
  CardScreens screens_{*this};
};

}  // namespace qb
