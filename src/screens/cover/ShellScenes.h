#pragma once
#include <string_view>

namespace qb {

// The game's scenes by name: the loading scene "Loading" (the start-up controller, whose cover
// the window manager opens from its scene register), the main menu "mainScene" and the play
// scene "GameScene"; each has a camera and an event system. The play scene holds the play layer
// and its level controller, on the level GameData::currentLevelId names; the menu holds nothing
// else yet.
struct ShellScenes {
  static constexpr std::string_view kLoading = "Loading";
  static constexpr std::string_view kMainScene = "mainScene";
  static constexpr std::string_view kGameScene = "GameScene";

  static void Register();
};

}  // namespace qb
