#pragma once
#include <functional>

namespace engine {
class GameObject;
}

namespace qb {

// The outcomes of a games-account sign-in, as the refresh events announce them.
class SignInEvents {
 public:
  enum Result { kFailed = 0, kSucceeded = 1, kPullFailed = 2 };
  SignInEvents() = delete;
  // Calls back with each outcome for as long as owner lives.
  static void Listen(engine::GameObject* owner, std::function<void(Result)> onResult);
};

}  // namespace qb
