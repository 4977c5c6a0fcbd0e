/*
 * Drives one tutorial as a small state machine. RunTutorWithName loads the data on first use,
 * records the run and enters step 0 through GoNextTutor, which ends the running step, advances the
 * index and begins the next. Steps come back through GoNextTutorFrom and EndCurrentTutorFrom with
 * the stamp they took at their start, so a call from an earlier step or run is ignored. Transforms
 * and callbacks registered by name are kept apart from the run and outlast it.
 */
#include "corelib/tutor/UI_TutorManager.h"

#include "corelib/tutor/UI_RayIgnore.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"

namespace qb {

void UI_TutorManager::Awake() {
  // The listener holds a handle, so it can tell when the manager is gone.
  engine::Handle<UI_TutorManager> self(this);
  sceneToken_ = engine::SceneManager::activeSceneChanged().Add([self](engine::Scene* s1, engine::Scene* s2) {
    if (auto* manager = self.Get()) manager->OnSceneChange(s1, s2);
  });
  if (auto layerTemplate = engine::Prefab::Load(kLayerTemplate)) {
    engine::GameObject* layer = layerTemplate->Instantiate();
    layer->SetActive(false);
    layer->transform()->SetParent(transform(), true);
    UI_TutorLayer_ = layer->GetComponent<UI_TutorLayer>();
  }
  if (!UI_TutorLayer_) engine::Log::Error("教学层初始化失败,教学模块将无法正常使用");
}

void UI_TutorManager::OnDestroy() {
  engine::SceneManager::activeSceneChanged().Remove(sceneToken_);
  Singleton<UI_TutorManager>::OnDestroy();
}

void UI_TutorManager::RunTutorWithName(const std::string& name, std::function<void()> endCallBack) {
  if (IsTutoring()) {
    engine::Log::Warning("当前教学未结束,新教学未能正常进行!");
    return;
  }
  if (!UI_TutorData_) UI_TutorData_ = UI_TutorData::GetData();
  if (!UI_TutorData_) {
    engine::Log::Error("教学数据初始化失败,教学模块将无法正常使用");
    return;
  }
  UI_TutorAtomData* tutor = UI_TutorData_->GetTutorAtomData(name);
  if (!tutor) return;
  if (tutor->GetDataCount() == 0) {
    engine::Log::Warning("当前教学内容为空,新教学未能正常进行!");
    return;
  }
  CurrentRunningTutorData_ = tutor;
  // Index -1 means that no step has begun: GoNextTutor then ends nothing and advances to 0.
  CurrentRunningDataIndex_ = -1;
  // Tells step 0 of this run from step 0 of the last one: stamp {4, 0} does not equal {5, 0}.
  ++runSerial_;
  mTutorEndAction_ = std::move(endCallBack);
  GoNextTutor();
}

void UI_TutorManager::GoNextTutor() {
  if (!CurrentRunningTutorData_) return;
  UI_TutorAtomData* tutor = CurrentRunningTutorData_;
  if (CurrentRunningDataIndex_ >= 0)
    if (UI_TutorAtomBaseData* running = tutor->GetDataByIndex(CurrentRunningDataIndex_)) running->OnEndTutor(UI_TutorLayer_.Get());
  // The index moves before OnBeginTutor, since the new step reads it for its stamp. A step may
  // move on from within OnBeginTutor, so this method can nest.
  CurrentRunningDataIndex_ += 1;
  if (UI_TutorAtomBaseData* next = tutor->GetDataByIndex(CurrentRunningDataIndex_))
    next->OnBeginTutor(UI_TutorLayer_.Get());
  else
    EndCurrentTutor();
}

void UI_TutorManager::GoNextTutorFrom(StepStamp step) {
  if (IsTutoring() && CurrentStep() == step) GoNextTutor();
}

void UI_TutorManager::EndCurrentTutorFrom(StepStamp step) {
  if (IsTutoring() && CurrentStep() == step) EndCurrentTutor();
}

// The run is cleared before the callback, so IsTutoring is already false there and the callback
// can start another tutorial.
void UI_TutorManager::EndCurrentTutor() {
  CurrentRunningTutorData_ = nullptr;
  CurrentRunningDataIndex_ = -1;
  // Taken out before the call: a tutorial chained from the callback keeps its own callback.
  auto callback = std::move(mTutorEndAction_);
  mTutorEndAction_ = nullptr;
  if (callback) callback();
}

// The running step's OnEndTutor is not called; timers it left behind find their stamp no longer in
// force.
void UI_TutorManager::ForceEndTutor() {
  UI_TutorLayer* layer = UI_TutorLayer_.Get();
  if (!layer) return;
  engine::Transform* root = layer->transform();
  UI_RayIgnore* keep = layer->RayIgnore();
  // Goes backwards so that the indices still to visit stay valid if a child leaves the list. The
  // object with the touch filter is kept for the next run.
  for (int i = root->childCount() - 1; i >= 0; --i) {
    engine::GameObject* child = root->GetChild(i)->gameObject();
    if (keep && child == keep->gameObject()) continue;
    engine::Destroy(child);
  }
  layer->gameObject()->SetActive(false);
  EndCurrentTutor();
  // Also called when no tutorial was running, for instance on a scene change while idle.
  if (ForceEndTutorAppendCallback) ForceEndTutorAppendCallback();
}

// A name added again replaces the earlier entry; the result is true either way.
bool UI_TutorManager::AddAssignTransform(const std::string& name, engine::Transform* t) {
  mAssignTransformDic_[name] = t;
  return true;
}

bool UI_TutorManager::AddAssignCallback(const std::string& name, std::function<void()> a) {
  mAssignCallbackDic_[name] = std::move(a);
  return true;
}

// Null for an unknown name, and also once the registered transform is gone, as only a handle is
// kept.
engine::Transform* UI_TutorManager::GetAssignTransform(const std::string& name) const {
  auto it = mAssignTransformDic_.find(name);
  return it == mAssignTransformDic_.end() ? nullptr : it->second.Get();
}

std::function<void()> UI_TutorManager::GetAssignCallback(const std::string& name) const {
  auto it = mAssignCallbackDic_.find(name);
  return it == mAssignCallbackDic_.end() ? nullptr : it->second;
}

}  // namespace qb
