/*
 * Turns start-up progress into a moving bar and, at its end, into one scene change. A step calls
 * SetSliderValue, the slider's change event reaches OnSliderValueChanged, and a value of 1 runs
 * Finish. From there two flags bring two waits together: isLoading says the logo is done,
 * isUserTips says a prompt is still up. Whichever of OnLogoCompleted and OnPromptGone comes second
 * finds the other's flag settled and calls LoadScene. Init has to run before the first progress
 * step, since it hooks the slider and measures the bar.
 */
#include "screens/cover/UIFormCover.h"

#include <fmt/format.h>

#include "corelib/sound/SoundManager.h"
#include "corelib/window/UI_ManagerEx.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/io/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "screens/hud/ScreenObjects.h"
#include "screens/shell/CustomSceneManager.h"
#include "screens/shell/UIFormPrivacyUpdate.h"
#include "services/data/GameData.h"
#include "services/record/FormType.h"
#include "services/record/UserManager.h"

namespace qb {

namespace {
// Time scale 0 holds the skeleton on its current pose; 1 lets it run at normal speed.
void SetFrozen(engine::SkeletonGraphic* graphic, bool frozen) {
  if (graphic) graphic->SetTimeScale(frozen ? 0.0f : 1.0f);
}
}  // namespace

void UIFormCover::ShowLog(std::string_view content) { engine::Log::Info("[ UIFormCover:]{}", content); }

void UIFormCover::Deserialize(const engine::Fields& fields) {
  fields.Read("volume", volume);
  cover_decor = fields.ComponentRef<engine::SkeletonGraphic>("cover_decor");
  slider = fields.ComponentRef<engine::Slider>("slider");
  tb_percent = fields.ComponentRef<engine::Text>("tb_percent");
  cover_loading = fields.ComponentRef<engine::SkeletonGraphic>("cover_loading");
  logo = fields.ComponentRef<engine::SkeletonGraphic>("logo");
  star = fields.ComponentRef<engine::ParticleSystem>("star");
  cover_bar = fields.ComponentRef<engine::ParticleSystem>("cover_bar");
}

void UIFormCover::ClearUIComponents() {
  cover_decor.Reset();
  slider.Reset();
  tb_percent.Reset();
  cover_loading.Reset();
  logo.Reset();
  star.Reset();
  cover_bar.Reset();
}

// Stores the starting x of cover_bar and the slider's width, the two numbers OnSliderValueChanged
// works from; logo and decor are held still until Finish releases them.
void UIFormCover::Init() {
  if (cover_bar) oldPosX = cover_bar->transform()->localPosition().x;
  if (slider)
    if (auto* rect = slider->GetComponent<engine::RectTransform>()) sliderWidth = rect->rect().width;
  engine::Localization::SetCurrentLanguage("English");
  SetFrozen(logo.Get(), true);
  SetFrozen(cover_decor.Get(), true);
  SetActive(cover_loading.Get(), false);
  if (slider) slider->onValueChanged().Add([this](float value) { OnSliderValueChanged(value); });
}

// With a slider the value travels through its change event; without one the handler is called
// directly, so that 100 still reaches Finish. 100 × 0.01f rounds to exactly 1.0 in single
// precision, which the test for value >= 1 relies on.
void UIFormCover::SetSliderValue(int index) {
  if (tb_percent) tb_percent->SetText(fmt::format("{}%", index));
  float value = static_cast<float>(index) * 0.01f;
  if (slider)
    slider->SetValue(value);
  else
    OnSliderValueChanged(value);
}

void UIFormCover::OnSliderValueChanged(float value) {
  if (cover_bar) {
    engine::Vec3 position = cover_bar->transform()->localPosition();
    // The offset is taken from the start position, not the current one, so repeated calls do not
    // add up: oldPosX -300, sliderWidth 600 and value 0.5 give x = 0.
    position.x = oldPosX + sliderWidth * value;
    cover_bar->transform()->SetLocalPosition(position);
  }
  if (value >= 1 && !finished_) Finish();
}

void UIFormCover::Finish() {
  // Set before anything else so that a further value of 1 cannot run this work twice.
  finished_ = true;
  GameData::Volume = volume;
  UserManager* record = UserManager::GetInstance();
  if (SoundManager* sound = SoundManager::GetInstance(); sound && record) {
    sound->SetMusicVolume(record->MusicVolume() * volume);
    sound->SetSoundVolume(record->SoundVolume() * volume);
  }
  if (tb_percent) tb_percent->SetText("100%");
  SetActive(tb_percent.Get(), false);
  SetActive(slider.Get(), false);
  SetActive(cover_bar.Get(), false);
  SetActive(cover_loading.Get(), true);
  if (star) star->Play();
  SetFrozen(logo.Get(), false);
  SetFrozen(cover_decor.Get(), false);

  if (record && !record->IsFirstPopForm(FormType::fUserTips)) {
    // Raised before the logo is looked at below: OnLogoCompleted may run within this call, and it
    // would load the scene under the open prompt if the flag were still false.
    isUserTips = true;
    UIFormPrivacyUpdate* prompt = nullptr;
    if (UI_Manager* manager = UI_Manager::GetInstance()) prompt = UI_ManagerEx::PopUpForm<UIFormPrivacyUpdate>(manager);
    if (prompt) {
      // The prompt may outlive the cover when the scene goes first.
      prompt->OnDestroyCallBack = [cover = engine::Handle<UIFormCover>(this)] {
        if (cover) cover->OnPromptGone();
      };
    } else {
      // A prompt that cannot open must not hold the game on the cover for ever.
      ShowLog(" the privacy prompt could not be opened");
      isUserTips = false;
    }
  }
  auto current = logo && logo->valid() ? logo->state()->GetCurrent(0) : nullptr;
  if (current && !current->isComplete())
    current->onComplete().Add([this](engine::TrackEntry&) { OnLogoCompleted(); });
  else
    OnLogoCompleted();  // no logo to wait for
}

void UIFormCover::OnLogoCompleted() {
  isLoading = true;
  if (!isUserTips) LoadScene();
}

void UIFormCover::OnPromptGone() {
  isUserTips = false;
  if (isLoading) LoadScene();
}

void UIFormCover::LoadScene() {
  UserManager* record = UserManager::GetInstance();
  if (!record) return;
  // The record's flag reads the other way round: it is false until the first launch has opened
  // the play scene.
  if (record->IsNewPlayer()) {
    CustomSceneManager::GetInstance()->LoadScene("mainScene", false);
  } else {
    CustomSceneManager::GetInstance()->LoadScene("GameScene", false);
    record->IsNewPlayer(true);
  }
}

}  // namespace qb
