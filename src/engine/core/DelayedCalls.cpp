/*
 * Keeps the delayed calls in one list and, once per frame, runs those whose time has come.
 * Cancelling or finishing a call only marks its entry, so indices hold while RunDue walks the
 * list, and Compact erases the marked ones later. An entry knows its owner by id, looked up anew
 * in each pass.
 */
#include "engine/core/DelayedCalls.h"

#include <algorithm>

#include "engine/core/CallGuarded.h"
#include "engine/core/FrameClock.h"

namespace engine {

void DelayedCalls::Add(Component* owner, std::string id, float delay, float period, std::function<void()> call) {
  calls_.push_back(
      {owner->Id(), std::move(id), clock_.time() + std::max(0.0f, delay), period, clock_.frame(), std::move(call)});
}

bool DelayedCalls::IsPending(const Component* owner, std::string_view id) const {
  ObjectId ownerId = owner->Id();
  for (const auto& e : calls_)
    if (!e.cancelled && e.owner == ownerId && e.id == id) return true;
  return false;
}

void DelayedCalls::Cancel(const Component* owner, std::string_view id) {
  ObjectId ownerId = owner->Id();
  for (auto& e : calls_)
    if (e.owner == ownerId && e.id == id) e.cancelled = true;
}

void DelayedCalls::CancelAll(const Component* owner) {
  ObjectId ownerId = owner->Id();
  for (auto& e : calls_)
    if (e.owner == ownerId) e.cancelled = true;
}

void DelayedCalls::RunDue() {
  // Fixed before the loop: entries added by a running call land behind this count and wait for a
  // later pass.
  size_t count = calls_.size();
  for (size_t i = 0; i < count; ++i) {
    Entry& entry = calls_[i];
    if (entry.cancelled) continue;
    auto* owner = static_cast<Component*>(ObjectTable::Find(entry.owner));
    if (!owner || owner->destroying_) {
      entry.cancelled = true;
      continue;
    }
    if (entry.scheduledFrame == clock_.frame() || clock_.time() < entry.due) continue;
    if (entry.period >= 0) {
      // Counts from the old due time, so lateness does not pile up: with period 1, a call due at
      // 2.0 and run at 2.01 is next due at 3.0.
      entry.due += entry.period;
      entry.scheduledFrame = clock_.frame();
    } else {
      entry.cancelled = true;
    }
    // A copy: the call may add delayed calls and move the list.
    auto call = entry.call;
    CallGuarded("A delayed call", owner, call);
  }
}

void DelayedCalls::Compact() {
  calls_.erase(std::remove_if(calls_.begin(), calls_.end(), [](const Entry& e) { return e.cancelled; }), calls_.end());
}

void DelayedCalls::Clear() { calls_.clear(); }

}  // namespace engine
