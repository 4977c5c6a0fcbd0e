#include "engine/render/SpriteAtlas.h"

#include <algorithm>

#include "engine/art/AtlasRecipe.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/io/Resources.h"

namespace engine {

namespace {
constexpr int kPageSize = 1024;
constexpr int kPadding = 2;  // keeps neighbours from bleeding in when a sprite is scaled

std::map<std::string, SpriteAtlas::Generator, std::less<>>& Generators() {
  static std::map<std::string, SpriteAtlas::Generator, std::less<>> generators;
  return generators;
}

std::map<std::string, std::shared_ptr<SpriteAtlas>, std::less<>>& Cache() {
  static std::map<std::string, std::shared_ptr<SpriteAtlas>, std::less<>> cache;
  return cache;
}

// Shelf packing: pictures sorted by height fill rows left to right, rows fill pages top down.
struct Shelf {
  int page = -1, x = 0, y = 0, height = 0;
};
}  // namespace

void SpriteAtlas::RegisterGenerator(std::string path, Generator generator) {
  std::string key = Resources::NormalisePath(path);
  Cache().erase(key);
  Generators()[key] = std::move(generator);
}

void SpriteAtlas::ClearCache() { Cache().clear(); }

std::shared_ptr<SpriteAtlas> SpriteAtlas::Load(std::string_view path) {
  std::string key = Resources::NormalisePath(path);
  if (auto it = Cache().find(key); it != Cache().end()) return it->second;
  std::shared_ptr<SpriteAtlas> atlas;
  if (auto gen = Generators().find(key); gen != Generators().end()) {
    atlas = Pack(key, gen->second());
  } else if (auto recipe = Resources::LoadJson(key)) {
    atlas = AtlasRecipe::Build(key, *recipe);
  } else {
    Log::Error("Sprite atlas \"{}\" has no generator and no recipe", key);
  }
  Cache()[key] = atlas;
  return atlas;
}

std::shared_ptr<Sprite> SpriteAtlas::Find(std::string_view atlasPath, std::string_view spriteName) {
  if (spriteName.empty()) return nullptr;
  auto atlas = Load(atlasPath);
  return atlas ? atlas->GetSprite(spriteName) : nullptr;
}

bool SpriteAtlas::ReadField(const Fields& fields, std::shared_ptr<Sprite>& sprite) {
  std::string name, atlas = "Atlas/bubbles";
  if (!fields.Read("sprite", name)) return false;
  fields.Read("atlas", atlas);
  sprite = Find(atlas, name);
  return true;
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Pack(std::string path, std::vector<Picture> pictures, float pixelsPerUnit) {
  auto atlas = std::shared_ptr<SpriteAtlas>(new SpriteAtlas(std::move(path)));
  std::set<std::string_view> seen;
  std::vector<size_t> order;
  for (size_t i = 0; i < pictures.size(); ++i) {
    const Bitmap& b = pictures[i].pixels;
    if (b.width() > 0 && b.height() > 0 && seen.insert(pictures[i].name).second) order.push_back(i);
  }
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return pictures[a].pixels.height() > pictures[b].pixels.height(); });

  struct Placement {
    size_t picture;
    int page, x, y;
  };
  std::vector<Placement> placements;
  std::vector<std::pair<int, int>> pageSizes;
  Shelf shelf;
  for (size_t i : order) {
    const Bitmap& b = pictures[i].pixels;
    int w = b.width() + kPadding, h = b.height() + kPadding;
    if (w > kPageSize || h > kPageSize) {
      // Too big for a shared page: a page of its own.
      pageSizes.push_back({b.width(), b.height()});
      placements.push_back({i, static_cast<int>(pageSizes.size()) - 1, 0, 0});
      continue;
    }
    if (shelf.page < 0 || shelf.x + w > kPageSize) {
      int nextY = shelf.page < 0 ? kPageSize : shelf.y + shelf.height;
      if (nextY + h > kPageSize) {
        pageSizes.push_back({kPageSize, kPageSize});
        shelf = {static_cast<int>(pageSizes.size()) - 1, 0, 0, h};
      } else {
        shelf = {shelf.page, 0, nextY, h};
      }
    }
    placements.push_back({i, shelf.page, shelf.x, shelf.y});
    shelf.x += w;
  }
  for (auto [w, h] : pageSizes) atlas->pages_.push_back(std::make_shared<Bitmap>(w, h));
  for (const Placement& p : placements) {
    Picture& picture = pictures[p.picture];
    const auto& page = atlas->pages_[static_cast<size_t>(p.page)];
    page->Blit(picture.pixels, p.x, p.y);
    RectInt rect{p.x, p.y, picture.pixels.width(), picture.pixels.height()};
    atlas->sprites_[picture.name] = std::make_shared<Sprite>(picture.name, page, rect, picture.pivot, pixelsPerUnit);
  }
  return atlas;
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
  if (name.empty()) return nullptr;
  if (auto it = sprites_.find(name); it != sprites_.end()) return it->second;
  if (reportedMissing_.insert(std::string(name)).second)
    Log::Warning("Sprite atlas \"{}\" has no sprite \"{}\"", path_, name);
  return nullptr;
}

std::vector<std::string> SpriteAtlas::spriteNames() const {
  std::vector<std::string> names;
  for (const auto& [name, sprite] : sprites_) names.push_back(name);
  return names;
}

}  // namespace engine
