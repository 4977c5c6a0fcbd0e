#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "foundation/Dictionary.h"
#include "foundation/Singleton.h"
#include "scene/actions/CustomAction.h"
#include "scene/actions/VoFiniteTimeAction.h"

namespace qb {

// The one driver of all running actions. It keeps an entry per object with running actions,
// and once a frame steps every run of every entry that is not paused, stops and drops the runs
// that are done, and drops the entries of objects that no longer exist.
//
// Code run from inside a step (callbacks) may start, stop and query actions freely, also on the
// object being stepped: the run and entry being stepped are marked "salvaged" instead of being
// dropped mid-pass, and the pass walks a snapshot of the entry keys.
class CustomActionManager : public Singleton<CustomActionManager> {
 public:
  // Before every ordinary game component: action callbacks change state (board records, flags)
  // that the other managers and the play layer read later in the same frame.
  static constexpr int kExecutionOrder = -1000;

  // Starts action on target (the run reads its start values now) and appends the run to the
  // target's entry. A new entry takes paused; an existing one keeps its own flag. Nothing for a
  // none target or action, or an action that cannot be run.
  std::shared_ptr<CustomActionState> AddAction(std::shared_ptr<const CustomAction> action, SceneObject target,
                                               bool paused);

  // Removal drops runs without stopping them.
  void RemoveAction(const std::shared_ptr<CustomActionState>& actionState);
  // The first run (in add order) of that template on target.
  void RemoveAction(const std::shared_ptr<const CustomAction>& action, SceneObject target);
  // The first run whose template has that tag (read now).
  void RemoveAction(int32_t tag, SceneObject target);
  // Nothing for a destroyed target: the next pass drops its entry.
  void RemoveAllActionsFromTarget(SceneObject target);
  void RemoveAllActions();

  // The first run (in add order) whose template has the tag, or its template; none when none.
  std::shared_ptr<const CustomAction> GetAction(int32_t tag, SceneObject target) const;
  std::shared_ptr<CustomActionState> GetActionState(int32_t tag, SceneObject target) const;
  int32_t NumberOfRunningActionsInTarget(SceneObject target) const;

  void PauseTarget(SceneObject target);
  void ResumeTarget(SceneObject target);
  // Pauses the entries not yet paused and answers their targets, so that ResumeTargets leaves
  // the ones paused before untouched.
  std::vector<SceneObject> PauseAllRunningActions();
  void ResumeTargets(const std::vector<SceneObject>& targets);

  // Runs actions that belong to no node (timers, callbacks) on the manager's own object; none
  // once the run is quitting.
  static std::shared_ptr<CustomActionState> RunActions(const VoActionList& actions);
  static void StopAction(const std::shared_ptr<CustomActionState>& state);

  int ExecutionOrder() const override { return kExecutionOrder; }

 protected:
  // The per-frame pass.
  void Update() override;
  void OnDestroy() override;

 private:
  using RunList = std::vector<std::shared_ptr<CustomActionState>>;
  struct HashElement {
    int32_t ActionIndex = 0;  // the run being stepped
    RunList ActionStates;     // in add order
    // Held while it is stepped, so a run that removes itself lives until its step returns.
    std::shared_ptr<CustomActionState> CurrentActionState;
    bool CurrentActionSalvaged = false;  // the current run was removed during its own step
    bool Paused = false;
    SceneObject Target;
  };
  struct IdHash {
    size_t operator()(engine::ObjectId id) const {
      return std::hash<uint64_t>()(static_cast<uint64_t>(id.index) << 32 | id.generation);
    }
  };
  // Keyed by object identity, which stays valid after the object is destroyed, so a destroyed
  // object's entry can still be found and dropped.
  using Targets = Dictionary<engine::ObjectId, std::unique_ptr<HashElement>, IdHash>;

  HashElement* Find(const SceneObject& target) const;
  // The entry's runs are all on its target, so a match looks at the run alone.
  using RunMatch = std::function<bool(const CustomActionState&)>;
  // The first run in add order that matches; the end of the list when none does.
  static RunList::const_iterator FirstRun(const HashElement& element, const RunMatch& match);
  // Removes the first matching run of target's entry, if any.
  void RemoveFirst(const SceneObject& target, const RunMatch& match);
  void StepEntry(HashElement& element, float dt);
  void RemoveActionAtIndex(int32_t index, HashElement& element);
  void DeleteHashElement(HashElement& element);
  // Fills keys with the entry keys, in map order, without allocating once warm.
  void SnapshotKeys(std::vector<SceneObject>& keys) const;

  // Reused by every pass, so that a pass allocates nothing.
  static inline std::vector<SceneObject> tmpKeysArray = [] {
    std::vector<SceneObject> keys;
    keys.reserve(128);
    return keys;
  }();
  // RemoveAllActions keeps its own snapshot: a callback may call it in the middle of a pass,
  // and refilling the pass's snapshot then would make the pass read keys it never took.
  static inline std::vector<SceneObject> removeAllKeys = [] {
    std::vector<SceneObject> keys;
    keys.reserve(128);
    return keys;
  }();

  Targets targets;
  bool currentTargetSalvaged = false;  // the entry being stepped lost its last run in its turn
  HashElement* currentTarget = nullptr;
  bool targetsAvailable = false;
};

}  // namespace qb
