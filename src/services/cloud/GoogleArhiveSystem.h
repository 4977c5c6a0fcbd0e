#pragma once
#include <optional>
#include <string>

#include "foundation/Singleton.h"
#include "services/cloud/LoginData.h"
#include "services/sdk/SdkEvent.h"
#include "services/sdk/VantSdk.h"

namespace qb {

// The games-account cloud save: the cloud copy as the document "userdata" of the SDK's cloud
// document store. It signs in (silently at start when the account is signed in, or when the
// player asks), connects the store, reads the document and then writes the local copy (no
// document yet) or, after a sign-in the player started, offers the cloud copy in the conflict
// window. Later commits overwrite the document; they are held back while a copy waits for the
// player's choice, and after a silent read while the local top level is below the document's.
class GoogleArhiveSystem : public Singleton<GoogleArhiveSystem> {
 public:
  static constexpr const char* kCollection = "userdata";
  static constexpr const char* kProvider = "play";

  // Subscribes to the sign-in and document-store events (once); signs in silently when the
  // account is already signed in.
  void Init();
  void LoginGoogle(bool isPopUp);
  void CommitUserDefault();
  // The main menu has handled the waiting copy.
  void RestData();
  const std::optional<LoginData::UserDefaultInfo>& GetFBUserData() const { return fBUserData; }

  bool IsReadSucces() const { return isReadSucces; }
  bool IsConnected() const { return isConnected; }
  bool IsPopUpConflict() const { return isPopUpConflict; }
  bool IsPopUp() const { return isPopUp; }

 protected:
  void OnDestroy() override;

 private:
  using GoogleEventType = VantSdk::GoogleEventType;
  void OnLogin(GoogleEventType type, const std::string& accountId);
  void OnLogout(GoogleEventType type);
  void OnConnected();
  void OnReadData(const std::string& text);
  // Offers the waiting copy now, or keeps it for the main menu.
  void OfferCopy();

  bool isReadSucces = false;
  bool isConnected = false;
  bool isPopUpConflict = false;
  std::optional<LoginData::UserDefaultInfo> fBUserData;
  bool isPopUp = false;
  // The document's top level found by a silent read; until the local progress reaches it, a
  // commit would overwrite better progress (a fresh install signed in to an old account).
  int32_t silentCloudTopLevel_ = 0;
  std::vector<std::function<void()>> unsubscribe_;
};

}  // namespace qb
