#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Component;
class FrameClock;

// Calls by string id that a component asks for after a delay in scaled game time, once or
// repeating. They run in the pass after the frame's routines, never in the frame in which they
// were scheduled, survive the owner's deactivation and end with the owner.
class DelayedCalls {
 public:
  explicit DelayedCalls(const FrameClock& clock) : clock_(clock) {}
  DelayedCalls(const DelayedCalls&) = delete;
  DelayedCalls& operator=(const DelayedCalls&) = delete;

  // Repeats every period seconds when period >= 0; a negative delay is no delay.
  void Add(Component* owner, std::string id, float delay, float period, std::function<void()> call);
  bool IsPending(const Component* owner, std::string_view id) const;
  void Cancel(const Component* owner, std::string_view id);
  void CancelAll(const Component* owner);

  void RunDue();
  // Drops cancelled and finished calls.
  void Compact();
  void Clear();

 private:
  struct Entry {
    ObjectId owner;
    std::string id;
    double due = 0;
    float period = -1;  // repeating when >= 0
    uint64_t scheduledFrame = 0;
    std::function<void()> call;
    bool cancelled = false;
  };

  const FrameClock& clock_;
  std::vector<Entry> calls_;
};

}  // namespace engine
