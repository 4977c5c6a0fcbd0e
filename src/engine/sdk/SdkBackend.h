#pragma once
#include <string_view>

#include "engine/sdk/SdkCall.h"

namespace engine {

// The platform SDK's bridge class: static methods called by name with an argument array. The
// SDK answers later by posting messages (SdkBridge::Post) to a scene object by name.
class SdkBackend {
 public:
  virtual ~SdkBackend() = default;
  virtual SdkReply Call(std::string_view method, const SdkArgs& args) = 0;
  // Once a frame on the main thread, after the frame's messages were delivered.
  virtual void Tick() {}
};

}  // namespace engine
