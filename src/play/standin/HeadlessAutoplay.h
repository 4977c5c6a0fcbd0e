#pragma once
#include <cstdint>
#include <string>

#include "board/model/LevelMeta.h"
#include "board/model/LevelType.h"
#include "engine/core/Object.h"

namespace qb {

class HeadlessGameLayer;

// One level played by the auto attack on the headless play layer, in the running engine: the
// layer is made and the level started at construction, the engine's frames play it, and the
// level's end is kept with the frame it came in. Auto attack is switched on while it plays.
class HeadlessAutoplay {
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

  // `seed` seeds the level's own random stream; the caller seeds the engine's.
  HeadlessAutoplay(const LevelMeta& meta, LevelType type, int32_t level, int32_t seed);
  ~HeadlessAutoplay();
  HeadlessAutoplay(const HeadlessAutoplay&) = delete;
  HeadlessAutoplay& operator=(const HeadlessAutoplay&) = delete;

  bool Ended() const { return result_.ended; }
  // The outcome once ended; before that the frames so far and what is known.
  Result GetResult() const;

  // Steps the current engine until the level ends or `maxFrames` frames have run.
  static Result Play(const LevelMeta& meta, LevelType type, int32_t level, int32_t seed, uint64_t maxFrames);
  // {"level":N,"won":...,"score":...,"stars":...,"shots":...,"frames":...} on one line.
  static std::string ToJson(const Result& result);

 private:
  engine::Handle<HeadlessGameLayer> layer_;
  uint64_t startFrame_ = 0;
  bool attackWasOn_ = false;
  Result result_;
};

}  // namespace qb
