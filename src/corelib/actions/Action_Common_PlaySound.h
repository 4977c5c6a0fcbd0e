#pragma once
#include <memory>

#include "corelib/actions/ActionBase.h"
#include "engine/audio/AudioClip.h"

namespace qb {

// Plays clip through the sound manager when playback reaches it. A document names the clip by
// its resource path.
class Action_Common_PlaySound : public ActionKind<Action_Common_PlaySound> {
 public:
  static constexpr const char* kTypeName = "Action_Common_PlaySound";
  static std::string GetActionTypeName() { return "音乐音效/播放音效行为"; }
  Action_Common_PlaySound() { ShowSettings(true, false, false); }
  std::shared_ptr<engine::Tween> GetAndLinkTween(engine::GameObject* obj, engine::Sequence* parentSequence) override;
  void ReadFields(const nlohmann::json& entry, const std::string& where) override;

  std::shared_ptr<engine::AudioClip> clip;
};

}  // namespace qb
