#pragma once
#include "foundation/HolderSingleton.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>

namespace qb {

// Runs queued work (the file cache's disk steps) on the main thread, a bounded amount per
// frame, so that saving never stalls a frame for long: each frame it makes at most
// MAX_INVOKE_COUNT attempts to take an action, starting one only while no more than
// MAX_INVOKE_TICK ms have passed since the frame's first attempt. An attempt that finds the
// queue empty counts too; a single long action may overrun. An action that throws is logged
// and the next ones still run. Actions may be added from any thread.
class OperatorDispatcher : public HolderSingleton<OperatorDispatcher> {
 public:
  static constexpr std::string_view kTypeName = "Zel.Utils.OperatorDispatcher";
  static constexpr int MAX_INVOKE_COUNT = 50;
  static constexpr int MAX_INVOKE_TICK = 25;

  using Action = std::function<void()>;
  // A 32-bit millisecond tick counter; differences are taken with wrap-around.
  using TickSource = std::function<uint32_t()>;

  void AddActionToQueue(Action act);
  // True when no action waits (one already taken out and running no longer counts).
  bool IsAllSaved() const;

  // Replaces the tick counter (tests drive the time budget); empty restores the system's.
  static void SetTickSource(TickSource source);

 protected:
  void Init() override {}
  // A run that ends with actions queued would lose them (the file cache's last saves): they
  // run now, before the holder goes.
  void DeInit() override;
  void Update() override;

 private:
  bool TryRunOne();
  static uint32_t Tick();

  std::deque<Action> SaveQueue;
  mutable std::mutex queueLock_;
};

}  // namespace qb
