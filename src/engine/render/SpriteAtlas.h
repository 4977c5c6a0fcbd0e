#pragma once
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {

class Fields;

// Named sprites on shared pages, loaded by resource path ("Atlas/bubbles"). The game's atlases
// are drawn at run time: by a generator registered for the path, else from an art recipe
// document at that resource path (see AtlasRecipe). Each atlas is made once, on first load, and
// cached for the run; lookups never redraw.
class SpriteAtlas {
 public:
  struct Picture {
    std::string name;
    Bitmap pixels;
    Vec2 pivot{0.5f, 0.5f};
  };
  using Generator = std::function<std::vector<Picture>()>;

  // The cached atlas; made on the first call. nullptr when the path has neither a generator nor
  // a recipe (logged once).
  static std::shared_ptr<SpriteAtlas> Load(std::string_view path);
  static void RegisterGenerator(std::string path, Generator generator);
  static void ClearCache();
  // A sprite of an atlas by path, or nullptr.
  static std::shared_ptr<Sprite> Find(std::string_view atlasPath, std::string_view spriteName);
  // A template's sprite reference: the field "sprite" (a name) in the atlas of the field "atlas"
  // ("Atlas/bubbles" by default). False when there is no "sprite" field.
  static bool ReadField(const Fields& fields, std::shared_ptr<Sprite>& sprite);
  // Packs pictures onto as few pages as fit; a repeated name keeps the first picture.
  static std::shared_ptr<SpriteAtlas> Pack(std::string path, std::vector<Picture> pictures,
                                           float pixelsPerUnit = 100.0f);

  const std::string& path() const { return path_; }
  // nullptr for "" and for an unknown name; an unknown name is logged once per atlas.
  std::shared_ptr<Sprite> GetSprite(std::string_view name) const;
  bool HasSprite(std::string_view name) const { return sprites_.count(name) > 0; }
  size_t spriteCount() const { return sprites_.size(); }
  // Sorted by name.
  std::vector<std::string> spriteNames() const;
  const std::vector<std::shared_ptr<Bitmap>>& pages() const { return pages_; }

 private:
  explicit SpriteAtlas(std::string path) : path_(std::move(path)) {}

  std::string path_;
  std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites_;
  std::vector<std::shared_ptr<Bitmap>> pages_;
  mutable std::set<std::string, std::less<>> reportedMissing_;
};

}  // namespace engine
