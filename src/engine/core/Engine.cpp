#include "engine/core/Engine.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/io/Http.h"
#include "engine/io/Resources.h"

namespace engine {

Engine* Engine::current_ = nullptr;

namespace {
// Hooks are the game's code: an exception in one is logged and the frame goes on.
template <typename Call>
void Guarded(const char* what, Component* c, Call&& call) {
  try {
    call();
  } catch (const std::exception& e) {
    Log::Error("{} of a component on \"{}\" threw: {}", what, c->name(), e.what());
  } catch (...) {
    Log::Error("{} of a component on \"{}\" threw", what, c->name());
  }
}

void CollectTree(GameObject* object, std::vector<GameObject*>& out) {
  out.push_back(object);
  for (Transform* child : object->transform()->children()) CollectTree(child->gameObject(), out);
}
}  // namespace

Engine::Engine() : Engine(Options{}) {}

Engine::Engine(Options options) : options_(options), clockStart_(std::chrono::steady_clock::now()) {
  if (current_) throw std::logic_error("only one engine may exist at a time");
  current_ = this;
  Input::Reset();
  scene_.reset(new Scene("Untitled"));
  activeScene_ = scene_.get();
  persistentScene_.reset(new Scene("DontDestroyOnLoad"));
}

Engine::~Engine() {
  DestroyEverything();
  current_ = nullptr;
}

Engine& Engine::Current() {
  if (!current_) throw std::logic_error("no engine is running");
  return *current_;
}

// ---- frame loop -------------------------------------------------------------------------

void Engine::Step() {
  if (ended_) return;
  if (!pendingScene_.empty()) ApplySceneLoad();
  AdvanceTime();
  if (platform_ && !platform_->BeginFrame()) {
    Quit();
    return;
  }
  Input::BeginFrame(unscaledDeltaTime_);
  Http::Poll();
  for (auto& service : frameServices_) service();
  MergePendingComponents();
  RunStarts();
  RunUpdates(false);
  ResumeRoutines(false);
  RunInvokes();
  RunUpdates(true);
  ResumeRoutines(true);
  ProcessDestroys();
  CompactLists();
  if (platform_) platform_->EndFrame();
}

bool Engine::Run(long frames) {
  for (long i = 0; frames < 0 || i < frames; ++i) {
    if (ended_) return false;
    Step();
  }
  return !ended_;
}

void Engine::AdvanceTime() {
  ++frame_;
  unscaledDeltaTime_ = options_.fixedDeltaTime;
  deltaTime_ = options_.fixedDeltaTime * timeScale_;
  time_ += deltaTime_;
  unscaledTime_ += unscaledDeltaTime_;
  if (options_.wallClock) {
    realTime_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - clockStart_).count();
  } else {
    realTime_ += unscaledDeltaTime_;
  }
}

void Engine::Quit() {
  if (quitting_) return;
  quitting_ = true;
  ended_ = true;
  std::vector<Component*> all = frameList_;
  all.insert(all.end(), pendingList_.begin(), pendingList_.end());
  std::vector<ObjectId> ids;
  for (Component* c : all)
    if (c) ids.push_back(c->Id());
  for (ObjectId id : ids)
    if (auto* c = static_cast<Component*>(ObjectTable::Find(id)); c && c->awoken_)
      Guarded("OnApplicationQuit", c, [c] { c->OnApplicationQuit(); });
}

void Engine::SendApplicationPause(bool paused) {
  for (Component* c : frameList_)
    if (c && c->isActiveAndEnabled()) Guarded("OnApplicationPause", c, [&] { c->OnApplicationPause(paused); });
}

void Engine::SendApplicationFocus(bool focused) {
  for (Component* c : frameList_)
    if (c && c->isActiveAndEnabled()) Guarded("OnApplicationFocus", c, [&] { c->OnApplicationFocus(focused); });
}

void Engine::AddFrameService(std::function<void()> service) { frameServices_.push_back(std::move(service)); }
void Engine::AddBeforeFirstSceneHook(std::function<void()> hook) { beforeFirstScene_.push_back(std::move(hook)); }
void Engine::AddAfterFirstSceneHook(std::function<void()> hook) { afterFirstScene_.push_back(std::move(hook)); }

// ---- components and hooks ---------------------------------------------------------------

void Engine::Register(GameObject* object) {
  object->allIndex_ = static_cast<int>(allObjects_.size());
  allObjects_.push_back(object);
}

void Engine::Register(Component* component) {
  component->creationSeq_ = nextCreationSeq_++;
  if (dynamic_cast<Transform*>(component)) return;  // transforms have no frame hooks
  pendingList_.push_back(component);
}

