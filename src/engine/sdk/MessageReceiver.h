#pragma once
#include <string_view>

namespace engine {

// A component that takes messages sent to its object by name (the platform SDK's callbacks):
// a message name and one string argument.
class MessageReceiver {
 public:
  virtual ~MessageReceiver() = default;
  virtual void OnMessage(std::string_view message, std::string_view payload) = 0;
};

}  // namespace engine
