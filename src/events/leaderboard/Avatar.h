#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace qb {

// A leaderboard row's avatar: the first letter of the player's name on a coloured frame. Frames
// are drawn from the shared generator, so a row drawn right after its player's made-up name gets
// the same frame in every list and every run; the player's own frame is kept for the run.
class Avatar : public engine::Component {
 public:
  // Draws a frame of the decorations table and shows it; its key, or 0 (nothing changed)
  // without frames.
  int Refresh();
  // The letter upper-cased; a new frame (remembered as the player's own with isSelf) or the
  // player's remembered one.
  void InitName(const std::string& text, bool isRefresh, bool isSelf);
  // The frame of that key shown; false when the table has none.
  bool Apply(int key);

  engine::Handle<engine::Text> name;
  engine::Handle<engine::Image> board;

 protected:
  // Fields: "name", "board" (paths from the template's root).
  void Deserialize(const engine::Fields& fields) override;
  void Awake() override { Refresh(); }
};

}  // namespace qb
