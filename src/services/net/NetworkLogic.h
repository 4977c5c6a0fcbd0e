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

 private:
  engine::Routine ProbeRoutine();
};

}  // namespace qb
