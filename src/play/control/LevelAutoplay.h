#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "board/model/LevelMeta.h"
#include "board/model/LevelType.h"
#include "engine/core/Object.h"

namespace qb {

class GameControl;
class GameLayer;

// One level played by the auto attack on the play scene's own controller and layer, in the
// running engine, without a HUD or windows and leaving the player's record alone: both (and a
// main camera when there is none) are made at construction, the engine's next frames slide the board in and play it, and the level's
// first end is kept with the frame it came in. Auto attack is switched on while it plays. The
// level's random stream is drawn from the engine's source, which the caller seeds.
class LevelAutoplay {
 public:
  struct Result {
    int32_t level = 0;
    bool ended = false;
    bool won = false;
    int32_t score = 0;
    int32_t stars = 0;
    int32_t shots = 0;
    uint64_t frames = 0;
  };

  LevelAutoplay(std::shared_ptr<LevelMeta> meta, LevelType type, int32_t level);
  ~LevelAutoplay();
  LevelAutoplay(const LevelAutoplay&) = delete;
  LevelAutoplay& operator=(const LevelAutoplay&) = delete;

  bool Ended() const { return result_.ended; }
  // The outcome once ended; before that the frames so far and what is known.
  Result GetResult() const;

  // Steps the current engine until the level ends or `maxFrames` frames have run.
  static Result Play(std::shared_ptr<LevelMeta> meta, LevelType type, int32_t level, uint64_t maxFrames);
  // {"level":N,"won":...,"score":...,"stars":...,"shots":...,"frames":...} on one line.
  static std::string ToJson(const Result& result);

 private:
  engine::Handle<GameControl> control_;
  engine::Handle<GameLayer> layer_;
  uint64_t startFrame_ = 0;
  bool attackWasOn_ = false;
  Result result_;
};

}  // namespace qb
