/*
 * Presents a won level and leads back to the main menu. InitWith stores the result, then starts
 * the score count, the stars and the flag at once and the banner with its particles after a short
 * delay. Animations go through ShowThenStand, which plays an entrance and then loops a resting
 * pose. Init halves the music volume and PlayButtonClick arranges for it to be doubled again, so
 * the two must stay paired. Delayed work holds handles, because the window may be gone by the time
 * it runs.
 */
#include "screens/levelend/UIFormWin.h"

#include <cmath>
#include <memory>

#include "board/pack/LevelManager.h"
#include "corelib/sound/SoundManager.h"
#include "corelib/window/UI_Base.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "play/control/GameControl.h"
#include "scene/MarrowGraphic_Extend.h"
#include "screens/common/TextFormat.h"
#include "screens/common/WindowExit.h"
#include "screens/levelend/Noads_board.h"
#include "screens/shell/CustomSceneManager.h"

namespace qb {

// Three stars give 2 × 0.65 + 0.7 = 2.0 seconds; zero or a negative count gives 0.05.
float UIFormWin::CountSeconds(int32_t stars) { return stars <= 0 ? 0.05f : (static_cast<float>(stars) - 1) * 0.65f + 0.7f; }

void UIFormWin::Deserialize(const engine::Fields& fields) {
  look.Read(fields, "tb_title", "");
  all = fields.ComponentRef<UI_Base>("all");
  win_fireflower = fields.ComponentRef<engine::ParticleSystem>("win_fireflower");
  win_ribbon = fields.ComponentRef<engine::ParticleSystem>("win_ribbon");
  tb_score = fields.ComponentRef<engine::Text>("tb_score");
  tb_title = fields.ComponentRef<engine::Text>("tb_title");
  player_coin = fields.ComponentRef<engine::Text>("player_coin");
  btn_next = fields.ComponentRef<engine::Button>("btn_next");
  // The names count from 1: star[0] is "star_1" and covers star_grey[0], "star_grey_1". PlayStars
  // relies on this pairing.
  for (size_t i = 0; i < star.size(); ++i) {
    star[i] = fields.ComponentRef<MarrowGraphic_Extend>("star_" + std::to_string(i + 1));
    star_grey[i] = fields.ObjectRef("star_grey_" + std::to_string(i + 1));
  }
  star_effect_complete = fields.ComponentRef<MarrowGraphic_Extend>("star_effect_complete");
  flag_show = fields.ComponentRef<MarrowGraphic_Extend>("flag_show");
  noads_board = fields.ComponentRef<Noads_board>("noads_board");
  specialoff_board = fields.ComponentRef<Noads_board>("specialoff_board");
  btn_coin_board = fields.ObjectRef("btn_coin_board");
}

void UIFormWin::ClearUIComponents() {
  look.Clear();
  all.Reset();
  win_fireflower.Reset();
  win_ribbon.Reset();
  tb_score.Reset();
  tb_title.Reset();
  player_coin.Reset();
  btn_next.Reset();
  for (auto& h : star) h.Reset();
  for (auto& h : star_grey) h.Reset();
  star_effect_complete.Reset();
  flag_show.Reset();
  noads_board.Reset();
  specialoff_board.Reset();
  btn_coin_board.Reset();
}

void UIFormWin::InitWith(int32_t score, int32_t starCount, LevelType type) {
  scores = score;
  stars = starCount;
  levelType = type;
  GameControl* control = GameControl::instance();
  if (control && control->levelMeta) look.Apply(static_cast<int>(control->levelMeta->levelDiff));
  InitLabel();
  if (btn_next) btn_next->onClick().Set([this] { PlayButtonClick(); });
  // If the window is destroyed within the delay, the handle is null and nothing plays.
  engine::Tweens::DelayedCall(kMarrowDelay, [self = engine::Handle<UIFormWin>(this)] {
    if (self) self->InitMarrow();
  })->SetTarget(gameObject());
  PlayStars();
  ShowThenStand(flag_show.Get(), "flag_show", "flag_stand");
  // A reference, so the new value is written back into the LevelManager and outlasts this window.
  // The first win turns eDefault into eFirstTime; any other value becomes eMoreTimes.
  FirstPassType& pass = LevelManager::GetInstance().FirstPassLevel;
  pass = pass == FirstPassType::eDefault ? FirstPassType::eFirstTime : FirstPassType::eMoreTimes;
}

void UIFormWin::InitLabel() {
  GameControl* control = GameControl::instance();
  TextFormat::Fill(tb_title.Get(), control ? control->levelId : 0);
  if (!tb_score) return;
  // The tween's getter and setter both need the running value after this method has returned, so
  // they share ownership of it.
  auto shown = std::make_shared<float>(0.0f);
  engine::Handle<engine::Text> text = tb_score;
  tb_score->SetText("0");
  engine::Tweens::To([shown] { return *shown; },
                     [shown, text](float v) {
                       *shown = v;
                       // Rounding down keeps the count from running ahead: 99.9 still shows 99.
                       if (text) text->SetText(std::to_string(static_cast<int64_t>(std::floor(v))));
                     },
                     static_cast<float>(scores), CountSeconds(stars))
      ->SetTarget(tb_score->gameObject());
}

void UIFormWin::InitMarrow() {
  if (win_fireflower) win_fireflower->Play();
  if (win_ribbon) win_ribbon->Play();
  ShowThenStand(star_effect_complete.Get(), "completed_show", "completed_stand");
}

void UIFormWin::PlayStars() {
  // Bounded by both limits, so 2 stars play the first two, and a count above 3 cannot run past the
  // array. The stars' animations are all started in the same call, not one after another.
  for (int32_t i = 0; i < 3 && i < stars; ++i) {
    std::string n = std::to_string(i + 1);
    ShowThenStand(star[static_cast<size_t>(i)].Get(), "star_" + n + "_show", "star_" + n + "_stand", star_grey[static_cast<size_t>(i)]);
  }
}

void UIFormWin::ShowThenStand(MarrowGraphic_Extend* marrow, const std::string& show, const std::string& stand,
                              engine::Handle<engine::GameObject> hideAtEnd) {
  if (!marrow) return;
  marrow->gameObject()->SetActive(true);
  // The entrance plays once on track 0; its completion puts the looping pose on the same track,
  // replacing it.
  std::shared_ptr<engine::TrackEntry> entry = marrow->SetAnimation(0, show, false);
  if (!entry) return;
  engine::Handle<MarrowGraphic_Extend> handle(marrow);
  entry->onComplete().Add([handle, stand, hideAtEnd](engine::TrackEntry&) {
    // The grey star stays visible until the earned one has finished its entrance. Callers that
    // pass no object leave the handle empty, and this step is skipped.
    if (hideAtEnd) hideAtEnd->SetActive(false);
    if (handle) handle->SetAnimation(0, stand, true);
  });
}

void UIFormWin::Init() {
  // Scales the current volume instead of setting a fixed one: 0.8 becomes 0.4 here, and doubling
  // on the way out brings back 0.8.
  if (SoundManager* sound = SoundManager::Existing()) sound->SetMusicVolume(sound->GetMusicVolume() * 0.5f);
  coins.Init(player_coin.Get(), btn_coin_board.Get());
  if (noads_board) noads_board->SetShowType(true, 0);
  if (specialoff_board) specialoff_board->SetShowType(true, 1);
}

void UIFormWin::PlayButtonClick() {
  // A second tap during the exit must not start another close, as one doubling is all that undoes
  // the halving.
  if (leaving_) return;
  leaving_ = true;
  // Captures nothing, since it runs when the window is gone; the sound manager is looked up again
  // and may be absent.
  OnDestroyCallBack = [] {
    if (SoundManager* sound = SoundManager::Existing()) sound->SetMusicVolume(sound->GetMusicVolume() * 2);
    CustomSceneManager::GetInstance()->LoadScene(kMainScene, true);
  };
  // The close comes after the callback is in place, so that it always runs.
  WindowExit::Close(this, all.Get());
}

}  // namespace qb
