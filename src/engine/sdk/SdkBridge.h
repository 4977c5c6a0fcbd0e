#pragma once
#include <cstddef>
#include <memory>
#include <string>

#include "engine/sdk/SdkBackend.h"

namespace engine {

// The phone platform SDK as the game reaches it. The device's SDK (a backend) is installed
// once at start-up; the game binds it and calls its methods by name. The SDK answers with
// messages (object name, message name, one string) that any thread may post; they are queued
// and delivered once a frame on the main thread (at FramePhase::AfterInput), in the order
// posted, to the MessageReceiver components of the active object of that name. A message
// posted while the queue is delivered waits for the next frame.
class SdkBridge {
 public:
  // Installs the device's SDK (none: the device has none) and hooks the delivery of its
  // messages into the running engine's frame.
  static void Install(std::unique_ptr<SdkBackend> backend);
  static SdkBackend* Installed();
  // The SDK's bridge class; throws std::runtime_error when the device has no SDK.
  static SdkBackend& Bind();

  // Any thread.
  static void Post(std::string objectName, std::string message, std::string payload);
  static size_t PendingCount();
  // Main thread: delivers the messages posted so far. A message for an object that does not
  // exist is logged and dropped; an exception from a receiver is logged and the next message
  // goes on.
  static void DeliverPosted();

  // Forgets the SDK and every posted message (tests start afresh).
  static void Reset();

 private:
  // The frame step: the posted messages, then the SDK's own tick.
  static void Frame();
};

}  // namespace engine
