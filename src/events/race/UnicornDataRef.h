#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "events/race/UnicornMember.h"

namespace qb {

// The race's saved state, kept as compact JSON text in the player record's fastRaceJsonStr.
struct UnicornDataRef {
  std::vector<UnicornMember> _memberVec;  // the five racers in the order of the last sort
  int32_t _playTimes = 0;    // races finished in this season
  int32_t _startLevel = 0;   // the top level the current race counts from
  int32_t _targetLevel = 0;  // the top level that completes it
  int32_t _openTimes = 0;    // openings of the race window in this race: 0, 1 or 2
  int32_t _selfScore = 0;
  int32_t _seadonId = 0;     // the season this state belongs to
  bool _isSaving = false;

  // The state of a saved text; none for an empty text or one that is not a JSON object (logged).
  // Members of the wrong kind keep their fresh values.
  static std::optional<UnicornDataRef> Load(const std::string& text);
  // Writes the JSON into the player record and saves that when isSave; returns the text.
  std::string Save(bool isSave) const;
  std::string ToJson() const;
  // Empties the racers and zeroes the counters; the season id stays.
  void Reset();

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("_memberVec", self._memberVec);
    visit("_playTimes", self._playTimes);
    visit("_startLevel", self._startLevel);
    visit("_targetLevel", self._targetLevel);
    visit("_openTimes", self._openTimes);
    visit("_selfScore", self._selfScore);
    visit("_seadonId", self._seadonId);
    visit("_isSaving", self._isSaving);
  }
};

}  // namespace qb
