#pragma once
#include <functional>
#include <map>
#include <string>

#include "engine/core/Routine.h"
#include "foundation/Singleton.h"

namespace qb {

// Fetches the settings of the live events (the race, the drilling event) from the game server,
// once successfully per run and kind, and hands the reply text to the event, which reads it
// itself. A kind is idle, in flight, or done for the run; a failed fetch may be asked again.
class ActivityConfig : public Singleton<ActivityConfig> {
 public:
  enum class UrlType { eUnicorn = 0, eDrill = 1, eDefault = 2 };
  using Callback = std::function<void(const std::string& result)>;

  // Does nothing (the callback is never called) while a request of the kind is in flight or
  // after one has succeeded in this run. A reply that is not a JSON object leaves the kind
  // open for a later request and goes to onUnreadable instead (when given), for an event whose
  // rules close it on such a reply.
  void SendRequest(UrlType url, Callback callback, Callback onUnreadable = {});

  // The game-server path of a kind ("" for the base address itself).
  static const char* PathOf(UrlType url);

 private:
  engine::Routine RequestRoutine(UrlType url, Callback callback, Callback onUnreadable);
  // A reply the events can read: a JSON object.
  static bool IsReadable(const std::string& body);

  std::map<UrlType, bool> urlIsPull;
  std::map<UrlType, bool> urlIsSucces;
};

}  // namespace qb
