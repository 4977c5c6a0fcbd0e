/*
 * Builds the lists of sprite names that tests can look for in the bubbles and drill atlases. The
 * bubble list is put together from colours with suffixes, single names and numbered runs, while
 * the drill list is written out. Both functions are inline, so several test sources can include
 * the header, and each call returns a fresh vector.
 */
#pragma once
#include <string>
#include <vector>

namespace enginetest {

// Every sprite name the game's pieces, covers and effects look up in the bubbles atlas.
inline std::vector<std::string> BubbleSpriteNames() {
  std::vector<std::string> names;
  for (const char* colour : {"blue", "purple", "skyblue", "yellow", "green", "red"})
    for (const char* suffix : {"", "_s", "_b", "_sb"}) names.push_back(std::string(colour) + suffix);
  for (const char* n : {"gray", "gray_b", "gray_1", "gray_2", "gray_3", "jingzi", "guide", "highlight", "fire_energy",
                        "cannon", "gear_shun", "gear_ni", "gear_di", "fanwei_3", "fanwei_5", "blackhole", "rock",
                        "horizontalbomb", "snowflake", "crystalball", "shuye", "fairy_6", "bianse", "questionmark",
                        "fossil", "ice", "slime", "water", "raincloud", "laser", "flyball_1", "goldwing", "bat",
                        "flower-stand", "flower-fly"})
    names.push_back(n);
  // Both bounds are included and numbers are not padded: the prefix "color_00" with 0 to 6 gives
  // "color_000" to "color_006".
  auto numbered = [&](const std::string& prefix, int from, int to, const std::string& suffix = "") {
    for (int i = from; i <= to; ++i) names.push_back(prefix + std::to_string(i) + suffix);
  };
  numbered("color_00", 0, 6);
  numbered("dot", 0, 6);
  numbered("countdown_", 1, 15);
  numbered("stone", 1, 3);
  numbered("suolian_", 1, 3);
  numbered("lock_", 1, 3);
  numbered("chain", 1, 3);
  numbered("barrier_", 1, 4);
  numbered("coin_", 1, 5);
  // Gives "001" to "006" first, then the same six with each suffix, such as "001_s".
  for (const char* suffix : {"", "_s", "_b", "_sb"}) numbered("00", 1, 6, suffix);
  return names;
}

// The drilling event's bricks, ores and shadow in the drill atlas.
inline std::vector<std::string> DrillSpriteNames() {
  return {"stone_1", "stone_2", "stone_3", "stone_4", "ore_1_1", "ore_1_2", "ore_1_3",
          "ore_2_1", "ore_2_2", "ore_2_3", "collect_shadow"};
}

}  // namespace enginetest
