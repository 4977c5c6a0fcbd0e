/*
 * Resolves the reference anew at each call, without touching the atlas for an empty one.
 */
#include "services/tables/SpriteRef.h"

#include "engine/render/SpriteAtlas.h"

namespace qb {

std::shared_ptr<engine::Sprite> SpriteRef::Get() const {
  return empty() ? nullptr : engine::SpriteAtlas::Find(atlas, name);
}

}  // namespace qb
