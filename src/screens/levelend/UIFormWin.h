#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "board/model/LevelType.h"
#include "corelib/window/UI_WindowBase.h"
#include "engine/core/Object.h"
#include "screens/levelend/DifficultyLook.h"
#include "screens/levelend/EndCoinBoard.h"

namespace engine {
class Button;
class GameObject;
class ParticleSystem;
class Text;
}  // namespace engine

namespace qb {

class MarrowGraphic_Extend;
class Noads_board;
class UI_Base;

// The window of a won normal level: its title by difficulty, the score counting up, the stars
// earned with the banner, the flag and the fireworks, the coins and an offer board. The music
// plays at half volume while it is open; next goes back to the main menu.
class UIFormWin : public UI_WindowBase {
 public:
  static constexpr const char* kMainScene = "mainScene";
  static constexpr float kMarrowDelay = 0.3f;

  // How long the score counts up: 0.7 s for one star and 0.65 s more for each further star,
  // 0.05 s with none.
  static float CountSeconds(int32_t stars);

  void InitWith(int32_t score, int32_t stars, LevelType type);
  // The banner, the fireworks and the ribbons.
  void InitMarrow();
  // The way back to the main menu once the window is gone, with the music restored.
  void PlayButtonClick();

  std::string GetWindowName() const override { return "UIFormWin"; }
  void ClearUIComponents() override;
  void Init() override;

  int32_t scores = 0;
  int32_t stars = 0;
  LevelType levelType = LevelType::eNormal;
  DifficultyLook look;
  engine::Handle<UI_Base> all;
  engine::Handle<engine::ParticleSystem> win_fireflower, win_ribbon;
  engine::Handle<engine::Text> tb_score, tb_title, player_coin;
  engine::Handle<engine::Button> btn_next;
  std::array<engine::Handle<engine::GameObject>, 3> star_grey;
  std::array<engine::Handle<MarrowGraphic_Extend>, 3> star;
  engine::Handle<MarrowGraphic_Extend> star_effect_complete, flag_show;
  engine::Handle<Noads_board> noads_board, specialoff_board;
  engine::Handle<engine::GameObject> btn_coin_board;
  EndCoinBoard coins;

 protected:
  void Deserialize(const engine::Fields& fields) override;

 private:
  void InitLabel();
  void PlayStars();
  static void ShowThenStand(MarrowGraphic_Extend* marrow, const std::string& show, const std::string& stand,
                            engine::Handle<engine::GameObject> hideAtEnd = {});
  bool leaving_ = false;
};

}  // namespace qb