void Engine::MergePendingComponents() {
  if (pendingList_.empty()) return;
  bool sorted = true;
  int lastOrder = frameList_.empty() || !frameList_.back() ? 0 : frameList_.back()->ExecutionOrder();
  for (Component* c : pendingList_) {
    int order = c->ExecutionOrder();
    if (order < lastOrder) sorted = false;
    lastOrder = order;
    c->listIndex_ = static_cast<int>(frameList_.size());
    frameList_.push_back(c);
  }
  pendingList_.clear();
  if (!sorted) {
    CompactLists();
    std::stable_sort(frameList_.begin(), frameList_.end(), [](const Component* a, const Component* b) {
      int oa = a->ExecutionOrder(), ob = b->ExecutionOrder();
      return oa != ob ? oa < ob : a->creationSeq_ < b->creationSeq_;
    });
    for (size_t i = 0; i < frameList_.size(); ++i) frameList_[i]->listIndex_ = static_cast<int>(i);
  }
}

void Engine::RunStarts() {
  size_t count = frameList_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = frameList_[i];
    if (c && !c->started_ && c->isActiveAndEnabled()) {
      c->started_ = true;
      Guarded("Start", c, [c] { c->Start(); });
    }
  }
}

void Engine::RunUpdates(bool late) {
  size_t count = frameList_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = frameList_[i];
    if (!c || !c->started_ || !c->isActiveAndEnabled()) continue;
    if (late) {
      Guarded("LateUpdate", c, [c] { c->LateUpdate(); });
    } else {
      Guarded("Update", c, [c] { c->Update(); });
    }
  }
}

void Engine::Unlist(Component* component) {
  if (component->listIndex_ >= 0) {
    frameList_[static_cast<size_t>(component->listIndex_)] = nullptr;
    component->listIndex_ = -1;
    frameListHasHoles_ = true;
    return;
  }
  auto it = std::find(pendingList_.begin(), pendingList_.end(), component);
  if (it != pendingList_.end()) pendingList_.erase(it);
}

void Engine::CompactLists() {
  if (frameListHasHoles_) {
    frameList_.erase(std::remove(frameList_.begin(), frameList_.end(), nullptr), frameList_.end());
    for (size_t i = 0; i < frameList_.size(); ++i) frameList_[i]->listIndex_ = static_cast<int>(i);
    frameListHasHoles_ = false;
  }
  routines_.erase(std::remove_if(routines_.begin(), routines_.end(), [](const auto& r) { return !r->handle; }),
                  routines_.end());
  invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(), [](const auto& e) { return e.cancelled; }),
                 invokes_.end());
}

// ---- destruction ------------------------------------------------------------------------

void Engine::RequestDestroy(Object* object, float delaySeconds) {
  if (delaySeconds > 0) {
    delayedDestroys_.push_back({object->Id(), time_ + delaySeconds});
  } else {
    destroyQueue_.push_back(object->Id());
  }
}

void Engine::DestroyNow(Object* object) {
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    DestroyObject(go);
  } else if (auto* c = dynamic_cast<Component*>(object)) {
    DestroyComponent(c);
  }
}

void Engine::ProcessDestroys() {
  for (auto it = delayedDestroys_.begin(); it != delayedDestroys_.end();) {
    if (time_ >= it->due) {
      destroyQueue_.push_back(it->target);
      it = delayedDestroys_.erase(it);
    } else {
      ++it;
    }
  }
  // OnDestroy hooks may ask for more destruction: those go in this same pass.
  while (!destroyQueue_.empty()) {
    std::vector<ObjectId> batch;
    batch.swap(destroyQueue_);
    for (ObjectId id : batch)
      if (Object* object = ObjectTable::Find(id)) DestroyNow(object);
  }
}

void Engine::DestroyObject(GameObject* object) {
  if (object->destroying_) return;
  ObjectId id = object->Id();
  object->destroying_ = true;
  object->RefreshActiveInHierarchy();  // OnDisable through the subtree, routines stopped
  std::vector<GameObject*> tree;
  CollectTree(object, tree);
  std::vector<ObjectId> ids;
  for (GameObject* o : tree) ids.push_back(o->Id());
  for (ObjectId oid : ids) {
    auto* o = static_cast<GameObject*>(ObjectTable::Find(oid));
    if (!o) continue;
    o->destroying_ = true;
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      if (c->awoken_ && !c->destroying_ && !dynamic_cast<Transform*>(c))
        Guarded("OnDestroy", c, [c] { c->OnDestroy(); });
      c->destroying_ = true;
    }
  }
  object = static_cast<GameObject*>(ObjectTable::Find(id));
  if (!object) return;
  object->transform()->Detach();
  DeleteTree(object);
}

