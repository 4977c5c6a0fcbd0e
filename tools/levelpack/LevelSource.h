#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/model/LevelMeta.h"

namespace qb::levelpack {

// A level pack's source: hand-made levels and, optionally, a generator profile that fills the
// remaining ids. The text format (assets/levels/README.md):
//   pack <name>                 the resource name, written as Stage/<name>.bytes
//   generate <profile> <count>  ids 1..count not given below come from the profile
//   level <id>                  then fields, one per line:
//     shots n | colors c... | weights w1 w2 w3 | stars t1 t2 t3 | magazine ball...
//     difficulty n | diffstars n | doublerand 0|1 | teach id | serial x1 y1 x2 y2
//   grid                        then one line of cell codes per row (CellCode), up to "end"
// "#" starts a comment.
struct PackSource {
  struct HandLevel {
    int id = 0;
    LevelMeta meta;
  };
  std::string name;
  std::string profile;
  int count = 0;
  std::vector<HandLevel> levels;
};

class LevelSource {
 public:
  // Throws std::runtime_error naming the file's line for anything it cannot read.
  static PackSource Parse(std::string_view text, std::string_view fileName);
  static PackSource ReadFile(const std::string& path);
};

}  // namespace qb::levelpack
