#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/record/CardRef.h"
#include "services/record/ItemType.h"

namespace qb {

// The records the two cloud saves exchange: the social profile, the game server's reply, and
// the cloud copy, the shareable part of the player record.
class LoginData {
 public:
  // The signed-in social profile.
  struct FBInfo {
    std::string id, name, picture;
    // None when the text is not a JSON object with string members.
    static std::optional<FBInfo> Parse(std::string_view text);
    bool IsComplete() const { return !id.empty() && !name.empty() && !picture.empty(); }
  };

  struct ChallengeRef {
    int32_t formShowDays = 0;
    std::optional<std::vector<int32_t>> finishLevelId;
    std::vector<int32_t> videoOverId;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
      visit("formShowDays", self.formShowDays);
      visit("finishLevelId", self.finishLevelId);
      visit("videoOverId", self.videoOverId);
    }
  };

  // The cloud copy ("udata"): the JSON object of these fields, in this order.
  struct UserDefaultInfo {
    int32_t topLevelId = 0;
    bool isRemoveAds = false;
    std::map<ItemType, int32_t> items;
    std::map<int32_t, int32_t> stars;
    std::optional<ChallengeRef> challengeRef = ChallengeRef{};
    std::optional<CardRef> cardRef = CardRef{};

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
      visit("topLevelId", self.topLevelId);
      visit("isRemoveAds", self.isRemoveAds);
      visit("items", self.items);
      visit("stars", self.stars);
      visit("challengeRef", self.challengeRef);
      visit("cardRef", self.cardRef);
    }

    // Fills this copy from the player record and answers its JSON text.
    std::string GetLocalData();
    // Applies this copy (the cloud's) to the player record and saves it; a copy that IsUsable
    // refuses is logged and changes nothing (false).
    bool UseCloud() const;

    std::string ToJson() const;
    // None when the text is not a cloud copy (logged with the reason).
    static std::optional<UserDefaultInfo> FromJson(std::string_view text);
    // A copy the game may apply: a top level of at least 1 and no negative item count.
    bool IsUsable() const;
  };

  // The reply of "/api/cloud/getUserData".
  struct FBUserData {
    int32_t status = -1;
    std::optional<UserDefaultInfo> data;
    std::string msg;
    // None when the text is not a JSON object; a "data" member that is not a usable copy reads
    // as absent.
    static std::optional<FBUserData> Parse(std::string_view text);
  };
};

}  // namespace qb
