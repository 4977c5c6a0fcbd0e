#pragma once
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace engine {
class Fields;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace qb {

// The look of a level-end window by the level's difficulty 0, 1 or 2: one of three title
// pictures, the title text's style preset and the board's sprite. Any other difficulty keeps
// the layout's look.
class DifficultyLook {
 public:
  // "titleMaterialPresets", "boardNormalSprites" ({atlas, sprite} each), the three title
  // pictures, the title text and the board (either may be missing).
  void Read(const engine::Fields& fields, const std::string& titleField, const std::string& boardField);
  void Apply(int difficulty) const { Apply(difficulty, img_title, title.Get(), titleMaterialPresets, board.Get(), boardNormalSprites); }
  // The same for a window that keeps these parts itself.
  static void Apply(int difficulty, const std::array<engine::Handle<engine::GameObject>, 3>& titles, engine::Text* title,
                    const std::vector<std::string>& presets, engine::Image* board,
                    const std::vector<std::pair<std::string, std::string>>& sprites);
  void Clear();

  std::vector<std::string> titleMaterialPresets;
  std::vector<std::pair<std::string, std::string>> boardNormalSprites;  // (atlas, sprite)
  std::array<engine::Handle<engine::GameObject>, 3> img_title;      // normal, hard, extra hard
  engine::Handle<engine::Text> title;
  engine::Handle<engine::Image> board;
};

}  // namespace qb
