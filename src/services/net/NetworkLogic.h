#pragma once
#include "engine/core/Routine.h"
#include "foundation/Singleton.h"

namespace qb {

// Connectivity: one probe of a web page at start, reported to analytics, and the online check
// that screens and live events make before their network features.
class NetworkLogic : public Singleton<NetworkLogic> {
 public:
  // Starts the probe: "player_network_show", then "player_network_success" only when the probe
  // page answers. Without a probe page nothing is fetched.
  void Init();
  // Whether network features may go ahead: with the remote "check_internet" gate on and a top
  // level above 30, the SDK's answer; otherwise true without asking.
  static bool IsNetwork();

 private:
  engine::Routine ProbeRoutine();
};

}  // namespace qb
