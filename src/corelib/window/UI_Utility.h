#pragma once
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"

namespace qb {

// Shared UI constants. Pictures from outside the game's resources are not loaded on any
// platform: both loaders answer none.
struct UI_Utility {
  static constexpr engine::Vec2 CenterPivot{0.5f, 0.5f};
  static std::shared_ptr<engine::Bitmap> LoadTextureFromExternalResource(const std::string&) { return nullptr; }
  static std::shared_ptr<engine::Sprite> LoadSpriteFromExternalResource(const std::string&) { return nullptr; }
};

}  // namespace qb
