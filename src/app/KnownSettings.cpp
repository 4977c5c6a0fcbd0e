/*
 * Supplies the table of setting names and value kinds that Game::Run hands to Settings::CheckKnown
 * once a settings file has loaded; a run without such a file does not consult it.
 */
#include "app/KnownSettings.h"

namespace qb {

std::span<const engine::KnownSetting> KnownSettings() {
  using enum engine::SettingKind;
  // Static because the returned span only points at the array; a local one would be gone when the
  // caller reads it.
  static constexpr engine::KnownSetting kKnown[] = {
      {"dataDir", String},
      {"cacheKey", String},
      {"makersSite", String},
      {"sdk.enabled", Bool},
      {"sdk.interactive", Bool},
      {"sdk.adSeconds", Number},
      {"sdk.rewardAdReady", Bool},
      {"sdk.rewardAdResult", String},
      {"sdk.payResult", String},
      {"sdk.networkConnected", Bool},
      {"sdk.googleSignedIn", Bool},
      {"sdk.googleLoginResult", String},
      {"sdk.googleAccountId", String},
      {"sdk.socialSignedIn", Bool},
      {"sdk.socialProfile", Object},
      {"sdk.appId", String},
      {"sdk.versionName", String},
      {"sdk.remoteConfigFile", String},
      {"server.game", String},
      {"server.statistics", String},
      {"server.probe", String},
      {"server.geolocation", String},
  };
  return kKnown;
}

}  // namespace qb
