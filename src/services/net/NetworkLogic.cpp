#include "services/net/NetworkLogic.h"

#include <chrono>

#include "engine/core/Log.h"
#include "engine/io/Http.h"
#include "services/analytics/CollectData.h"
#include "services/net/ServerAddress.h"
#include "services/record/UserManager.h"
#include "services/remote/RemoteConfig.h"
#include "services/sdk/VantSdk.h"

namespace qb {

namespace {
// The ordinary time-out of the game's requests, so a probe never hangs on.
constexpr std::chrono::seconds kTimeout{5};
// Players at or below this top level are never held back by the gate.
constexpr int kUngatedTopLevel = 30;
}  // namespace

void NetworkLogic::Init() { StartRoutine(ProbeRoutine()); }

bool NetworkLogic::IsNetwork() {
  auto gate = RemoteConfig::GetInstance()->GetRemoteConfig<CheckInternet>("check_internet");
  UserManager* record = UserManager::GetInstance();
  int topLevel = record ? record->GetTopLevelId() : 0;
  if (!gate || !gate->show || topLevel <= kUngatedTopLevel) return true;
  return VantSdk::Instance().IsNetworkConnected();
}

engine::Routine NetworkLogic::ProbeRoutine() {
  CollectData::NetworkTrack("show");
  std::optional<std::string> page = ServerAddress::ProbePage();
  if (!page) co_return;
  auto request = engine::Http::Get(*page, kTimeout);
  co_await engine::Wait::Done(request);
  if (request->Result().Succeeded())
    CollectData::NetworkTrack("success");
  else
    engine::Log::Debug("----connectivity probe failed: {}", request->Result().error);
}

}  // namespace qb
