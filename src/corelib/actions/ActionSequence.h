#pragma once
#include <memory>
#include <vector>

#include "corelib/actions/ActionBase.h"

namespace qb {

// A sequence of elements built into one tween sequence of the animated object; nested as an
// element it takes its own ease and delay and sits at its time in the parent.
class ActionSequence : public ActionBase {
 public:
  static constexpr const char* kTypeName = "ActionSequence";
  ActionSequence() = default;
  ActionSequence(const ActionSequence& other);

  // Builds and plays the sequence: preCallBack when it starts, endCallBack when it completes,
  // lastAppendTween after its end; it is freed when complete and keyed by obj, so all tweens of
  // an object can be stopped together. None, and no callback, when obj is missing.
  std::shared_ptr<engine::Tween> Run(engine::GameObject* obj, std::shared_ptr<engine::Tween> lastAppendTween,
                                     std::function<void()> preCallBack, std::function<void()> endCallBack) override;
  std::shared_ptr<engine::Tween> GetAndLinkTween(engine::GameObject* obj, engine::Sequence* parentSequence) override;
  // Every element can act on obj.
  bool IsApplyToCreate(engine::GameObject* obj) const override;
  // Plays in real time, whatever this sequence says.
  std::unique_ptr<ActionBase> Clone() const override;
  std::string TypeName() const override { return kTypeName; }
  std::string ActionTypeName() const override { return GetActionTypeName(); }
  void ReadFields(const nlohmann::json& entry, const std::string& where) override;

  static std::unique_ptr<ActionBase> Create() { return std::make_unique<ActionSequence>(); }
  static std::string GetActionTypeName() { return "序列行为"; }

  int getActionCount() const { return static_cast<int>(tweenList_.size()); }
  bool showLoopType() const { return loopTime_ != 1; }

  bool ignoreTimeScale_ = true;
  int loopTime_ = 1;
  engine::LoopType loopType_ = engine::LoopType::Restart;
  std::vector<std::unique_ptr<ActionBase>> tweenList_;
};

}  // namespace qb
