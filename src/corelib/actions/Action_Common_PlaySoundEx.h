#pragma once
#include <memory>
#include <string>
#include <vector>

#include "corelib/actions/ActionBase.h"
#include "engine/audio/AudioClip.h"

namespace qb {

// Plays one sound drawn at random, from resource paths or from clips, when playback reaches it;
// an empty list plays nothing.
class Action_Common_PlaySoundEx : public ActionKind<Action_Common_PlaySoundEx> {
 public:
  static constexpr const char* kTypeName = "Action_Common_PlaySoundEx";
  static std::string GetActionTypeName() { return "音乐音效/播放音效行为(可随机)"; }
  Action_Common_PlaySoundEx() { ShowSettings(true, false, false); }
  std::shared_ptr<engine::Tween> GetAndLinkTween(engine::GameObject* obj, engine::Sequence* parentSequence) override;
  void ReadFields(const nlohmann::json& entry, const std::string& where) override;

  void Play() const;
  // Editor: keeps only the list of the chosen mode, made when missing.
  void UsePathPlayChanged();

  bool mUsePathPlay_ = false;
  std::vector<std::string> clipPathes;
  std::vector<std::shared_ptr<engine::AudioClip>> clips;
  bool mEffectByTimeScale_ = true;

  void OnCloned() override { mEffectByTimeScale_ = true; }
};

}  // namespace qb
