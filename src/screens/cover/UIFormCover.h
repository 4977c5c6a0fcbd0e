#pragma once
#include <string>
#include <string_view>

#include "corelib/window/UI_WindowBase.h"
#include "engine/core/Object.h"

namespace engine {
class ParticleSystem;
class SkeletonGraphic;
class Slider;
class Text;
}  // namespace engine

namespace qb {

// The loading scene's cover: a bar from 0 % to 100 % while the start-up steps run; at 100 % it
// applies the saved volumes, plays the logo, shows the privacy prompt until the player has
// accepted it, and opens the first scene once the logo has played and the prompt is gone (in
// either order): the play scene on the very first launch, the main menu on every later one.
class UIFormCover : public UI_WindowBase {
 public:
  // Sets the bar to index × 0.01 and the label to "{index}%".
  void SetSliderValue(int index);
  // Chooses and loads the first scene.
  void LoadScene();

  std::string GetWindowName() const override { return "UIFormCover"; }
  void Init() override;
  void ClearUIComponents() override;
  static void ShowLog(std::string_view content);

  float volume = 1;
  float oldPosX = 0;
  float sliderWidth = 0;
  bool isUserTips = false;
  bool isLoading = false;

  engine::Handle<engine::SkeletonGraphic> cover_decor;
  engine::Handle<engine::Slider> slider;
  engine::Handle<engine::Text> tb_percent;
  engine::Handle<engine::SkeletonGraphic> cover_loading;
  engine::Handle<engine::SkeletonGraphic> logo;
  engine::Handle<engine::ParticleSystem> star;
  engine::Handle<engine::ParticleSystem> cover_bar;

 protected:
  void Deserialize(const engine::Fields& fields) override;

 private:
  void OnSliderValueChanged(float value);
  // The work at 100 %.
  void Finish();
  void OnLogoCompleted();
  void OnPromptGone();

  bool finished_ = false;
};

}  // namespace qb
