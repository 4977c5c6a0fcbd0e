#pragma once
#include <cstdint>
#include <map>
#include <vector>

namespace qb {

// The card collection's saved state, held in the player record (and in the cloud copy).
struct CardRef {
  std::map<int32_t, int32_t> _cardArchive;  // card key -> copies received; present = owned
  std::vector<int32_t> _newCardIDs;         // first copies not looked at yet, in order received
  std::map<int32_t, bool> _groupRewardGet;  // group id -> its award was taken
  int32_t _fragmentCount = 0;
  bool _firstGetCard = false;
  bool isTeach = false;
  bool isGetFreeCard = false;  // today's free card was taken

  // A new day: the daily free card may be taken again.
  void RestData() { isGetFreeCard = false; }

  bool operator==(const CardRef&) const = default;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("_cardArchive", self._cardArchive);
    visit("_newCardIDs", self._newCardIDs);
    visit("_groupRewardGet", self._groupRewardGet);
    visit("_fragmentCount", self._fragmentCount);
    visit("_firstGetCard", self._firstGetCard);
    visit("isTeach", self.isTeach);
    visit("isGetFreeCard", self.isGetFreeCard);
  }
};

}  // namespace qb
