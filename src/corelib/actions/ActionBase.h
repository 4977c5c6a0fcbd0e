#pragma once
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenKinds.h"

namespace engine {
class GameObject;
}

namespace qb {

// One element of a data-described tween action: when the action is built for an animated object
// each element links a tween or a callback into its parent sequence. Placement: a parallel
// element sits at parallelTime_ of its parent, any other one after the parent's current end.
class ActionBase {
 public:
  enum class ActionEaseType { eDefault = 0, eAnimationCurve = 1 };

  ActionBase() = default;
  ActionBase(const ActionBase&) = default;
  ActionBase& operator=(const ActionBase&) = delete;
  virtual ~ActionBase() = default;

  // Builds the element on its own and plays it; the callbacks are not used (only sequences are
  // played on their own).
  virtual std::shared_ptr<engine::Tween> Run(engine::GameObject* obj, std::shared_ptr<engine::Tween> lastAppendTween,
                                             std::function<void()> preCallBack, std::function<void()> endCallBack);
  // One coloured line: green when the element can act on go, red when not.
  void GetDebugInfo(std::string& sb, engine::GameObject* go) const;
  virtual std::shared_ptr<engine::Tween> GetAndLinkTween(engine::GameObject* obj, engine::Sequence* parentSequence);
  virtual bool IsApplyToCreate(engine::GameObject* obj) const;
  virtual std::unique_ptr<ActionBase> Clone() const;
  // Called on a fresh copy: kinds with real-time flags turn them on.
  virtual void OnCloned() {}

  static std::unique_ptr<ActionBase> Create() { return std::make_unique<ActionBase>(); }
  static std::string GetActionTypeName() { return "GameActionBase"; }
  // The kind's class name and editor label.
  virtual std::string TypeName() const { return "ActionBase"; }
  virtual std::string ActionTypeName() const { return GetActionTypeName(); }

  // The base settings from a document entry; kinds read their own fields after them.
  virtual void ReadFields(const nlohmann::json& entry, const std::string& where);

  bool ShowDefaultEaseType() const { return showEaseType_ && actionEaseType_ == ActionEaseType::eDefault; }
  bool ShowAnimationCurveEaseType() const { return showEaseType_ && actionEaseType_ == ActionEaseType::eAnimationCurve; }

  // Editor display only.
  bool showParallelProperty_ = true;
  bool showEaseType_ = true;
  bool showDelayTime_ = true;
  std::string splitStr_;

  bool isParallel_ = false;
  float parallelTime_ = 0;
  ActionEaseType actionEaseType_ = ActionEaseType::eDefault;
  engine::Ease easeType_ = engine::kDefaultEase;
  std::shared_ptr<const engine::AnimationCurve> easeAnimationCurve_;
  float delayTime_ = 0;

 protected:
  // Marks which base settings the kind uses (parallel, ease, delay).
  void ShowSettings(bool parallel, bool ease, bool delay);
  // Puts tween at its time in parent.
  void PlaceAtItsTime(engine::Sequence& parent, engine::Tween& tween) const;
  // A callback at its time, or after the parent's end.
  void CallbackAtItsTime(engine::Sequence& parent, std::function<void()> callback) const;
  static void AppendCallback(engine::Sequence& parent, std::function<void()> callback);
};

// The copy and the names every kind shares: Clone copies the element and turns its real-time
// flags on (copies always play in real time).
template <typename Derived, typename Base = ActionBase>
class ActionKind : public Base {
 public:
  std::unique_ptr<ActionBase> Clone() const override {
    auto copy = std::make_unique<Derived>(static_cast<const Derived&>(*this));
    copy->OnCloned();
    return copy;
  }
  static std::unique_ptr<ActionBase> Create() { return std::make_unique<Derived>(); }
  std::string TypeName() const override { return Derived::kTypeName; }
  std::string ActionTypeName() const override { return Derived::GetActionTypeName(); }
};

}  // namespace qb
