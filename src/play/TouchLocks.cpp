/*
 * An entry leaves the map when its count reaches zero, so no empty tag blocks input.
 */
#include "play/TouchLocks.h"

namespace qb {

void TouchLocks::Set(bool enabled, std::string_view tag) {
  if (!enabled) {
    ++locks_[std::string(tag)];
    return;
  }
  auto it = locks_.find(tag);
  if (it != locks_.end() && --it->second <= 0) locks_.erase(it);
}

}  // namespace qb