void Engine::DeleteTree(GameObject* object) {
  for (Transform* child : std::vector<Transform*>(object->transform()->children())) DeleteTree(child->gameObject());
  for (auto& c : object->components_) {
    StopRoutinesOf(c.get());
    Unlist(c.get());
  }
  size_t index = static_cast<size_t>(object->allIndex_);
  if (index < allObjects_.size() && allObjects_[index] == object) {
    allObjects_[index] = allObjects_.back();
    allObjects_[index]->allIndex_ = static_cast<int>(index);
    allObjects_.pop_back();
  }
  delete object;
}

void Engine::DestroyComponent(Component* component) {
  if (component->destroying_) return;
  if (dynamic_cast<Transform*>(component)) {
    Log::Error("A transform cannot be destroyed apart from its object \"{}\"", component->name());
    return;
  }
  if (component->enabledHookState_) {
    component->enabledHookState_ = false;
    Guarded("OnDisable", component, [component] { component->OnDisable(); });
  }
  StopRoutinesOf(component);
  if (component->awoken_) Guarded("OnDestroy", component, [component] { component->OnDestroy(); });
  component->destroying_ = true;
  Unlist(component);
  auto& list = component->gameObject_->components_;
  auto it = std::find_if(list.begin(), list.end(), [component](const auto& p) { return p.get() == component; });
  if (it != list.end()) list.erase(it);
}

void Engine::DestroyEverything() {
  Quit();
  for (Scene* scene : loadedScenes())
    for (GameObject* root : std::vector<GameObject*>(scene->roots())) DestroyObject(root);
  ProcessDestroys();
  // Objects detached from every scene (should not exist) go last.
  while (!allObjects_.empty()) DestroyObject(allObjects_.back());
  for (auto& r : routines_)
    if (r->handle) r->handle.destroy();
  routines_.clear();
  routineById_.clear();
  invokes_.clear();
}

// ---- routines ---------------------------------------------------------------------------

RoutineHandle Engine::StartRoutine(Component* owner, Routine routine) {
  Routine::CoroutineHandle handle = routine.Release();
  if (!handle) return {};
  if (!owner || !owner->gameObject() || !owner->gameObject()->activeInHierarchy() || owner->destroying_) {
    Log::Warning("A routine cannot start on an inactive or destroyed object");
    handle.destroy();
    return {};
  }
  RoutineEntry& entry = AddRoutine(handle, owner->Id(), 0);
  uint64_t id = entry.id;
  Resume(entry);
  return RoutineHandle(id);
}

Engine::RoutineEntry& Engine::AddRoutine(Routine::CoroutineHandle handle, ObjectId owner, uint64_t parent) {
  auto entry = std::make_unique<RoutineEntry>();
  entry->id = nextRoutineId_++;
  entry->parent = parent;
  entry->owner = owner;
  entry->handle = handle;
  handle.promise().id = entry->id;
  handle.promise().owner = owner;
  RoutineEntry& ref = *entry;
  routineById_[ref.id] = &ref;
  routines_.push_back(std::move(entry));
  return ref;
}

void Engine::StartNested(Routine::CoroutineHandle inner, Routine::CoroutineHandle outer) {
  if (!inner) return;
  Routine::promise_type& outerPromise = outer.promise();
  RoutineEntry& entry = AddRoutine(inner, outerPromise.owner, outerPromise.id);
  uint64_t innerId = entry.id;
  Resume(entry);
  if (IsRoutineRunning(innerId)) {
    outerPromise.wait = Routine::WaitKind::Nested;
    outerPromise.nested = innerId;
    outerPromise.suspendedFrame = frame_;
  } else {
    outerPromise.wait = Routine::WaitKind::None;
  }
}

void Engine::Resume(RoutineEntry& entry) {
  entry.running = true;
  entry.handle.promise().wait = Routine::WaitKind::None;
  entry.handle.resume();
  entry.running = false;
  if (entry.stopped || entry.handle.done()) {
    entry.handle.destroy();
    entry.handle = {};
    entry.stopped = true;
    routineById_.erase(entry.id);
  }
}

bool Engine::IsRoutineRunning(uint64_t id) const {
  auto it = routineById_.find(id);
  return it != routineById_.end() && !it->second->stopped;
}

void Engine::StopRoutine(uint64_t id) {
  auto it = routineById_.find(id);
  if (it == routineById_.end()) return;
  RoutineEntry* entry = it->second;
  if (entry->stopped) return;
  entry->stopped = true;
  // Routines it waits on go with it.
  for (auto& other : routines_)
    if (other->parent == id && !other->stopped) StopRoutine(other->id);
  if (!entry->running) {
    entry->handle.destroy();
    entry->handle = {};
    routineById_.erase(id);
  }
}

void Engine::StopRoutinesOf(const Component* owner) {
  ObjectId ownerId = owner->Id();
  for (size_t i = 0; i < routines_.size(); ++i)
    if (routines_[i]->owner == ownerId && !routines_[i]->stopped) StopRoutine(routines_[i]->id);
}

