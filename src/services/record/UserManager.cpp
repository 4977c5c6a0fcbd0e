/*
 * Keeps the player's record in memory and mirrors it to a local cache entry as CBOR. Load runs
 * once: it reads or creates the record, applies the settings, handles a new day, counts the launch
 * and saves once at the end. After that, accessors work on the shared user record, and many
 * setters save at once while others leave that to the caller. Sound settings also go to the sound
 * manager, and item changes are announced by refresh events.
 */
#include "services/record/UserManager.h"

#include <algorithm>
#include <utility>

#include "board/pack/LevelManager.h"
#include "corelib/sound/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/input/Haptics.h"
#include "foundation/FileCacheUtil.h"
#include "foundation/TimeUtil.h"
#include "services/analytics/CollectData.h"
#include "services/data/GameData.h"
#include "services/fields/CborDocument.h"
#include "services/fields/FieldReader.h"
#include "services/fields/FieldWriter.h"
#include "services/refresh/UI_Base_EventName.h"

namespace qb {

namespace {
constexpr const char* kDefaultNickName = "You";
constexpr int kProIdxCount = 7;
}  // namespace

// One sound channel of the settings: its flag and volume in the record, and the sound
// manager's setters for it.
struct UserManager::Channel {
  // Member pointers let the same functions serve music and sound; user.*channel.on picks the flag
  // of whichever channel is passed in.
  bool UserRef::*on;
  float UserRef::*volume;
  void (SoundManager::*setVolume)(float);
  void (SoundManager::*setMute)(bool);
};

const UserManager::Channel UserManager::kMusic{&UserRef::isMusicCanPlay, &UserRef::musicVolume,
                                               &SoundManager::SetMusicVolume, &SoundManager::SetMusicMute};
const UserManager::Channel UserManager::kSound{&UserRef::isSoundCanPlay, &UserRef::soundVolume,
                                               &SoundManager::SetSoundVolume, &SoundManager::SetSoundMute};

void UserManager::Awake() { CollectData::SetRecord(this); }

void UserManager::OnDestroy() {
  // Withdraws the pointer given in Awake, so that analytics does not keep one to a destroyed
  // record.
  CollectData::SetRecord(nullptr);
  SerializableSingleton<UserManager>::OnDestroy();
}

// ---- Load and save

void UserManager::Load() {
  if (isLoad) return;
  // Set before reading: a second Load would replace the record in memory and lose its unsaved
  // changes.
  isLoad = true;
  ReadSavedRecord();
  // A record from an older build may lack sub-records or maps: reading leaves those members at
  // their fresh values, so they are there, empty.
  if (user.version <= 0) {
    // Runs for a record whose version is 0 or lower. Raising the version from 0 to 1 keeps later
    // launches from overwriting the volumes the player chose.
    user.musicVolume = 1;
    user.soundVolume = 1;
    user.version += 1;
  }
  ApplySettings();
  RollOverDay();
  // 0 counts as not set yet and is filled with the number of levels in this build.
  if (user.lastMaxLv == 0) user.lastMaxLv = LevelManager::MAX_LEVEL_COUNT;
  CountLaunch();
  Save();
}

void UserManager::ReadSavedRecord() {
  std::optional<FileCacheUtil::Bytes> saved = FileCacheUtil::ReadLocal(kCacheName);
  if (saved) {
    if (std::optional<UserRef> record = Deserialize(*saved)) {
      user = std::move(*record);
      // A record that was read skips the first-run items below; both a missing and an unreadable
      // one get them.
      return;
    }
    // Progress that might still be recovered is kept aside before anything saves over it.
    FileCacheUtil::WriteLocal(kUnreadableCacheName, *saved);
    engine::Log::Error(
        "UserManager : the saved record ({} bytes) cannot be read; it is kept as \"{}\" and a new record starts",
        saved->size(), kUnreadableCacheName);
  }
  GiveFirstRunItems();
}

void UserManager::GiveFirstRunItems() {
  // Only kinds with a count of 0 are filled. Saving and refresh events are switched off, since
  // Load writes the record once at its end.
  if (GetItemCount(ItemType::Golds) == 0) AddItemCount(ItemType::Golds, kFirstRunGolds, false, false, false);
  for (ItemType booster :
       {ItemType::VortexBall, ItemType::AddThreeBall, ItemType::LightingBall, ItemType::ColourfulBall})
    if (GetItemCount(booster) == 0) AddItemCount(booster, kFirstRunBoosters, false, false, false);
}

void UserManager::ApplySettings() {
  // Mute is the opposite of the stored flag. Only mutes are applied here; volumes go out through
  // ApplyVolume when a setting changes.
  ApplyMute(kMusic, !user.isMusicCanPlay);
  ApplyMute(kSound, !user.isSoundCanPlay);
  // As IsShake(isShake), less its save: Load ends with one.
  engine::Haptics::SetEnabled(user.isShake);
}

void UserManager::RollOverDay() {
  auto today = static_cast<double>(TimeUtil::LocalDayNumber());
  // A stored day at or after today (the clock was set back) changes nothing.
  if (!(user.lastDay < today)) return;
  // Several missed days count as one change: from stored day 100 to today 105 the counters are
  // cleared once and 105 is stored.
  user.lastDay = today;
  firstEnterGameToday = true;
  // Reports yesterday's counts before they are cleared.
  CollectData::TrackFirstOpen(*this);
  user.dailyDataRef.passlevelCount = 0;
  user.remoteRef.updateFormShowTimes = 0;
  user.cardRef.RestData();
}

void UserManager::CountLaunch() {
  // Raised before it is reported, so the number sent includes this launch.
  user.gameRecordRef.enterGameTimes += 1;
  CollectData::TrackEnterGameTimes(user.gameRecordRef.enterGameTimes);
  CollectData::TrackSettingData(user.isShake, user.isMusicCanPlay, user.isSoundCanPlay, user.isNotice);
  CollectData::TrackAppOpen();
}

// Writes the whole record each time, so a caller with several changes does better to make them
// first and save once.
void UserManager::Save() { FileCacheUtil::WriteLocal(kCacheName, Serialize(user)); }

std::vector<uint8_t> UserManager::Serialize(const UserRef& record) {
  // The writer walks the record's Fields, so a member not listed there is not saved.
  return nlohmann::json::to_cbor(FieldWriter::Write(record));
}

std::optional<UserRef> UserManager::Deserialize(std::span<const uint8_t> bytes) {
  std::optional<nlohmann::json> document = CborDocument::Parse(bytes);
  // Only a document that is not a readable object fails as a whole, and the caller then sets the
  // bytes aside.
  if (!document || !document->is_object()) return std::nullopt;
  UserRef record;
  FieldReader(FieldReader::Mode::Lenient, std::string(kCacheName)).Read(*document, record, {});
  return record;
}

// ---- Record-wide accessors

std::string UserManager::GetNickName() {
  // The default name is put into the record on first use but not saved here; the next Save carries
  // it.
  if (!user.nickName) user.nickName = kDefaultNickName;
  return *user.nickName;
}

int UserManager::GetLevelScore(int levelId) const {
  // Uses find because operator[] would add an entry for each level asked about, and such entries
  // would then be saved. The other lookups do the same.
  auto it = user.scores.find(levelId);
  return it == user.scores.end() ? 0 : it->second;
}

int UserManager::GetLevelStarCount(int levelId) const {
  auto it = user.stars.find(levelId);
  return it == user.stars.end() ? 0 : it->second;
}

int UserManager::GetAllStarCount() const {
  int sum = 0;
  for (const auto& [level, stars] : user.stars) sum += stars;
  return sum;
}

void UserManager::SetLevelStarCount(int levelId, int count) {
  // Keeps the best result: 3 stars followed by a run with 2 stay 3. Saving is left to the caller.
  user.stars[levelId] = std::max(GetLevelStarCount(levelId), count);
}

int UserManager::GetItemCount(ItemType id) const {
  auto it = user.items.find(id);
  return it == user.items.end() ? 0 : it->second;
}

void UserManager::AddItemCount(ItemType id, int num, bool refresh, bool isSave, bool refreshGolds) {
  // A kind not held yet starts from 0, and a negative num takes items away. The sum is stored as
  // it is, with no floor at 0.
  user.items[id] += num;
  if (isSave) Save();
  if (refresh) InvokeRefreshEvent(UI_Base_EventName::RefreshProp);
  // With both flags set, a change of Golds raises two events, RefreshProp and then RefreshGolds.
  if (id == ItemType::Golds && refreshGolds) InvokeRefreshEvent(UI_Base_EventName::RefreshGolds);
}

bool UserManager::IsFirstPopForm(FormType formType) const {
  auto it = user.firstPopForm.find(formType);
  // A form never recorded and one recorded as false give the same answer.
  return it != user.firstPopForm.end() && it->second;
}

void UserManager::SetFirstPopForm(FormType formType, bool enable) {
  user.firstPopForm[formType] = enable;
  Save();
}

// ---- Settings

void UserManager::IsMusicCanPlay(bool value) { SetChannelOn(kMusic, value); }
void UserManager::IsSoundCanPlay(bool value) { SetChannelOn(kSound, value); }
void UserManager::MusicVolume(float value) { SetChannelVolume(kMusic, value); }
void UserManager::SoundVolume(float value) { SetChannelVolume(kSound, value); }

void UserManager::SetChannelOn(const Channel& channel, bool on) {
  user.*channel.on = on;
  // Switching on at volume 0 would stay silent, so the volume goes to 1. Switching off leaves the
  // volume alone, so 0.4 is still there when the channel comes back on.
  if (on && user.*channel.volume == 0) {
    user.*channel.volume = 1;
    ApplyVolume(channel, 1);
  }
  ApplyMute(channel, !on);
  Save();
}

void UserManager::SetChannelVolume(const Channel& channel, float value) {
  user.*channel.volume = value;
  // The flag follows the volume: 0 switches the channel off and mutes it, 0.3 switches it on
  // again.
  user.*channel.on = value > 0;
  ApplyVolume(channel, value);
  ApplyMute(channel, !(user.*channel.on));
  Save();
}

void UserManager::ApplyVolume(const Channel& channel, float value) {
  // The settings window stores up to twice the slider's value; what plays stays within [0, 1].
  if (SoundManager* sound = SoundManager::GetInstance())
    (sound->*channel.setVolume)(std::clamp(value * VolumeFactor(), 0.0f, 1.0f));
}

void UserManager::ApplyMute(const Channel& channel, bool mute) {
  if (SoundManager* sound = SoundManager::GetInstance()) (sound->*channel.setMute)(mute);
}

void UserManager::IsShake(bool value) {
  user.isShake = value;
  engine::Haptics::SetEnabled(value);
  Save();
}

// ---- Flags and counters

void UserManager::IsNotice(bool value) {
  user.isNotice = value;
  Save();
}

void UserManager::IsNewPlayer(bool value) {
  user.isNewPlayer = value;
  Save();
}

void UserManager::LastMaxLv(int value) {
  user.lastMaxLv = value;
  Save();
}

void UserManager::UpdateFormShowTimes(int value) {
  user.remoteRef.updateFormShowTimes = value;
  Save();
}

void UserManager::IsFirstPurchase(bool value) {
  user.isFirstPurchase = value;
  Save();
}

void UserManager::IsRateUs(bool value) {
  user.isRateUs = value;
  Save();
}

void UserManager::GoogleId(std::string value) {
  // The first non-empty id stays; later calls change nothing.
  if (!user.googleID.empty()) return;
  user.googleID = std::move(value);
  Save();
}

void UserManager::IsFirstFail(bool value) {
  // An unchanged value returns early and costs no write.
  if (user.isFirstFail == value) return;
  user.isFirstFail = value;
  MirrorFirstFail(value);
  Save();
}

void UserManager::IsNormalGet(bool value) {
  if (user.isNormalGet == value) return;
  user.isNormalGet = value;
  Save();
}

void UserManager::ProIdx(int value) {
  // Wraps at 7, so 6 stays 6 and 7 becomes 0, which lets a caller pass the current index plus one.
  // Nothing is saved here.
  if (user.proIdx != value) user.proIdx = value % kProIdxCount;
}

void UserManager::NextTime(double value) {
  // Changes memory only; the value reaches the disk with the next Save.
  if (user.nextTime != value) user.nextTime = value;
}

void UserManager::FullCount(int value) {
  // Adds to the total instead of replacing it: calls with 2 and 3 raise it by 5.
  user.gameRecordRef.fullCount += value;
  Save();
}

// ---- What the record tells the rest of the game

// The screens learn of changed counts through the window manager's refresh events.
void UserManager::InvokeRefreshEvent(const std::string& eventName) { UI_Base_EventName::Broadcast(eventName); }

// The global volume factor of the per-run statics: 0 until the loading scene sets it.
float UserManager::VolumeFactor() { return GameData::Volume; }

// The per-run copy of the first-fail flag.
void UserManager::MirrorFirstFail(bool value) { GameData::isFirstFail = value; }

}  // namespace qb
