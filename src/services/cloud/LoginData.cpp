/*
 * Converts between the player record, the cloud copy and JSON text for both cloud saves. Outgoing,
 * a copy is filled from the record and written in field order; incoming, text is parsed, cleaned
 * of unknown items and checked before it may replace local progress. Parsers answer with an empty
 * optional on bad text instead of throwing, so callers branch on presence. Applying a copy writes
 * the record first, then makes the dependent systems reload or reset, and saves last.
 */
#include "services/cloud/LoginData.h"

#include <nlohmann/json.hpp>

#include <exception>
#include <optional>
#include <type_traits>

#include "engine/core/Log.h"
#include "services/ads/ADsLogic.h"
#include "services/fields/FieldReader.h"
#include "services/fields/FieldRecord.h"
#include "services/fields/FieldWriter.h"
#include "services/record/UserManager.h"
#include "services/seams/ICardSystem.h"
#include "services/seams/IChallengeSystem.h"
#include "services/seams/IDrillSystem.h"
#include "services/seams/IUnicornSystem.h"

namespace qb {

namespace {
// The upper bound for item kinds in a cloud copy. A kind with a higher value is dropped on reading
// until this constant is raised.
constexpr int32_t kLastItemType = static_cast<int32_t>(ItemType::GoldCardBag);

std::optional<nlohmann::json> ParseObject(std::string_view text) {
  // The last argument turns exceptions off, so malformed text comes back as a discarded value.
  // Valid JSON that is not an object, such as an array, is refused as well.
  nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
  if (value.is_discarded() || !value.is_object()) return std::nullopt;
  return value;
}

std::string StringMember(const nlohmann::json& object, const char* name) {
  auto it = object.find(name);
  // A missing member and one of another type both read as empty; the type test comes first because
  // get would throw on a number.
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The race of a copy: below its unlock level it starts afresh, otherwise it restarts from the
// copy's top level.
void ResetRace(int32_t topLevelId) {
  IUnicornSystem* race = IUnicornSystem::Get();
  if (!race) return;
  // Reaching the unlock level exactly counts as unlocked. A copy at level 30 with a goal of 10
  // then starts at 30 and targets 40.
  if (topLevelId < race->UnlockLevel()) {
    race->ResetData();
  } else {
    race->SetUniStartLevel(topLevelId);
    race->SetTargetLevel(topLevelId + race->GoalLevel());
    race->SetUniOpenTime(0);
    race->SetPlayTimes(0);
    race->SetSelfScore(0);
  }
  race->SaveData(false);
}
}  // namespace

std::optional<LoginData::FBInfo> LoginData::FBInfo::Parse(std::string_view text) {
  std::optional<nlohmann::json> object = ParseObject(text);
  if (!object) return std::nullopt;
  // Only the object itself is required: {"id":"7"} parses with an empty name and picture, and
  // IsComplete is what refuses it.
  return FBInfo{StringMember(*object, "id"), StringMember(*object, "name"), StringMember(*object, "picture")};
}

std::string LoginData::UserDefaultInfo::GetLocalData() {
  UserManager* record = UserManager::GetInstance();
  // Without a player record the fields keep what they held, and for a new object that is the
  // defaults.
  if (record) {
    const UserRef& user = record->user;
    topLevelId = record->GetTopLevelId();
    items = record->GetItems();
    stars = record->GetLevelStars();
    ChallengeRef challenge;
    challenge.formShowDays = user.challengeRef.formShowDays;
    // An absent list stays absent in the copy and is not turned into an empty one, so the two
    // remain distinguishable in the JSON.
    if (user.challengeRef.finishLevelId)
      challenge.finishLevelId.emplace(user.challengeRef.finishLevelId->begin(), user.challengeRef.finishLevelId->end());
    challenge.videoOverId = user.challengeRef.videoOverId;
    challengeRef = std::move(challenge);
    isRemoveAds = record->IsRemoveAds();
    cardRef = user.cardRef;
  }
  return ToJson();
}

bool LoginData::UserDefaultInfo::IsUsable() const {
  // A default-constructed copy has level 0 and so is never usable. Item counts of 0 and an empty
  // item map pass.
  if (topLevelId < 1) return false;
  for (const auto& [item, count] : items)
    if (count < 0) return false;
  return true;
}

bool LoginData::UserDefaultInfo::UseCloud() const {
  UserManager* record = UserManager::GetInstance();
  if (!record) return false;
  // Checked before the first write, so a refused copy can't leave the record half replaced.
  if (!IsUsable()) {
    engine::Log::Error("LoginData: a cloud copy with the top level {} or a negative item count is not applied", topLevelId);
    return false;
  }
  record->SetTopLevelId(topLevelId);
  record->SetLevelStars(stars);
  record->SetItems(items);
  // Compares with the record's old value, so it must run before the setter below. The banner is
  // closed only when ad removal goes from off to on.
  if (!record->IsRemoveAds() && isRemoveAds)
    if (ADsLogic* ads = ADsLogic::GetInstance()) ads->CloseBanner();
  // Kept as the copy has it: a copy without ad removal clears it.
  record->IsRemoveAds(isRemoveAds);
  UserRef& user = record->user;
  // A copy without this section leaves the local challenge progress alone, and one without a
  // finished list leaves that list alone.
  if (challengeRef) {
    user.challengeRef.formShowDays = challengeRef->formShowDays;
    if (challengeRef->finishLevelId)
      user.challengeRef.finishLevelId.emplace(challengeRef->finishLevelId->begin(), challengeRef->finishLevelId->end());
    user.challengeRef.videoOverId = challengeRef->videoOverId;
    // Loaded after the fields are written, so the system picks up the new values; the card system
    // below follows the same order.
    if (IChallengeSystem* challenge = IChallengeSystem::Get()) challenge->Load();
  }
  // Race and drill progress are not part of the copy, so both are reset to suit the new top level
  // and carry nothing over from the old progress.
  ResetRace(topLevelId);
  user.drillRef.ResetData();
  if (IDrillSystem* drill = IDrillSystem::Get()) drill->ResetLayoutData();
  if (cardRef) {
    user.cardRef = *cardRef;
    if (ICardSystem* cards = ICardSystem::Get()) cards->Load();
  }
  record->Save();
  return true;
}

std::string LoginData::UserDefaultInfo::ToJson() const { return FieldWriter::WriteInOrder(*this).dump(); }

// Checks form only: level and item counts are left to IsUsable, which callers ask before offering
// or applying the copy.
std::optional<LoginData::UserDefaultInfo> LoginData::UserDefaultInfo::FromJson(std::string_view text) {
  nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
  if (value.is_discarded()) {
    engine::Log::Warning("LoginData: a cloud copy that is not JSON");
    return std::nullopt;
  }
  UserDefaultInfo copy;
  // The reader reports a mismatch by throwing; the catch turns that into an empty result, so a
  // partly filled copy is never returned.
  try {
    FieldReader(FieldReader::Mode::Strict, "cloud copy").Read(value, copy, FieldReader::Path{});
  } catch (const std::exception& e) {
    engine::Log::Warning("LoginData: a cloud copy that cannot be read: {}", e.what());
    return std::nullopt;
  }
  // Runs before any usability check, so an unknown kind with a negative count is dropped and
  // doesn't make the whole copy unusable.
  std::erase_if(copy.items, [](const auto& entry) {
    auto kind = static_cast<int32_t>(entry.first);
    bool unknown = kind < 0 || kind > kLastItemType;
    if (unknown) engine::Log::Warning("LoginData: the cloud copy's unknown item kind {} is left out", kind);
    return unknown;
  });
  return copy;
}

std::optional<LoginData::FBUserData> LoginData::FBUserData::Parse(std::string_view text) {
  std::optional<nlohmann::json> object = ParseObject(text);
  if (!object) return std::nullopt;
  FBUserData reply;
  if (auto status = object->find("status"); status != object->end() && status->is_number_integer()) {
    auto value = status->get<int64_t>();
    // The range test keeps a large number from wrapping: 4294967296 would narrow to 0, which the
    // pull takes as "no copy yet" and answers with a push. Out of range, the status stays -1.
    if (std::in_range<int32_t>(value)) reply.status = static_cast<int32_t>(value);
  }
  reply.msg = StringMember(*object, "msg");
  if (auto data = object->find("data"); data != object->end() && data->is_object()) {
    // The member is turned back into text so that it passes through the same reader and item
    // filter as a document from the other cloud save.
    std::optional<UserDefaultInfo> copy = UserDefaultInfo::FromJson(data->dump());
    // A refused copy leaves the status as received, so a reply can carry status 1 and no data; the
    // caller must test both.
    if (copy && copy->IsUsable())
      reply.data = std::move(copy);
    else if (copy)
      engine::Log::Warning("LoginData: the server's cloud copy (top level {}) is refused", copy->topLevelId);
  }
  return reply;
}

}  // namespace qb
