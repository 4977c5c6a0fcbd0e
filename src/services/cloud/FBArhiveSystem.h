#pragma once
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Routine.h"
#include "foundation/Singleton.h"
#include "services/cloud/LoginData.h"
#include "services/sdk/SdkEvent.h"
#include "services/sdk/VantSdk.h"

namespace qb {

// The social cloud save: after a social sign-in it pulls the copy the game server keeps under
// the player's social id and settles it against the local progress (a copy with a higher top
// level is offered in the conflict window); after wins and other commits it pushes the local
// copy. Pushes run one at a time: a commit made while one travels sends the newest copy when
// that one ends, so an older copy never lands last.
class FBArhiveSystem : public Singleton<FBArhiveSystem> {
 public:
  static constexpr const char* kGetUserData = "/api/cloud/getUserData";
  static constexpr const char* kSetUserData = "/api/cloud/setUserData";

  // Subscribes to the social sign-in results (once).
  void Init();
  // Pushes the local copy when signed in.
  void CommitUserDefault();
  bool IsPushing() const { return pushing_; }

 protected:
  void OnDestroy() override;

 private:
  using SnsEventType = VantSdk::SnsEventType;
  static void HandleSnsEvent(SnsEventType type, int value);
  engine::Routine PullRoutine();
  engine::Routine PushRoutine(std::string profile, std::string udata);
  // Settles a pulled reply against the local progress.
  void Settle(const std::string& body);
  static void Offer(const LoginData::UserDefaultInfo& cloud);
  // The pull's failure path: signed out, the screens told with the event.
  static void FailPull(const char* refreshEvent);

  bool pushing_ = false;
  std::optional<std::pair<std::string, std::string>> nextPush_;
  SdkEvent<SnsEventType, int>::Token subscription_ = 0;
};

}  // namespace qb
