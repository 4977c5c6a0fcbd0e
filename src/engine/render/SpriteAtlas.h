#pragma once
#include <nlohmann/json_fwd.hpp>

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

// Named sprites on shared pages, loaded by resource path ("Atlas/bubbles", "Art/ui"). An atlas
// comes from a generator registered for the path, else from the frame table at that resource
// path with its PNG pages (what the build draws from SVG sources and painter recipes). Each atlas
// is made once, on first load, and cached for the run; lookups never redraw.
//
// A frame table ("<atlas>.json", pages beside it):
//   { "pixelsPerUnit": 100, "pages": ["ui_0.png"],
//     "sprites": { "button_green": { "page": 0, "rect": [x, y, width, height], "pivot": [0.5, 0.5],
//                                    "border": { "left": 40, "bottom": 36, "right": 40, "top": 36 } } } }
// Rectangles are page pixels from the top-left; pivots are normalised from the bottom-left;
// borders are sprite pixels (Sprite::Border). Pivot and border are optional; "placeholder": true
// marks a generated stand-in picture.
class SpriteAtlas {
 public:
  struct Picture {
    std::string name;
    Bitmap pixels;
    Vec2 pivot{0.5f, 0.5f};
    Sprite::Border border{};
    bool placeholder = false;  // generated to stand in for missing art
  };
  using Generator = std::function<std::vector<Picture>()>;

  // The cached atlas; made on the first call. nullptr when the path has neither a generator nor
  // a frame table (logged once).
  static std::shared_ptr<SpriteAtlas> Load(std::string_view path);
  static void RegisterGenerator(std::string path, Generator generator);
  static void ClearCache();
  // A sprite of an atlas by path, or nullptr.
  static std::shared_ptr<Sprite> Find(std::string_view atlasPath, std::string_view spriteName);
  // A template's sprite reference: the field "sprite" (a name) in the atlas of the field "atlas"
  // ("Atlas/bubbles" by default); without a "sprite" field the sprite is kept. True when the
  // field names a sprite that cannot be found (the sprite is then none): a missing sprite, which
  // its renderer counts where it would have drawn it (SpriteDrawTally).
  static bool ReadField(const Fields& fields, std::shared_ptr<Sprite>& sprite);
  // Packs pictures onto as few pages as fit; a repeated name keeps the first picture.
  static std::shared_ptr<SpriteAtlas> Pack(std::string path, std::vector<Picture> pictures,
                                           float pixelsPerUnit = 100.0f);
  // An atlas from a frame table whose pages are resources in the folder of path. Bad entries and
  // unreadable pages are logged and their sprites skipped; nullptr when the table has no
  // "pages" list and "sprites" object.
  static std::shared_ptr<SpriteAtlas> ReadFrameTable(std::string path, const nlohmann::json& table);
  // This atlas's frame table, naming page i "<pageStem>_<i>.png".
  nlohmann::json FrameTable(const std::string& pageStem) const;

  const std::string& path() const { return path_; }
  // nullptr for "" and for an unknown name; an unknown name is logged once per atlas.
  std::shared_ptr<Sprite> GetSprite(std::string_view name) const;
  bool HasSprite(std::string_view name) const { return sprites_.count(name) > 0; }
  size_t spriteCount() const { return sprites_.size(); }
  // Sorted by name.
  std::vector<std::string> spriteNames() const;
  const std::vector<std::shared_ptr<Bitmap>>& pages() const { return pages_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }

 private:
  SpriteAtlas(std::string path, float pixelsPerUnit) : path_(std::move(path)), pixelsPerUnit_(pixelsPerUnit) {}

  std::string path_;
  float pixelsPerUnit_;
  std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites_;
  std::vector<std::shared_ptr<Bitmap>> pages_;
  mutable std::set<std::string, std::less<>> reportedMissing_;
};

}  // namespace engine
