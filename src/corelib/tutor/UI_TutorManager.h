#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "corelib/tutor/UI_TutorData.h"
#include "corelib/tutor/UI_TutorLayer.h"
#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "foundation/Singleton.h"

namespace engine {
class Scene;
}

namespace qb {

// Runs one tutorial at a time: begins its first step, moves on whenever the running step is
// done, calls the caller back when it ends, and ends any tutorial at once on a scene change.
class UI_TutorManager : public Singleton<UI_TutorManager> {
 public:
  static constexpr const char* kLayerTemplate = "__UI__/TudorLayer";

  // Drops the run (never calling back) while another runs, for an unknown name or an empty
  // tutorial.
  void RunTutorWithName(const std::string& name, std::function<void()> endCallBack);
  // Ends the running step and begins the next; after the last, ends the tutorial. Nothing while
  // idle, so a late timer or tap of a force-ended step does nothing.
  void GoNextTutor();
  void EndCurrentTutor();
  // Clears the layer but for its mask, hides it and ends any running tutorial.
  void ForceEndTutor();
  void OnSceneChange(engine::Scene* s1, engine::Scene* s2) { (void)s1, (void)s2, ForceEndTutor(); }
  bool IsTutoring() const { return CurrentRunningTutorData_ != nullptr; }
  // Which step of which run is in force: a step's timers and taps act only while their own
  // step still runs, so a late one never moves a later tutorial on.
  struct StepStamp {
    uint64_t run = 0;
    int index = -1;
    bool operator==(const StepStamp&) const = default;
  };
  StepStamp CurrentStep() const { return {runSerial_, CurrentRunningDataIndex_}; }
  // GoNextTutor, or EndCurrentTutor, only while that step still runs.
  void GoNextTutorFrom(StepStamp step);
  void EndCurrentTutorFrom(StepStamp step);
  int GetCurrentRunningDataIndex() const { return CurrentRunningDataIndex_; }
  UI_TutorAtomData* GetCurrentRunningTutorData() const { return CurrentRunningTutorData_; }
  void ClearData() { UI_TutorData_.reset(); }
  // Tests and tools: the tutorials given instead of the resources'.
  void SetData(std::unique_ptr<UI_TutorData> data) { UI_TutorData_ = std::move(data); }
  UI_TutorData* GetData() const { return UI_TutorData_.get(); }
  UI_TutorLayer* GetTutorLayer() const { return UI_TutorLayer_.Get(); }

  bool AddAssignTransform(const std::string& name, engine::Transform* t);
  bool AddAssignCallback(const std::string& name, std::function<void()> a);
  bool RemoveAssignTransform(const std::string& name) { return mAssignTransformDic_.erase(name) > 0; }
  bool RemoveAssignCallback(const std::string& name) { return mAssignCallbackDic_.erase(name) > 0; }
  void RemoveAllAssignTransform() { mAssignTransformDic_.clear(); }
  void RemoveAllAssignCallback() { mAssignCallbackDic_.clear(); }
  engine::Transform* GetAssignTransform(const std::string& name) const;
  std::function<void()> GetAssignCallback(const std::string& name) const;

  std::function<void()> ForceEndTutorAppendCallback;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::unique_ptr<UI_TutorData> UI_TutorData_;
  engine::Handle<UI_TutorLayer> UI_TutorLayer_;
  std::map<std::string, engine::Handle<engine::Transform>, std::less<>> mAssignTransformDic_;
  std::map<std::string, std::function<void()>, std::less<>> mAssignCallbackDic_;
  std::function<void()> mTutorEndAction_;
  UI_TutorAtomData* CurrentRunningTutorData_ = nullptr;
  int CurrentRunningDataIndex_ = -1;
  uint64_t runSerial_ = 0;
  engine::Event<engine::Scene*, engine::Scene*>::Token sceneToken_ = 0;
};

}  // namespace qb
