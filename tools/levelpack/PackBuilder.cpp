/*
 * Settles the ids in ascending order, a hand-made level before the profile, and checks each before
 * the next, so the first failing id ends the build with an exception.
 */
#include "PackBuilder.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "LevelCheck.h"
#include "LevelGenerator.h"

namespace qb::levelpack {

std::vector<LevelMeta> PackBuilder::Levels(const PackSource& source) {
  const PackProfile* profile = nullptr;
  if (!source.profile.empty()) {
    profile = LevelGenerator::FindProfile(source.profile);
    if (!profile) throw std::runtime_error(fmt::format("pack {}: no generator profile \"{}\"", source.name, source.profile));
  }
  int count = source.count;
  // A hand-made id above the stated count enlarges the pack: count 50 with a hand level 60 makes
  // 60 levels, and ids 51 to 59 then need a profile.
  for (const auto& hand : source.levels) count = std::max(count, hand.id);

  LevelCheck::Rules rules;
  // Set by the profile, yet applied to the pack's hand-made levels too.
  rules.needGoldCoins = profile && profile->goldCoinsMin > 0;
  std::vector<LevelMeta> levels;
  levels.reserve(count);
  for (int id = 1; id <= count; ++id) {
    auto hand = std::find_if(source.levels.begin(), source.levels.end(), [id](const auto& l) { return l.id == id; });
    if (hand != source.levels.end()) {
      levels.push_back(hand->meta);
      // Same number as PackWriter::kRecordVersion, whatever the source's meta held.
      levels.back().version = 7;
    } else if (profile) {
      levels.push_back(LevelGenerator::Generate(*profile, id, count));
    } else {
      throw std::runtime_error(fmt::format("pack {}: level {} is neither given nor generated", source.name, id));
    }
    std::vector<std::string> problems = LevelCheck::Problems(levels.back(), rules);
    if (!problems.empty()) {
      throw std::runtime_error(fmt::format("pack {}: level {}: {}", source.name, id, fmt::join(problems, "; ")));
    }
  }
  return levels;
}

}  // namespace qb::levelpack
