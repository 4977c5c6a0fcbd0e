#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "board/model/LevelType.h"
#include "corelib/window/UI_WindowBase.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace qb {

class Timer;

// The pop-up before a normal level: its number, difficulty and shots, the stars already won,
// and by the live events an invitation to sign in, the drilling event's fuel or the race's
// standings. Its play button starts the level in the play scene (offline it shows the
// no-network tip instead).
class UIFormStandby : public UI_WindowBase {
 public:
  static constexpr int32_t kFullFuel = 30;

  void InitWith(int32_t levelId, LevelType levelType);
  void PlayButtonClick();
  void ToGameScene();

  std::string GetWindowName() const override { return "UIFormStandby"; }
  void ClearUIComponents() override;
  // Tells the main menu's play button the window is open.
  void Init() override;

  // By difficulty 0, 1, 2: the title's text style preset and the board's sprite.
  std::vector<std::string> titleMaterialPresets;
  std::vector<std::pair<std::string, std::string>> boardNormalSprites;  // (atlas, sprite)
  int32_t levelId = 1;
  LevelType levelType = LevelType::eNormal;
  engine::Handle<engine::Image> ui_board_normal;
  std::array<engine::Handle<engine::GameObject>, 3> img_title;  // normal, hard, extra hard
  engine::Handle<engine::Text> level_title, step_desc;
  engine::Handle<engine::Button> btn_play, btn_close;
  std::array<engine::Handle<engine::GameObject>, 3> star, star_grey;
  engine::Handle<engine::GameObject> savelogin_board, fastrace_board;
  engine::Handle<Timer> text_countdown;
  std::string player_list;  // the race row's template
  engine::Handle<engine::GameObject> Space_drill_board, Space_drill_board_full;
  engine::Handle<engine::Slider> drill_slider;
  engine::Handle<Timer> drill_countdown;
  engine::Handle<engine::Button> btn_digit;

 protected:
  void Deserialize(const engine::Fields& fields) override;

 private:
  void ChooseBoard();
  void InitStars();
  void InitButtonFunc();
  void InitFBLogin();
  void InitDrill();
  void InitFastRace();
  static void BroadcastPlayButton(const std::string& state);
};

}  // namespace qb
