#include "events/EventsComponents.h"

#include "engine/core/Prefab.h"

namespace qb {

void RegisterEventsComponents() {
  // Each event's screens add their kinds here, one line per kind, in name order.
}

}  // namespace qb
