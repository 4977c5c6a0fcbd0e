/*
 * Plays the entry and exit animations of a hint's parts. Deserialize reads both sequences; a step
 * calls EnterAll once it has created the hint and LeaveAll when it ends. A part without a sequence
 * simply does not animate.
 */
#include "corelib/tutor/UI_TutorShowObject.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/io/DocumentReader.h"
#include "engine/tween/Tween.h"

namespace qb {

std::unique_ptr<ActionSequence> UI_TutorShowObject::ReadSequence(const nlohmann::json& document, const char* member) {
  if (!document.is_object() || !document.contains(member)) return nullptr;
  auto sequence = std::make_unique<ActionSequence>();
  // Reading throws on a malformed member. Catching it here costs the part that one animation,
  // while its other sequence can still load.
  try {
    sequence->ReadFields(document.at(member), member);
    return sequence;
  } catch (const engine::DocumentReader::DocumentError& error) {
    engine::Log::Error("Tutorial hint: {}", error.what());
    return nullptr;
  }
}

void UI_TutorShowObject::EnterAll(engine::GameObject* shown) {
  if (!shown) return;
  for (UI_TutorShowObject* part : shown->GetComponentsInChildren<UI_TutorShowObject>()) part->RunEnterAction();
}

void UI_TutorShowObject::LeaveAll(engine::GameObject* shown, bool destroy) {
  if (!shown) return;
  // A destroyed hint plays no exit, as it would be gone before the animation could show.
  if (destroy) {
    engine::Destroy(shown);
    return;
  }
  for (UI_TutorShowObject* part : shown->GetComponentsInChildren<UI_TutorShowObject>()) part->RunOutAction();
}

void UI_TutorShowObject::Deserialize(const engine::Fields& fields) {
  EnterAction_ = ReadSequence(fields.Json(), "EnterAction_");
  OutAction_ = ReadSequence(fields.Json(), "OutAction_");
}

void UI_TutorShowObject::RunEnterAction() {
  if (EnterAction_) EnterTween_ = EnterAction_->Run(gameObject(), nullptr, nullptr, nullptr);
}

void UI_TutorShowObject::RunOutAction() {
  // The entry has to stop first, or both sequences could drive the same object at once.
  if (EnterTween_) EnterTween_->Kill(false);
  EnterTween_.reset();
  if (OutAction_) OutAction_->Run(gameObject(), nullptr, nullptr, nullptr);
}

}  // namespace qb
