#pragma once
#include <string>
#include <string_view>

#include "corelib/window/UI_WindowBase.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Slider;
class Text;
class Toggle;
}  // namespace engine

namespace qb {

class UI_Base;
class UI_EventExtend;

// The settings pop-up: music and sound volume sliders, vibration and notification toggles, the
// cloud-save sign-in or sign-out button with its result tip, the game's social page, the
// privacy-policy and terms-of-use pages and the gift-code window. Every change goes straight to
// the player record, so closing saves nothing.
class UIFormOption : public UI_WindowBase {
 public:
  // The social page: its id is the setting "socialPageId", else this.
  static constexpr const char* kSocialPageIdSetting = "socialPageId";
  static constexpr const char* kDefaultSocialPageId = "quorbel.game";
  static constexpr const char* kSocialPageName = "Quorbel";

  std::string GetWindowName() const override { return "UIFormOption"; }
  void ClearUIComponents() override;
  void Init() override;
  // The sign-in label: sign in while the games account is signed out, else sign out.
  void InitFB();
  // Shows the result tip of a sign-in (SignInEvents::Result); the window takes no touches until
  // its tween ends.
  void FBTips(int state);
  static void ShowLog(std::string_view content);

  // Icon looks, by sprite name in iconAtlas.
  std::string iconAtlas = "Art/level";
  std::string musicSpriteOff, musicSpriteOn, soundSpriteOff, soundSpriteOn;

  engine::Handle<engine::CanvasGroup> all;
  engine::Handle<engine::Image> icon_music, icon_sound;
  engine::Handle<engine::Slider> music_slider, sound_slider;
  engine::Handle<engine::Toggle> btn_shake, btn_notice;
  engine::Handle<engine::Button> btn_save;
  engine::Handle<engine::Text> tb_login, tb_logout;
  engine::Handle<engine::Button> btn_fb_follow, btn_privacy, btn_terms, btn_close, btn_support, btn_cdkey;
  engine::Handle<UI_Base> tips_login, panel;
  engine::Handle<engine::Text> tb_failed, tb_succeed, tb_pull_failed;

 protected:
  void Deserialize(const engine::Fields& fields) override;

 private:
  // One volume channel: the slider shows half the stored volume, and each change stores twice
  // the slider's value; the icon swaps when the channel turns on or off.
  struct Channel {
    engine::Slider* slider;
    engine::Image* icon;
    const std::string* offSprite;
    const std::string* onSprite;
    bool (*isOn)();
    float (*volume)();
    void (*store)(float);
    bool* on;
  };
  void InitButtonFunc();
  void InitVolume(const Channel& channel);
  void ChangeVolume(const Channel& channel, float value);
  void SetIcon(engine::Image* icon, const std::string& sprite) const;
  void ClickSave();
  void ClickFollow();
  void OpenGiftCode();

  bool musicOn_ = true;
  bool soundOn_ = true;
};

}  // namespace qb
