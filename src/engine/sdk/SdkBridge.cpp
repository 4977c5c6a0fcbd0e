/*
 * Holds one process-wide backend and a locked queue of messages addressed to scene objects by
 * name. Post only appends to the queue; the frame step hooked by Install later empties it, hands
 * each message to the receivers on its target, and then ticks the backend. Install needs a running
 * engine for that step to be hooked at all.
 */
#include "engine/sdk/SdkBridge.h"

#include <exception>
#include <mutex>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/sdk/MessageReceiver.h"

namespace engine {

namespace {
struct Message {
  std::string object, name, payload;
};

struct State {
  std::unique_ptr<SdkBackend> backend;
  // Each install hooks a frame step of its own; the steps of earlier installs do nothing.
  uint64_t generation = 0;
  // Guards the queue alone: backend and generation are used without it, so only Post and
  // PendingCount suit other threads.
  std::mutex queueLock;
  std::vector<Message> queue;
};

State& GetState() {
  static State state;
  return state;
}

// The target is looked up on delivery, not when posting, so an object created in between still
// gets its message.
void Deliver(const Message& message) {
  GameObject* target = GameObject::Find(message.object);
  if (!target) {
    Log::Warning("SDK message {} for a missing object \"{}\" dropped", message.name, message.object);
    return;
  }
  for (MessageReceiver* receiver : target->GetComponents<MessageReceiver>()) {
    // The try is inside the loop, so a receiver that throws does not keep the message from the
    // object's other receivers.
    try {
      receiver->OnMessage(message.name, message.payload);
    } catch (const std::exception& e) {
      Log::Error("SDK message {} on \"{}\" threw: {}", message.name, message.object, e.what());
    } catch (...) {
      Log::Error("SDK message {} on \"{}\" threw", message.name, message.object);
    }
  }
}
}  // namespace

void SdkBridge::Install(std::unique_ptr<SdkBackend> backend) {
  State& state = GetState();
  state.backend = std::move(backend);
  // The step captures this number. Without the comparison, a second Install would leave two live
  // steps and tick the backend twice a frame.
  uint64_t generation = ++state.generation;
  if (Engine* engine = Engine::Instance()) {
    engine->AddFrameStep(FramePhase::AfterInput, [generation] {
      if (GetState().generation == generation) Frame();
    });
  } else {
    Log::Error("SdkBridge::Install: no engine is running, so no SDK message will be delivered");
  }
}

SdkBackend* SdkBridge::Installed() { return GetState().backend.get(); }

SdkBackend& SdkBridge::Bind() {
  SdkBackend* backend = Installed();
  if (!backend) throw std::runtime_error("this device has no platform SDK");
  return *backend;
}

void SdkBridge::Post(std::string objectName, std::string message, std::string payload) {
  State& state = GetState();
  std::lock_guard<std::mutex> guard(state.queueLock);
  state.queue.push_back({std::move(objectName), std::move(message), std::move(payload)});
}

size_t SdkBridge::PendingCount() {
  State& state = GetState();
  std::lock_guard<std::mutex> guard(state.queueLock);
  return state.queue.size();
}

void SdkBridge::DeliverPosted() {
  State& state = GetState();
  std::vector<Message> batch;
  {
    std::lock_guard<std::mutex> guard(state.queueLock);
    // The swap empties the queue and the lock ends before any receiver runs; a receiver that calls
    // Post would otherwise lock the same mutex twice on one thread.
    batch.swap(state.queue);
  }
  for (const Message& message : batch) Deliver(message);
}

void SdkBridge::Frame() {
  DeliverPosted();
  // Fetched after delivery, since a receiver may have replaced or removed the backend.
  if (SdkBackend* backend = Installed()) backend->Tick();
}

void SdkBridge::Reset() {
  State& state = GetState();
  state.backend.reset();
  ++state.generation;
  std::lock_guard<std::mutex> guard(state.queueLock);
  state.queue.clear();
}

}  // namespace engine
