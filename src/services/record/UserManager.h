#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/SerializableSingleton.h"
#include "services/analytics/IAnalyticsRecord.h"
#include "services/record/UserRef.h"

namespace qb {

class SoundManager;

// Owns the player record and is its only writer: every feature that changes the record calls
// Save, which serialises the whole record (CBOR of one object keyed by the field names) into
// the file cache's entry "UserConfig"; the cache writes it to disk later, crash-safely. The
// loading scene calls Load once, before any feature reads the record. Main thread only.
//
// Properties of the record are getter/setter pairs of one name (IsShake() / IsShake(bool));
// each setter's comment says whether it saves.
class UserManager : public SerializableSingleton<UserManager>, public IAnalyticsRecord {
 public:
  using UserRef = qb::UserRef;
  using DailyTaskRef = qb::DailyTaskRef;
  using ChallengeRef = qb::ChallengeRef;
  using GameRecordRef = qb::GameRecordRef;
  using DailyDataRef = qb::DailyDataRef;
  using RemoteRef = qb::RemoteRef;

  static constexpr std::string_view kCacheName = "UserConfig";
  // Where a saved record that cannot be read is kept, so a fresh record never overwrites it.
  static constexpr std::string_view kUnreadableCacheName = "UserConfig.bad";
  static constexpr int32_t kFirstRunGolds = 500;
  static constexpr int32_t kFirstRunBoosters = 3;

  // Once per run: reads the saved record (a first run gets the starting items), upgrades it,
  // applies the sound and vibration settings, runs the day rollover, counts the launch with its
  // analytics events and saves.
  void Load();
  // Hands the serialised record to the file cache; returns at once.
  void Save();

  // The record's save form, and back; none when the bytes are not CBOR of one object. Members
  // of the wrong kind are logged and keep their fresh values.
  static std::vector<uint8_t> Serialize(const UserRef& record);
  static std::optional<UserRef> Deserialize(std::span<const uint8_t> bytes);

  int GetTopLevelId() const override { return user.topLevelId; }
  void SetTopLevelId(int levelId) { user.topLevelId = levelId; }  // no save
  // Stores "You" first when no nickname is set (no save).
  std::string GetNickName();
  void SetNickName(std::string str) { user.nickName = std::move(str); }  // no save

  int GetLevelScore(int levelId) const;
  int GetLevelStarCount(int levelId) const;
  int GetAllStarCount() const;
  // Keeps the larger of the stored and the new count; no save.
  void SetLevelStarCount(int levelId, int count);
  const std::map<int32_t, int32_t>& GetLevelStars() const { return user.stars; }
  void SetLevelStars(std::map<int32_t, int32_t> stars) { user.stars = std::move(stars); }  // no save

  int GetItemCount(ItemType id) const override;
  // Adds num (a negative num spends); then saves when isSave, fires "RefreshProp" when
  // refresh, and "RefreshGolds" for Golds when refreshGolds, in that order.
  void AddItemCount(ItemType id, int num, bool refresh, bool isSave, bool refreshGolds);
  const std::map<ItemType, int32_t>& GetItems() const { return user.items; }
  void SetItems(std::map<ItemType, int32_t> items) { user.items = std::move(items); }  // no save

  int GetColorBlindMode() const { return user.colorBlindMode; }
  bool IsFirstPopForm(FormType formType) const;
  void SetFirstPopForm(FormType formType, bool enable);  // saves
  bool IsFirstEnterGameToday() const { return firstEnterGameToday; }
  void SetLastDay(double day) { user.lastDay = day; }  // no save

  // Switching a channel on at volume 0 raises the volume to 1; the mute flag goes to the sound
  // manager; saves.
  bool IsMusicCanPlay() const { return user.isMusicCanPlay; }
  void IsMusicCanPlay(bool value);
  bool IsSoundCanPlay() const { return user.isSoundCanPlay; }
  void IsSoundCanPlay(bool value);
  // The channel is on exactly when the volume is above 0; the sound manager gets the volume
  // times the global volume factor (within [0, 1]) and the mute flag; saves.
  float MusicVolume() const { return user.musicVolume; }
  void MusicVolume(float value);
  float SoundVolume() const { return user.soundVolume; }
  void SoundVolume(float value);
  // Switches the haptics output, which every vibration goes through; saves.
  bool IsShake() const { return user.isShake; }
  void IsShake(bool value);
  bool IsNotice() const { return user.isNotice; }
  void IsNotice(bool value);  // saves
  bool IsNewPlayer() const { return user.isNewPlayer; }
  void IsNewPlayer(bool value);  // saves
  int LastMaxLv() const { return user.lastMaxLv; }
  void LastMaxLv(int value);  // saves
  // Update prompts shown today (the daily reset clears it).
  int UpdateFormShowTimes() const { return user.remoteRef.updateFormShowTimes; }
  void UpdateFormShowTimes(int value);  // saves
  bool IsFirstPurchase() const { return user.isFirstPurchase; }
  void IsFirstPurchase(bool value);  // saves
  bool IsRemoveAds() const { return user.isRemoveAds; }
  void IsRemoveAds(bool value) { user.isRemoveAds = value; }  // no save
  bool IsRateUs() const { return user.isRateUs; }
  void IsRateUs(bool value);  // saves
  bool IsRankTeach() const { return user.isRankTeach; }
  void IsRankTeach(bool value) { user.isRankTeach = value; }  // no save
  // Written once: only while no id is stored, then saves.
  const std::string& GoogleId() const { return user.googleID; }
  void GoogleId(std::string value);
  // On a change only: stores, mirrors the flag into the per-run statics and saves.
  bool IsFirstFail() const { return user.isFirstFail; }
  void IsFirstFail(bool value);
  bool IsNormalGet() const { return user.isNormalGet; }
  void IsNormalGet(bool value);  // on a change only; saves
  // On a change only: stores the value modulo 7; no save.
  int ProIdx() const { return user.proIdx; }
  void ProIdx(int value);
  double NextTime() const { return user.nextTime; }
  void NextTime(double value);  // on a change only; no save
  int PasslevelCount() const override { return user.dailyDataRef.passlevelCount; }
  void PasslevelCount(int value) { user.dailyDataRef.passlevelCount = value; }  // no save
  // Adds the written value to the count (it does not replace it); saves.
  int FullCount() const { return user.gameRecordRef.fullCount; }
  void FullCount(int value);

  int PayTimes() const override { return user.gameRecordRef.payTimes; }
  int Payment() const override { return user.gameRecordRef.payment; }

  UserRef user;
  bool isLoad = false;
  // Load found a new local day in this run.
  bool firstEnterGameToday = false;

 protected:
  // The analytics events read the record through this manager.
  void Awake() override;
  void OnDestroy() override;

 private:
  struct Channel;
  static const Channel kMusic;
  static const Channel kSound;

  // Steps of Load.
  void ReadSavedRecord();
  void GiveFirstRunItems();
  void ApplySettings();
  void RollOverDay();
  void CountLaunch();

  void SetChannelOn(const Channel& channel, bool on);
  void SetChannelVolume(const Channel& channel, float value);
  static void ApplyVolume(const Channel& channel, float value);
  static void ApplyMute(const Channel& channel, bool mute);
  static void InvokeRefreshEvent(const std::string& eventName);
  // The per-run statics this record feeds: the global volume factor and the first-fail copy.
  static float VolumeFactor();
  static void MirrorFirstFail(bool value);
};

}  // namespace qb
