/*
 * Drives the document-store save through SDK events: sign-in leads to connecting or reading, and
 * the read text decides whether to write the local copy, remember the cloud's level or offer the
 * cloud copy. The flag isPopUp, set when sign-in starts, separates silent from player-started
 * flows when the read arrives later. Commits pass only after a successful read, and both
 * isPopUpConflict and silentCloudTopLevel_ can hold them back. A waiting copy stays in fBUserData
 * until it is handed to the conflict window or RestData drops it.
 */
#include "services/cloud/GoogleArhiveSystem.h"

#include "engine/core/Log.h"
#include "services/analytics/CollectData.h"
#include "services/record/UserManager.h"
#include "services/refresh/UI_Base_EventName.h"
#include "services/sdk/VantSdkListener.h"
#include "services/seams/IServiceWindows.h"

namespace qb {

namespace {
// The read text is the collection name, one separator, then the document.
constexpr size_t kDocumentStart = 9;

int LocalTopLevel() {
  UserManager* record = UserManager::GetInstance();
  return record ? record->GetTopLevelId() : 0;
}

// Subscribes a handler that reaches the instance, and answers how to take it back.
template <class Event, class Handler>
std::function<void()> Subscribe(Event& event, Handler handler) {
  // The returned function keeps a reference to the event and a copy of the token, so the event
  // must outlive it.
  auto token = event.Add(handler);
  return [&event, token] { event.Remove(token); };
}
}  // namespace

void GoogleArhiveSystem::Init() {
  if (unsubscribe_.empty()) {
    unsubscribe_.push_back(Subscribe(VantSdkListener::OnLoginGoogleEvent, [](GoogleEventType type, std::string id) {
      if (auto* system = GetInstance()) system->OnLogin(type, id);
    }));
    unsubscribe_.push_back(Subscribe(VantSdkListener::OnLogoutGoogleEvent, [](GoogleEventType type) {
      if (auto* system = GetInstance()) system->OnLogout(type);
    }));
    unsubscribe_.push_back(Subscribe(VantSdkListener::OnFirestoreReadData, [](std::string text) {
      if (auto* system = GetInstance()) system->OnReadData(text);
    }));
    unsubscribe_.push_back(Subscribe(VantSdkListener::OnFirestoreConnected, [](std::string) {
      if (auto* system = GetInstance()) system->OnConnected();
    }));
  }
  // Comes after the subscriptions so that the result of this sign-in finds its handlers. It stands
  // outside the check above, so a repeated Init signs in again without subscribing again.
  if (VantSdk::Instance().IsGoogleLogin()) LoginGoogle(false);
}

void GoogleArhiveSystem::OnDestroy() {
  for (auto& unsubscribe : unsubscribe_) unsubscribe();
  // Emptying the list also lets a later Init subscribe anew, since that is what it tests.
  unsubscribe_.clear();
  Singleton<GoogleArhiveSystem>::OnDestroy();
}

void GoogleArhiveSystem::LoginGoogle(bool popUp) {
  // Stored before the SDK is called, because OnReadData uses it to choose between remembering and
  // offering the copy.
  isPopUp = popUp;
  if (isPopUp)
    if (IServiceWindows* windows = IServiceWindows::Get()) windows->PopUpLoading();
  VantSdk::Instance().LoginGoogle();
}

void GoogleArhiveSystem::CommitUserDefault() {
  // Until a read succeeds the document's content is unknown, and while a copy waits, a write would
  // replace the document before the player has chosen.
  if (!isReadSucces || !VantSdk::Instance().IsGoogleLogin() || isPopUpConflict) return;
  // With a remembered cloud level of 40, a local level of 39 is held back and 40 is written. A
  // remembered 0 holds nothing back for levels from 0 up.
  if (LocalTopLevel() < silentCloudTopLevel_) {
    engine::Log::Warning("GoogleArhiveSystem: the cloud document holds level {}; the local copy is not written over it",
                         silentCloudTopLevel_);
    return;
  }
  LoginData::UserDefaultInfo local;
  VantSdk::Instance().SetFirestore(kCollection, local.GetLocalData());
}

void GoogleArhiveSystem::RestData() {
  // Copy and flag are cleared together: the flag alone would keep blocking commits after the copy
  // is gone.
  fBUserData.reset();
  isPopUpConflict = false;
}

void GoogleArhiveSystem::OnLogin(GoogleEventType type, const std::string& accountId) {
  if (type == GoogleEventType::LoginSuccess) {
    CollectData::TrackGoogleLogin();
    VantSdk& sdk = VantSdk::Instance();
    // A connected store is read directly. Otherwise the store is initialised first and OnConnected
    // issues the read, so the two paths meet in OnReadData.
    if (isConnected)
      sdk.ReadFirestore(kCollection);
    else
      sdk.InitFirestoreAfterSignIn(kProvider);
    // An empty id leaves the one in the player record unchanged.
    if (!accountId.empty())
      if (UserManager* record = UserManager::GetInstance()) record->GoogleId(accountId);
    IServiceWindows::RemoveLoadingIfAny();
    // Reports the sign-in only; the document may still be on its way.
    UI_Base_EventName::Broadcast(UI_Base_EventName::RefreshFBLoginSucces);
  } else if (type == GoogleEventType::LoginFailed) {
    IServiceWindows::RemoveLoadingIfAny();
    UI_Base_EventName::Broadcast(UI_Base_EventName::RefreshFBLoginFail);
  }
}

void GoogleArhiveSystem::OnLogout(GoogleEventType type) {
  if (type != GoogleEventType::LogoutSuccess) return;
  // Commits stop until the next account's document has been read, and the old document's level no
  // longer counts. The store stays marked as connected, so the next sign-in reads at once.
  isReadSucces = false;
  isPopUp = false;
  silentCloudTopLevel_ = 0;
  UI_Base_EventName::Broadcast(UI_Base_EventName::RefreshFBLogout);
}

void GoogleArhiveSystem::OnConnected() {
  isConnected = true;
  if (VantSdk::Instance().IsGoogleLogin()) VantSdk::Instance().ReadFirestore(kCollection);
}

void GoogleArhiveSystem::OnReadData(const std::string& text) {
  // The prefix is the 8 characters of "userdata" plus one separator, 9 in all. The check also
  // keeps substr from throwing, which it does when the start lies past the end.
  if (text.size() < kDocumentStart) {
    engine::Log::Warning("GoogleArhiveSystem: a document read of {} characters is not a document", text.size());
    return;
  }
  // Set before the empty-document branch, because the commit made there is refused while this flag
  // is false; the level is zeroed there first for the same reason.
  isReadSucces = true;
  std::string document = text.substr(kDocumentStart);
  if (document == "{}") {
    silentCloudTopLevel_ = 0;
    CommitUserDefault();
    return;
  }
  std::optional<LoginData::UserDefaultInfo> copy = LoginData::UserDefaultInfo::FromJson(document);
  if (!isPopUp) {
    // Not offered after a silent sign-in, but remembered so a commit cannot write over it.
    silentCloudTopLevel_ = copy ? copy->topLevelId : 0;
    return;
  }
  // Levels are not compared here, so a usable copy at or below the local level is passed on too.
  if (!copy || !copy->IsUsable()) return;
  // The player decides now, so nothing is held back for the silent read any more.
  silentCloudTopLevel_ = 0;
  // Must be filled before OfferCopy, which dereferences it without a check.
  fBUserData = std::move(copy);
  OfferCopy();
}

void GoogleArhiveSystem::OfferCopy() {
  IServiceWindows* windows = IServiceWindows::Get();
  IUIFormMainMenu* menu = windows ? windows->FindMainMenu() : nullptr;
  if (!menu) {
    // The player is in a level: the copy waits, and commits wait with it.
    isPopUpConflict = true;
    return;
  }
  // The copy stays in fBUserData, where GetFBUserData can reach it until RestData.
  if (!menu->IsPopUpConFlict()) return;  // the menu queued the conflict window itself
  IUIFormConflict* conflict = windows->PopUpConflict();
  if (!conflict) {
    engine::Log::Error("GoogleArhiveSystem: the conflict window did not open; the cloud copy waits");
    isPopUpConflict = true;
    return;
  }
  conflict->InitCloud(*fBUserData);
  // The conflict window has the copy now, so commits are released and the stored one is dropped.
  isPopUpConflict = false;
  fBUserData.reset();
}

}  // namespace qb
