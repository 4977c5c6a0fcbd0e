/*
 * Owns the frames of started routines and resumes them in passes over routines_, while byId_ finds
 * the ones not yet ended. A routine runs at once when started, up to its first wait, and is then
 * polled through IsReady. Stopping and ending both destroy the frame and empty the entry's handle,
 * but the entry itself stays in the list until Compact, so that a running pass can go on by index.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/FrameClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
  Routine::CoroutineHandle handle = routine.Release();
  if (!handle) return {};
  // The frame was released from its Routine above, so a refused start has to destroy it here.
  if (!owner || !owner->gameObject() || !owner->gameObject()->activeInHierarchy() || owner->destroying_) {
    Log::Warning("A routine cannot start on an inactive or destroyed object");
    handle.destroy();
    return {};
  }
  Entry& entry = Add(handle, owner->Id(), 0);
  uint64_t id = entry.id;
  Resume(entry);
  return RoutineHandle(id);
}

RoutineScheduler::Entry& RoutineScheduler::Add(Routine::CoroutineHandle handle, ObjectId owner, uint64_t parent) {
  auto entry = std::make_unique<Entry>();
  entry->id = nextId_++;
  entry->parent = parent;
  entry->owner = owner;
  entry->handle = handle;
  handle.promise().id = entry->id;
  handle.promise().owner = owner;
  // Entries live on the heap, so this reference and the pointer in byId_ hold when routines_
  // grows, as it does when a resumed routine starts another.
  Entry& ref = *entry;
  byId_[ref.id] = &ref;
  routines_.push_back(std::move(entry));
  return ref;
}

void RoutineScheduler::StartNested(Routine::CoroutineHandle inner, Routine::CoroutineHandle outer) {
  if (!inner) return;
  Routine::promise_type& outerPromise = outer.promise();
  Entry& entry = Add(inner, outerPromise.owner, outerPromise.id);
  uint64_t innerId = entry.id;
  Resume(entry);
  // The inner routine may have ended without a lasting wait. The wait kind set here is what
  // Routine::await_suspend reads to decide whether the outer one suspends.
  if (IsRunning(innerId)) {
    outerPromise.wait = Routine::WaitKind::Nested;
    outerPromise.nested = innerId;
    outerPromise.suspendedFrame = clock_.frame();
  } else {
    outerPromise.wait = Routine::WaitKind::None;
  }
}

void RoutineScheduler::Resume(Entry& entry) {
  // While this is set, Stop only marks the entry, because a coroutine frame may not be destroyed
  // while it executes. The check after resume() then does the destroying.
  entry.running = true;
  entry.handle.promise().wait = Routine::WaitKind::None;
  entry.handle.resume();
  entry.running = false;
  if (entry.stopped || entry.handle.done()) {
    entry.handle.destroy();
    entry.handle = {};
    entry.stopped = true;
    byId_.erase(entry.id);
  }
}

bool RoutineScheduler::IsRunning(uint64_t id) const {
  auto it = byId_.find(id);
  return it != byId_.end() && !it->second->stopped;
}

void RoutineScheduler::Stop(uint64_t id) {
  auto it = byId_.find(id);
  if (it == byId_.end()) return;
  Entry* entry = it->second;
  if (entry->stopped) return;
  // Marked before the children are visited. The recursion follows a chain of nested waits: if A
  // waits on B and B on C, stopping A stops B, which stops C. Stopping B alone leaves A to go on,
  // as its wait then counts as over.
  entry->stopped = true;
  for (auto& other : routines_)
    if (other->parent == id && !other->stopped) Stop(other->id);
  // A routine that stops itself is destroyed once it has suspended (Resume).
  if (!entry->running) {
    entry->handle.destroy();
    entry->handle = {};
    byId_.erase(id);
  }
}

void RoutineScheduler::StopAllOf(const Component* owner) {
  ObjectId ownerId = owner->Id();
  for (size_t i = 0; i < routines_.size(); ++i)
    if (routines_[i]->owner == ownerId && !routines_[i]->stopped) Stop(routines_[i]->id);
}

bool RoutineScheduler::IsReady(const Routine::promise_type& p, bool endOfFrame) const {
  if (endOfFrame) return p.wait == Routine::WaitKind::EndOfFrame;
  // A routine that suspended in frame 7 is passed over for the rest of frame 7 and first polled in
  // frame 8, so even a wait of 0 seconds takes a frame.
  if (p.suspendedFrame == clock_.frame()) return false;
  switch (p.wait) {
    case Routine::WaitKind::None:
    case Routine::WaitKind::NextFrame: return true;
    case Routine::WaitKind::Seconds: return clock_.time() >= p.until;
    case Routine::WaitKind::RealSeconds: return clock_.realTime() >= p.until;
    case Routine::WaitKind::EndOfFrame: return false;
    case Routine::WaitKind::Condition: return !p.condition || p.condition();
    // An inner routine is added after its outer one and so comes later in the list. When it ends
    // during a pass, the outer one has already been polled and resumes in the next frame.
    case Routine::WaitKind::Nested: return !IsRunning(p.nested);
  }
  return false;
}

void RoutineScheduler::ResumeDue() { ResumeReady(false); }
void RoutineScheduler::ResumeEndOfFrame() { ResumeReady(true); }

// Routines started during the pass wait for the next one: the count is fixed.
void RoutineScheduler::ResumeReady(bool endOfFrame) {
  size_t count = routines_.size();
  for (size_t i = 0; i < count; ++i) {
    // The entry's own address is taken because Resume may grow routines_ and move its elements.
    Entry* entry = routines_[i].get();
    if (entry->stopped || !entry->handle || entry->running) continue;
    if (!ObjectTable::Find(entry->owner)) {
      Stop(entry->id);
      continue;
    }
    if (IsReady(entry->handle.promise(), endOfFrame)) Resume(*entry);
  }
}

void RoutineScheduler::Compact() {
  // An empty handle means that the frame is gone; a routine that stopped itself but still runs
  // keeps its handle and its entry. Must not be called from within a routine, since ResumeReady
  // walks the list by index up to a fixed count.
  routines_.erase(std::remove_if(routines_.begin(), routines_.end(), [](const auto& r) { return !r->handle; }),
                  routines_.end());
}

// nextId_ is not reset, so a RoutineHandle from before the call cannot match a routine started
// later.
void RoutineScheduler::Clear() {
  for (auto& r : routines_)
    if (r->handle) r->handle.destroy();
  routines_.clear();
  byId_.clear();
}

}  // namespace engine
