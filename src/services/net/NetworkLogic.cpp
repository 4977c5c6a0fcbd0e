#include "services/net/NetworkLogic.h"

#include <chrono>

#include "engine/core/Log.h"
#include "engine/io/Http.h"
#include "services/analytics/CollectData.h"
#include "services/net/ServerAddress.h"

namespace qb {

namespace {
// The ordinary time-out of the game's requests, so a probe never hangs on.
constexpr std::chrono::seconds kTimeout{5};
}  // namespace

void NetworkLogic::Init() { StartRoutine(ProbeRoutine()); }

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
