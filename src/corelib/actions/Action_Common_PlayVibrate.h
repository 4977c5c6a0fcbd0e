/*
 * Declares an action that stores one haptic kind and fires it from a callback on the parent
 * sequence instead of running a tween.
 */
#pragma once
#include "corelib/actions/ActionBase.h"
#include "engine/input/Haptics.h"

namespace qb {

// Plays a typed haptic when playback reaches it.
class Action_Common_PlayVibrate : public ActionKind<Action_Common_PlayVibrate> {
 public:
  static constexpr const char* kTypeName = "Action_Common_PlayVibrate";
  static std::string GetActionTypeName() { return "音乐音效/播放震动行为"; }
  Action_Common_PlayVibrate() { ShowSettings(true, false, false); }
  std::shared_ptr<engine::Tween> GetAndLinkTween(engine::GameObject* obj, engine::Sequence* parentSequence) override;
  void ReadFields(const nlohmann::json& entry, const std::string& where) override;

  // Selection holds for an action set up in code; ReadFields assigns the field anew even when the
  // entry lacks the key.
  engine::HapticKind hapticType = engine::HapticKind::Selection;
};

}  // namespace qb