bool Engine::IsReady(const Routine::promise_type& p, bool endOfFrame) const {
  if (endOfFrame) return p.wait == Routine::WaitKind::EndOfFrame;
  if (p.suspendedFrame == frame_) return false;
  switch (p.wait) {
    case Routine::WaitKind::None:
    case Routine::WaitKind::NextFrame: return true;
    case Routine::WaitKind::Seconds: return time_ >= p.until;
    case Routine::WaitKind::RealSeconds: return realTime_ >= p.until;
    case Routine::WaitKind::EndOfFrame: return false;
    case Routine::WaitKind::Condition: return !p.condition || p.condition();
    case Routine::WaitKind::Nested: return !IsRoutineRunning(p.nested);
  }
  return false;
}

void Engine::ResumeRoutines(bool endOfFrame) {
  size_t count = routines_.size();
  for (size_t i = 0; i < count; ++i) {
    RoutineEntry* entry = routines_[i].get();
    if (entry->stopped || !entry->handle || entry->running) continue;
    if (!ObjectTable::Find(entry->owner)) {
      StopRoutine(entry->id);
      continue;
    }
    if (IsReady(entry->handle.promise(), endOfFrame)) Resume(*entry);
  }
}

// ---- delayed calls ----------------------------------------------------------------------

void Engine::AddInvoke(Component* owner, std::string id, float delay, float period, std::function<void()> call) {
  invokes_.push_back({owner->Id(), std::move(id), time_ + std::max(0.0f, delay), period, frame_, std::move(call)});
}

bool Engine::IsInvoking(const Component* owner, std::string_view id) const {
  ObjectId ownerId = owner->Id();
  for (const auto& e : invokes_)
    if (!e.cancelled && e.owner == ownerId && e.id == id) return true;
  return false;
}

void Engine::CancelInvoke(const Component* owner, std::string_view id, bool all) {
  ObjectId ownerId = owner->Id();
  for (auto& e : invokes_)
    if (e.owner == ownerId && (all || e.id == id)) e.cancelled = true;
}

void Engine::RunInvokes() {
  size_t count = invokes_.size();
  for (size_t i = 0; i < count; ++i) {
    if (invokes_[i].cancelled) continue;
    auto* owner = static_cast<Component*>(ObjectTable::Find(invokes_[i].owner));
    if (!owner || owner->destroying_) {
      invokes_[i].cancelled = true;
      continue;
    }
    if (invokes_[i].scheduledFrame == frame_ || time_ < invokes_[i].due) continue;
    if (invokes_[i].period >= 0) {
      invokes_[i].due += invokes_[i].period;
      invokes_[i].scheduledFrame = frame_;
    } else {
      invokes_[i].cancelled = true;
    }
    // Copy: the call may add delayed calls and move the list.
    auto call = invokes_[i].call;
    Guarded("A delayed call", owner, call);
  }
}

// ---- scenes -----------------------------------------------------------------------------

std::vector<Scene*> Engine::loadedScenes() const { return {scene_.get(), persistentScene_.get()}; }

void Engine::SetActiveScene(Scene* scene) {
  if (scene == activeScene_) return;
  Scene* previous = activeScene_;
  activeScene_ = scene;
  activeSceneChanged_.Invoke(previous, scene);
}

void Engine::ApplySceneLoad() {
  std::string name = std::move(pendingScene_);
  pendingScene_.clear();
  const SceneManager::Builder* builder = SceneManager::FindBuilder(name);
  std::optional<nlohmann::json> document;
  if (!builder) document = Resources::LoadJson("Scenes/" + name);
  if (!builder && !document) {
    Log::Error("Scene \"{}\" is neither registered nor a scene document", name);
    return;
  }
  if (!firstSceneLoaded_)
    for (auto& hook : beforeFirstScene_) hook();

  std::unique_ptr<Scene> old = std::move(scene_);
  for (GameObject* root : std::vector<GameObject*>(old->roots())) DestroyObject(root);
  ProcessDestroys();
  old->loaded_ = false;

  scene_.reset(new Scene(name));
  Scene* previous = activeScene_;
  activeScene_ = scene_.get();
  if (builder) {
    (*builder)(*scene_);
  } else if (document->contains("objects")) {
    for (const auto& tree : (*document)["objects"]) Prefab::InstantiateTree(tree, nullptr);
  }
  activeSceneChanged_.Invoke(previous, scene_.get());
  sceneLoaded_.Invoke(scene_.get(), "Single");
  if (!firstSceneLoaded_) {
    firstSceneLoaded_ = true;
    for (auto& hook : afterFirstScene_) hook();
  }
}

}  // namespace engine
