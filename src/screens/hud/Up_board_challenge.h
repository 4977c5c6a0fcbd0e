#pragma once
#include "screens/hud/HudTopBoard.h"

namespace engine {
class Text;
}

namespace qb {

class LevelMeta;
class Slider_challenge;

// The top board of a daily-challenge level: the date and the coin bar. Its pause button is
// gated by its own flag alone, which nothing clears, so it stays usable during touch locks.
class Up_board_challenge : public HudTopBoard {
 public:
  void InitWith(const LevelMeta& levelMeta);

  engine::Handle<engine::Text> text_target;
  engine::Handle<Slider_challenge> Slider_challenge_;
  engine::Handle<engine::Text> text_month;
  engine::Handle<engine::Text> text_day;

 protected:
  void Deserialize(const engine::Fields& fields) override;
};

}  // namespace qb
