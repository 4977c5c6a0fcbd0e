#pragma once
#include <memory>

#include "corelib/actions/ActionSequence.h"
#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Tween;
}  // namespace engine

namespace qb {

// A part of a tutorial hint that animates in when its tips step shows the hint and out when the
// step ends and leaves the hint in place.
class UI_TutorShowObject : public engine::Component {
 public:
  // Plays the entry on this object and keeps its tween.
  void RunEnterAction();
  // Stops the entry where it is (not completed) and plays the exit.
  void RunOutAction();

  std::shared_ptr<engine::Tween> EnterTween_;
  std::unique_ptr<ActionSequence> EnterAction_;
  std::unique_ptr<ActionSequence> OutAction_;

  // Fields "EnterAction_" and "OutAction_": action sequences as the tween actions write them.
  void Deserialize(const engine::Fields& fields) override;

  // The action sequence of the document's member; none when absent or when it does not read
  // (logged).
  static std::unique_ptr<ActionSequence> ReadSequence(const nlohmann::json& document, const char* member);
  // A step's hint as it shows: every active part plays its entry.
  static void EnterAll(engine::GameObject* shown);
  // A step's hint as the step ends: destroyed, or left in place with every active part playing
  // its exit.
  static void LeaveAll(engine::GameObject* shown, bool destroy);
};

}  // namespace qb
