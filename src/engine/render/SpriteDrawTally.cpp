/*
 * Keeps two process-wide counts without locking: each added frame joins the running total and
 * replaces the last-frame record, until a reset zeroes both.
 */
#include "engine/render/SpriteDrawTally.h"

namespace engine {

SpriteDrawCounts SpriteDrawTally::total_;
SpriteDrawCounts SpriteDrawTally::lastFrame_;

void SpriteDrawTally::Add(const SpriteDrawCounts& frame) {
  total_ += frame;
  lastFrame_ = frame;
}

SpriteDrawCounts SpriteDrawTally::total() { return total_; }

SpriteDrawCounts SpriteDrawTally::lastFrame() { return lastFrame_; }

void SpriteDrawTally::Reset() { total_ = lastFrame_ = {}; }

}  // namespace engine
