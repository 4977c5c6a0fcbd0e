#pragma once
#include <memory>
#include <string>

namespace engine {
class Sprite;
}

namespace qb {

// A table's picture: a sprite of a named atlas ("Art/icons", "trophy_gold"). An empty name is
// no picture.
struct SpriteRef {
  std::string atlas;
  std::string name;

  bool empty() const { return name.empty(); }
  // The sprite, or none when the name is empty or the atlas has no such sprite.
  std::shared_ptr<engine::Sprite> Get() const;

  bool operator==(const SpriteRef&) const = default;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("atlas", self.atlas);
    visit("name", self.name);
  }
};

}  // namespace qb
