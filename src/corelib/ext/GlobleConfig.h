#pragma once

namespace qb {

// The switch for the tween action system's registration log lines; it is off and stays off.
class GlobleConfig {
 public:
  GlobleConfig() = delete;

  static constexpr const char* show_Game_ProtoTypeAction_Init_Log_Key = "SHOW_GAME_PROTOTYPEACTION_INIT_LOG";
  static constexpr bool show_Game_ProtoTypeAction_Init_Log = false;

  static constexpr bool IsShowGameProtoTypeActionInitLog() { return show_Game_ProtoTypeAction_Init_Log; }
};

}  // namespace qb
