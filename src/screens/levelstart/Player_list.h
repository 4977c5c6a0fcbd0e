#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace qb {

// One row of the race standings in the level-start window, the player's own or another
// racer's: score towards the goal, name and place.
class Player_list : public engine::Component {
 public:
  // Fills the row from racer i of the race as it stands.
  void InitWith(int i);

  // The widgets of one kind of row.
  struct Row {
    engine::Handle<engine::GameObject> board;
    engine::Handle<engine::Text> level, name;
    std::array<engine::Handle<engine::GameObject>, 3> rank;  // places 1, 2, 3
    engine::Handle<engine::GameObject> rank0405;
    engine::Handle<engine::Text> text0405;
  };
  Row other, own;

 protected:
  void Deserialize(const engine::Fields& fields) override;
};

}  // namespace qb
