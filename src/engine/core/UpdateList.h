#pragma once
#include <cstdint>
#include <vector>

namespace engine {

class Component;

// The components with frame hooks, in the order every pass runs them: ExecutionOrder, then
// creation order. A component added during a frame joins at the next frame's merge, so it
// starts then; a removed one leaves a hole until the end-of-frame compaction, so that a pass in
// progress keeps its place. Transforms have no frame hooks and never join.
class UpdateList {
 public:
  void Add(Component* component);
  void Remove(Component* component);

  // The frame's passes, in the engine's frame order.
  void MergeAdded();
  void RunStarts();
  void RunUpdates();
  void RunLateUpdates();
  void Compact();

  // Application notices: pause and focus reach the active, enabled components; quit reaches
  // every awoken one, those added this frame included.
  void SendPause(bool paused);
  void SendFocus(bool focused);
  void SendQuit();

 private:
  template <typename Hook>
  void RunStarted(const char* what, Hook hook);
  template <typename Hook>
  void RunActive(const char* what, Hook hook);
  void Sort();
  void Reindex();

  std::vector<Component*> list_;
  std::vector<Component*> added_;
  bool hasHoles_ = false;
  uint64_t nextCreationSeq_ = 1;
};

}  // namespace engine
