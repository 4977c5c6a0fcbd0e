/*
 * Runs the social cloud save as two coroutines around the game server. A successful sign-in starts
 * a pull, whose reply leads to a first push, an offer of the cloud copy, or a sign-out with a
 * failure broadcast. Commits snapshot the local record at once and either start a push or wait in
 * a single slot that the running push empties before it ends. The flag pushing_ and that slot are
 * the state the commit and the push share.
 */
#include "services/cloud/FBArhiveSystem.h"

#include <chrono>

#include "engine/core/Log.h"
#include "engine/io/Http.h"
#include "services/cloud/LoginData.h"
#include "services/net/ServerAddress.h"
#include "services/record/UserManager.h"
#include "services/refresh/UI_Base_EventName.h"
#include "services/sdk/VantSdkListener.h"
#include "services/seams/IServiceWindows.h"

namespace qb {

namespace {
constexpr std::chrono::seconds kPullTimeout{10};
constexpr std::chrono::seconds kPushTimeout{5};

std::string AppId() { return VantSdk::Instance().GetConfig(VantSdk::CONFIG_KEY_APP_ID); }
}  // namespace

void FBArhiveSystem::Init() {
  // A token of 0 means not subscribed, so a repeated Init can't add the handler twice and run two
  // pulls for one sign-in.
  if (subscription_ == 0) subscription_ = VantSdkListener::OnSNSEvent.Add(&FBArhiveSystem::HandleSnsEvent);
}

void FBArhiveSystem::OnDestroy() {
  if (subscription_ != 0) VantSdkListener::OnSNSEvent.Remove(subscription_);
  subscription_ = 0;
  Singleton<FBArhiveSystem>::OnDestroy();
}

void FBArhiveSystem::HandleSnsEvent(SnsEventType type, int) {
  // The handler is static and looks the instance up for each event, so an event that arrives when
  // there is no instance is dropped.
  FBArhiveSystem* system = GetInstance();
  if (!system) return;
  if (type == SnsEventType::LoginSuccess) {
    system->StartRoutine(system->PullRoutine());
  } else if (type == SnsEventType::LoginFailed) {
    IServiceWindows::RemoveLoadingIfAny();
    UI_Base_EventName::Broadcast(UI_Base_EventName::RefreshFBLoginFail);
  }
}

// Signing out also affects later saves, since CommitUserDefault checks IsLogin before it pushes.
void FBArhiveSystem::FailPull(const char* refreshEvent) {
  VantSdk::Instance().Logout();
  IServiceWindows::RemoveLoadingIfAny();
  UI_Base_EventName::Broadcast(refreshEvent);
}

engine::Routine FBArhiveSystem::PullRoutine() {
  std::optional<LoginData::FBInfo> profile = LoginData::FBInfo::Parse(VantSdk::Instance().Me());
  // The id is the key the server stores under, so an incomplete profile ends the pull before any
  // request is made.
  if (!profile || !profile->IsComplete()) {
    FailPull(UI_Base_EventName::RefreshFBLoginFail);
    co_return;
  }
  std::optional<std::string> address = ServerAddress::GameServer(kGetUserData);
  if (!address) {
    engine::Log::Warning(" error:no game server is set");
    FailPull(UI_Base_EventName::RefreshFBLoginPullFail);
    co_return;
  }
  auto request = engine::Http::PostForm(*address, {{"appid", AppId()}, {"uid", profile->id}}, kPullTimeout);
  co_await engine::Wait::Done(request);
  // The reply is a reference into the request, which stays alive because the coroutine holds it as
  // a local across the wait.
  const engine::HttpResult& reply = request->Result();
  if (!reply.Succeeded()) {
    engine::Log::Warning(" error:{}", reply.error);
    FailPull(UI_Base_EventName::RefreshFBLoginPullFail);
    co_return;
  }
  Settle(reply.body);
  IServiceWindows::RemoveLoadingIfAny();
}

void FBArhiveSystem::Settle(const std::string& body) {
  std::optional<LoginData::FBUserData> pulled = LoginData::FBUserData::Parse(body);
  // An unreadable reply gets -1, which matches neither branch below and ends in the failure path.
  int32_t status = pulled ? pulled->status : -1;
  if (status == 0) {
    // The server holds no copy yet: the local progress goes up.
    UI_Base_EventName::Broadcast(UI_Base_EventName::RefreshFBLoginSucces);
    CommitUserDefault();
    return;
  }
  // Status 1 alone is not enough: a reply whose copy was missing or refused by the parser has no
  // data and falls through to the sign-out.
  if (status == 1 && pulled->data) {
    Offer(*pulled->data);
    return;
  }
  engine::Log::Warning("FBArhiveSystem: the cloud reply (status {}) is not usable", status);
  VantSdk::Instance().Logout();
  UI_Base_EventName::Broadcast(UI_Base_EventName::RefreshFBLoginPullFail);
}

void FBArhiveSystem::Offer(const LoginData::UserDefaultInfo& cloud) {
  // Only a copy with more progress is offered; the local record stays otherwise, unpushed.
  UserManager* record = UserManager::GetInstance();
  // Equal levels count as settled: with a local level of 12, a cloud level of 12 only reports
  // success, while 13 opens the conflict window.
  if (!record || record->GetTopLevelId() >= cloud.topLevelId) {
    UI_Base_EventName::Broadcast(UI_Base_EventName::RefreshFBLoginSucces);
    return;
  }
  IServiceWindows* windows = IServiceWindows::Get();
  IUIFormConflict* conflict = windows ? windows->PopUpConflict() : nullptr;
  if (conflict)
    conflict->InitCloud(cloud);
  else
    engine::Log::Error("FBArhiveSystem: the conflict window did not open; the cloud copy is not offered");
}

void FBArhiveSystem::CommitUserDefault() {
  VantSdk& sdk = VantSdk::Instance();
  if (!sdk.IsLogin()) return;
  LoginData::UserDefaultInfo local;
  std::string udata = local.GetLocalData();
  if (pushing_) {
    // The slot holds one commit, and emplace replaces what was there: if B and C are committed
    // while A travels, B is dropped and C goes next. The profile text is stored alongside, so the
    // copy goes to the account signed in when it was made.
    nextPush_.emplace(sdk.Me(), std::move(udata));
    return;
  }
  StartRoutine(PushRoutine(sdk.Me(), std::move(udata)));
}

// The strings are taken by value because the coroutine outlives the call that starts it;
// references to the caller's temporaries would dangle after the first wait.
engine::Routine FBArhiveSystem::PushRoutine(std::string profileText, std::string udata) {
  pushing_ = true;
  for (;;) {
    std::optional<LoginData::FBInfo> profile = LoginData::FBInfo::Parse(profileText);
    std::optional<std::string> address = ServerAddress::GameServer(kSetUserData);
    // Without a complete profile or an address this copy is skipped, but the loop still goes on to
    // a waiting one. A failed push is logged and not repeated.
    if (profile && profile->IsComplete() && address) {
      auto request = engine::Http::PostForm(*address, {{"appid", AppId()}, {"uid", profile->id}, {"udata", udata}}, kPushTimeout);
      co_await engine::Wait::Done(request);
      const engine::HttpResult& reply = request->Result();
      if (reply.Succeeded())
        engine::Log::Error("FB发送成功----{}", reply.body);
      else
        engine::Log::Error("{}", reply.error);
    }
    if (!nextPush_) break;
    // A commit came while this push travelled: its copy, the newest, goes next.
    std::tie(profileText, udata) = std::move(*nextPush_);
    // Moving out of an optional leaves it engaged, so without the reset the loop would never see
    // an empty slot and would keep posting.
    nextPush_.reset();
  }
  // Nothing suspends between finding the slot empty and clearing the flag, so a commit can't be
  // parked in between with no push left to send it.
  pushing_ = false;
}

}  // namespace qb
