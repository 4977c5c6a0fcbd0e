#pragma once
#include <cstdint>

#include "screens/hud/HudTopBoard.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace qb {

class LevelMeta;
class Score_bar_all;

// The top board of a normal level: the level number, the goal count, the score bar and the
// pause button, which waits while a touch lock is held or a tutorial runs.
class Up_board : public HudTopBoard {
 public:
  void InitWith(int32_t levelId, const LevelMeta& levelMeta);
  void SetTeach(bool teach) { isTeach = teach; }

  bool isTeach = false;
  engine::Handle<engine::Text> game_goal;
  engine::Handle<engine::Image> goal_ball;
  engine::Handle<engine::Text> tb_level;
  engine::Handle<engine::Text> game_level;
  engine::Handle<engine::Text> tb_level1_9;
  engine::Handle<Score_bar_all> score_bar_all;

 protected:
  void Deserialize(const engine::Fields& fields) override;
  bool CanPause() const override { return isTouchEnable && !isTeach; }
};

}  // namespace qb
