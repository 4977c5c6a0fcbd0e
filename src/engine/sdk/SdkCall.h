#pragma once
#include <string>
#include <variant>
#include <vector>

namespace engine {

// One argument of a platform SDK call: the SDK's methods take whole numbers and strings.
using SdkArg = std::variant<int, std::string>;
using SdkArgs = std::vector<SdkArg>;
// What a call answers: nothing, a bool or a string.
using SdkReply = std::variant<std::monostate, bool, std::string>;

// A call as a backend received it (the desktop SDK records every one).
struct SdkCall {
  std::string method;
  SdkArgs args;
};

}  // namespace engine
