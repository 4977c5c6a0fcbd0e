#pragma once
#include <string_view>

namespace qb {

// The game's scenes by name: the loading scene "Loading" (the start-up controller, whose cover
// the window manager opens from its scene register), the main menu "mainScene" and the play
// scene "GameScene"; each has a camera and an event system. The menu is its template: the
// pager with its pages and the tab bar. The play scene holds the play layer and its level
// controller, on the level GameData::currentLevelId names, and the in-level HUD over them.
struct ShellScenes {
  static constexpr std::string_view kLoading = "Loading";
  static constexpr std::string_view kMainScene = "mainScene";
  static constexpr std::string_view kGameScene = "GameScene";
  static constexpr const char* kMainMenuTemplate = "Prefabs/MainMenu/mainScene";

  static void Register();
};

}  // namespace qb
