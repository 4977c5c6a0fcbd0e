/*
 * Builds sprite atlases from generated pictures or from JSON frame tables, and caches them by
 * normalised path. Load looks in the cache, then for a registered generator, whose pictures go to
 * Pack, then for a table, which goes to ReadFrameTable. Pack lays pictures out on pages with a
 * Skyline per shared page, while ReadFrameTable takes pages and rectangles as listed. FrameTable
 * writes an atlas in the form ReadFrameTable reads. A bad page or sprite entry is logged and left
 * out while the rest of the atlas still loads.
 */
#include "engine/render/SpriteAtlas.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/io/JsonMath.h"
#include "engine/io/Resources.h"
#include "engine/render/PngFile.h"

namespace engine {

namespace {
constexpr int kPageSize = 1024;
constexpr int kPadding = 2;  // keeps neighbours from bleeding in when a sprite is scaled

// Created on first use, so a registration made during static initialisation finds the map ready.
std::map<std::string, SpriteAtlas::Generator, std::less<>>& Generators() {
  static std::map<std::string, SpriteAtlas::Generator, std::less<>> generators;
  return generators;
}

std::map<std::string, std::shared_ptr<SpriteAtlas>, std::less<>>& Cache() {
  static std::map<std::string, std::shared_ptr<SpriteAtlas>, std::less<>> cache;
  return cache;
}

// Skyline packing of one page: the top edge of what is placed so far, as segments from left to
// right; a picture goes where it rests lowest (then leftmost), so small pictures fill the room
// beside tall ones.
class Skyline {
 public:
  // An empty page is one flat segment at height 0 across the full width.
  Skyline() : segments_{{0, 0, kPageSize}} {}
  // The top-left corner for a w x h picture, or false when the page has no room for it.
  bool Place(int w, int h, int& outX, int& outY) {
    // Only segment starts are tried as left edges. With height 100 over [0, 50) and 40 beyond, a
    // picture 60 wide would rest at 100 from x = 0 but at 40 from x = 50, so x = 50 wins.
    int bestY = kPageSize, bestX = -1;
    for (size_t i = 0; i < segments_.size(); ++i) {
      int x = segments_[i].x;
      // Segments run left to right, so once one start is too far right the later ones are too.
      if (x + w > kPageSize) break;
      int y = 0;
      // The picture rests on the highest segment under its width; room below it over lower
      // segments is lost.
      for (size_t j = i; j < segments_.size() && segments_[j].x < x + w; ++j) y = std::max(y, segments_[j].y);
      // The strict comparison keeps the leftmost of equally low places.
      if (y + h <= kPageSize && y < bestY) bestY = y, bestX = x;
    }
    if (bestX < 0) return false;
    Raise(bestX, w, bestY + h);
    outX = bestX, outY = bestY;
    return true;
  }

 private:
  struct Segment {
    int x, y, width;
  };
  // Lifts [x, x + w) to height y.
  void Raise(int x, int w, int y) {
    // Place passes a segment's start as x, so the first segment touched yields the raised piece
    // and the last keeps its uncovered right part. Raising [50, 110) to 70 in a segment [50, 1024)
    // at 40 leaves [50, 110) at 70 and [110, 1024) at 40.
    std::vector<Segment> next;
    for (const Segment& s : segments_) {
      int end = s.x + s.width;
      if (end <= x || s.x >= x + w) {
        next.push_back(s);
        continue;
      }
      if (s.x < x) next.push_back({s.x, s.y, x - s.x});
      if (s.x <= x) next.push_back({x, y, w});
      if (end > x + w) next.push_back({x + w, s.y, end - (x + w)});
    }
    segments_.clear();
    // Joins neighbours of equal height, which keeps the list short and gives later searches fewer
    // starts to try.
    for (const Segment& s : next)
      if (!segments_.empty() && segments_.back().y == s.y) segments_.back().width += s.width;
      else segments_.push_back(s);
  }
  // Sorted by x, without gaps or overlaps, and covering the whole page width.
  std::vector<Segment> segments_;
};

// Page files are plain names in the table's own folder: a table cannot reach outside it.
bool IsPlainPageName(const std::string& name) {
  // The length test comes first because compare needs four characters to look at; it also turns
  // down a bare ".png". The match is case-sensitive.
  if (name.size() <= 4 || name.compare(name.size() - 4, 4, ".png") != 0 || name.find("..") != std::string::npos)
    return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
  });
}

// Keeps the slash, so a file name can be appended directly: "Atlas/bubbles" gives "Atlas/", and a
// path without a slash gives an empty folder.
std::string FolderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// A page by file name, or nullptr (logged) when it is missing or its header is not a PNG's. Only
// the header is read now: the file is read and decoded when the page is first drawn or read (a
// headless run never draws most pages). A body that fails then is logged and leaves the page clear.
std::shared_ptr<Bitmap> LoadPage(const std::string& atlasPath, const nlohmann::json& entry) {
  // An entry that is not a string becomes an empty name, which the next check turns down with the
  // entry printed in the log.
  std::string file = entry.is_string() ? entry.get<std::string>() : std::string();
  if (!IsPlainPageName(file)) {
    Log::Error("Sprite atlas \"{}\": page {} is not a plain PNG file name", atlasPath, entry.dump());
    return nullptr;
  }
  // The lookup takes the name without its extension: page "a_0.png" of "Atlas/bubbles" is sought
  // as "Atlas/a_0".
  auto found = Resources::FileOf(FolderOf(atlasPath) + file.substr(0, file.size() - 4));
  auto header = found ? Resources::ReadFile(*found, PngFile::kSizeBytes) : std::nullopt;
  if (!header) {
    Log::Error("Sprite atlas \"{}\": page \"{}\" is missing", atlasPath, file);
    return nullptr;
  }
  std::string error;
  int width = 0, height = 0;
  if (!PngFile::ReadSize(*header, width, height, error)) {
    Log::Error("Sprite atlas \"{}\": page \"{}\" is not a readable PNG: {}", atlasPath, file, error);
    return nullptr;
  }
  // The loader runs later, so it captures its own copies of the path and names instead of
  // references to these locals.
  return std::make_shared<Bitmap>(Bitmap::Deferred(width, height, [path = *found, atlasPath, file](Bitmap& page) {
    // Stays as the reason when the read fails, since Decode is then not called to give another.
    std::string failure = "the file cannot be read";
    auto encoded = Resources::ReadFile(path);
    auto decoded = encoded ? PngFile::Decode(*encoded, failure) : std::nullopt;
    // The page was sized from the header, and the copy below takes the decoded size, so the two
    // must agree before any pixels are copied.
    if (decoded && (decoded->width() != page.width() || decoded->height() != page.height())) {
      failure = "its pixels differ in size from its header";
      decoded.reset();
    }
    if (decoded)
      std::memcpy(page.Row(0), decoded->pixels().data(), decoded->pixels().size());
    else
      Log::Error("Sprite atlas \"{}\": page \"{}\" cannot be decoded: {}", atlasPath, file, failure);
  }));
}

Sprite::Border ReadBorder(const nlohmann::json& entry, RectInt rect) {
  if (!entry.contains("border")) return {};
  const nlohmann::json& b = entry.at("border");
  // Sides left out count as 0.
  Sprite::Border border{b.value("left", 0), b.value("bottom", 0), b.value("right", 0), b.value("top", 0)};
  // Sprite's constructor would quietly clamp such a border; throwing instead gets the entry logged
  // and skipped by ReadFrameTable.
  if (border.left < 0 || border.bottom < 0 || border.right < 0 || border.top < 0 ||
      border.left + border.right > rect.width || border.bottom + border.top > rect.height)
    throw std::runtime_error("its border does not fit its rectangle");
  return border;
}

// One sprite of a frame table; throws with the reason when the entry is malformed.
std::shared_ptr<Sprite> ReadSprite(const std::string& name, const nlohmann::json& entry,
                                   const std::vector<std::shared_ptr<Bitmap>>& pages, float pixelsPerUnit) {
  int index = entry.at("page").get<int>();
  if (index < 0 || static_cast<size_t>(index) >= pages.size()) throw std::runtime_error("its page is not listed");
  const auto& page = pages[static_cast<size_t>(index)];
  if (!page) return nullptr;  // the page's failure is logged already
  auto r = entry.at("rect").get<std::array<int, 4>>();
  RectInt rect{r[0], r[1], r[2], r[3]};
  if (rect.x < 0 || rect.y < 0 || rect.width <= 0 || rect.height <= 0 || rect.x + rect.width > page->width() ||
      rect.y + rect.height > page->height())
    throw std::runtime_error("its rectangle is not inside its page");
  Vec2 pivot = entry.contains("pivot") ? entry.at("pivot").get<Vec2>() : Vec2{0.5f, 0.5f};
  if (!std::isfinite(pivot.x) || !std::isfinite(pivot.y)) throw std::runtime_error("its pivot is not a number");
  return std::make_shared<Sprite>(name, page, rect, pivot, pixelsPerUnit, ReadBorder(entry, rect),
                                  entry.value("placeholder", false));
}
}  // namespace

// The generator is stored, not run; Load runs it on the next request. Dropping the cached atlas is
// what makes a new generator take effect, while holders of the old atlas keep it.
void SpriteAtlas::RegisterGenerator(std::string path, Generator generator) {
  std::string key = Resources::NormalisePath(path);
  Cache().erase(key);
  Generators()[key] = std::move(generator);
}

// Generators stay registered, so the next Load builds again. Atlases and sprites still held
// elsewhere stay alive.
void SpriteAtlas::ClearCache() { Cache().clear(); }

std::shared_ptr<SpriteAtlas> SpriteAtlas::Load(std::string_view path) {
  std::string key = Resources::NormalisePath(path);
  // A hit may be null: failed loads are cached too, so a missing atlas is neither searched for nor
  // logged again until its entry is dropped.
  if (auto it = Cache().find(key); it != Cache().end()) return it->second;
  std::shared_ptr<SpriteAtlas> atlas;
  // A generator takes precedence over a frame table at the same path.
  if (auto gen = Generators().find(key); gen != Generators().end()) {
    atlas = Pack(key, gen->second());
  } else if (auto doc = Resources::LoadJson(key)) {
    atlas = ReadFrameTable(key, *doc);
  } else {
    Log::Error("Sprite atlas \"{}\" has no generator and no frame table", key);
  }
  Cache()[key] = atlas;
  return atlas;
}

std::shared_ptr<Sprite> SpriteAtlas::Find(std::string_view atlasPath, std::string_view spriteName) {
  // An empty name means no sprite, so the atlas is not even loaded and nothing is logged.
  if (spriteName.empty()) return nullptr;
  auto atlas = Load(atlasPath);
  return atlas ? atlas->GetSprite(spriteName) : nullptr;
}

// Returns true only when a sprite was named but could not be found. If "sprite" cannot be read the
// output is left as it was; an empty name sets it to null and returns false.
bool SpriteAtlas::ReadField(const Fields& fields, std::shared_ptr<Sprite>& sprite) {
  std::string name, atlas = "Atlas/bubbles";
  if (!fields.Read("sprite", name)) return false;
  fields.Read("atlas", atlas);
  sprite = Find(atlas, name);
  return !name.empty() && !sprite;
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Pack(std::string path, std::vector<Picture> pictures, float pixelsPerUnit) {
  auto atlas = std::shared_ptr<SpriteAtlas>(new SpriteAtlas(std::move(path), pixelsPerUnit));
  // These views point into the pictures' own names, so the pictures must not be moved or renamed
  // while the set is in use.
  std::set<std::string_view> seen;
  std::vector<size_t> order;
  for (size_t i = 0; i < pictures.size(); ++i) {
    const Bitmap& b = pictures[i].pixels;
    // The size is tested before the name is recorded, so an empty picture does not block a later
    // one of the same name; among non-empty ones the first wins.
    if (b.width() > 0 && b.height() > 0 && seen.insert(pictures[i].name).second) order.push_back(i);
  }
  // Tallest first, then widest, which suits the skyline because later pictures are no taller than
  // earlier ones. Being stable, it keeps equal sizes in their given order, so the same input gives
  // the same layout.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    const Bitmap &pa = pictures[a].pixels, &pb = pictures[b].pixels;
    return pa.height() != pb.height() ? pa.height() > pb.height() : pa.width() > pb.width();
  });

  struct Placement {
    size_t picture;
    int page, x, y;
  };
  std::vector<Placement> placements;
  // Runs parallel to skylines: one index means the same page in both.
  std::vector<std::pair<int, int>> pageSizes;
  std::vector<std::optional<Skyline>> skylines;  // none for a page of one oversized picture
  for (size_t i : order) {
    const Bitmap& b = pictures[i].pixels;
    // Padding is reserved on the right and bottom only. A side of 1022 pixels still fits a shared
    // page (1022 + 2 = 1024); 1023 does not.
    int w = b.width() + kPadding, h = b.height() + kPadding;
    if (w > kPageSize || h > kPageSize) {
      // Too big for a shared page: a page of its own.
      pageSizes.push_back({b.width(), b.height()});
      // The empty entry keeps the indices in step and stops later pictures from being placed on
      // this page.
      skylines.emplace_back();
      placements.push_back({i, static_cast<int>(pageSizes.size()) - 1, 0, 0});
      continue;
    }
    Placement placed{i, -1, 0, 0};
    // Earlier pages are tried first, so small pictures can still fill gaps left there.
    for (size_t page = 0; page < skylines.size() && placed.page < 0; ++page)
      if (skylines[page] && skylines[page]->Place(w, h, placed.x, placed.y)) placed.page = static_cast<int>(page);
    if (placed.page < 0) {
      pageSizes.push_back({kPageSize, kPageSize});
      skylines.emplace_back(Skyline());
      // Cannot fail: the page is blank and both sides were checked against kPageSize above.
      skylines.back()->Place(w, h, placed.x, placed.y);
      placed.page = static_cast<int>(pageSizes.size()) - 1;
    }
    placements.push_back(placed);
  }
  for (auto [w, h] : pageSizes) atlas->pages_.push_back(std::make_shared<Bitmap>(w, h));
  for (const Placement& p : placements) {
    Picture& picture = pictures[p.picture];
    const auto& page = atlas->pages_[static_cast<size_t>(p.page)];
    page->Blit(picture.pixels, p.x, p.y);
    // The rectangle leaves the padding out: a 30 x 20 picture takes up 32 x 22 on the page but its
    // sprite stays 30 x 20.
    RectInt rect{p.x, p.y, picture.pixels.width(), picture.pixels.height()};
    atlas->sprites_[picture.name] =
        std::make_shared<Sprite>(picture.name, page, rect, picture.pivot, pixelsPerUnit, picture.border, picture.placeholder);
  }
  return atlas;
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::ReadFrameTable(std::string path, const nlohmann::json& table) {
  if (!table.is_object() || !table.contains("pages") || !table.at("pages").is_array() || !table.contains("sprites") ||
      !table.at("sprites").is_object()) {
    Log::Error("Sprite atlas \"{}\" is not a frame table: it needs a \"pages\" list and a \"sprites\" object", path);
    return nullptr;
  }
  float pixelsPerUnit = 100.0f;
  // A missing, non-numeric, zero or negative value keeps the default of 100.
  if (auto ppu = table.find("pixelsPerUnit"); ppu != table.end() && ppu->is_number() && ppu->get<float>() > 0)
    pixelsPerUnit = ppu->get<float>();
  // The path is moved from here, so later messages use the atlas's path_.
  auto atlas = std::shared_ptr<SpriteAtlas>(new SpriteAtlas(std::move(path), pixelsPerUnit));
  // By the table's numbering, unreadable pages included; the atlas keeps only the readable ones.
  std::vector<std::shared_ptr<Bitmap>> listed;
  for (const auto& entry : table.at("pages")) {
    listed.push_back(LoadPage(atlas->path_, entry));
    if (listed.back()) atlas->pages_.push_back(listed.back());
  }
  for (const auto& [name, entry] : table.at("sprites").items()) {
    // Caught per entry, so one malformed sprite does not cost the others. A null result, from a
    // page that failed to load, adds no second message.
    try {
      if (auto sprite = ReadSprite(name, entry, listed, pixelsPerUnit)) atlas->sprites_[name] = std::move(sprite);
    } catch (const std::exception& e) {
      Log::Error("Sprite atlas \"{}\": sprite \"{}\" is skipped: {}", atlas->path_, name, e.what());
    }
  }
  return atlas;
}

// Pages are named by index, so the stem "a" gives "a_0.png", "a_1.png". The images are not written
// here, and the stem must pass IsPlainPageName for the table to load.
nlohmann::json SpriteAtlas::FrameTable(const std::string& pageStem) const {
  nlohmann::json pages = nlohmann::json::array(), sprites = nlohmann::json::object();
  for (size_t i = 0; i < pages_.size(); ++i) pages.push_back(pageStem + "_" + std::to_string(i) + ".png");
  for (const auto& [name, sprite] : sprites_) {
    // The page number is found by pointer; Pack and ReadFrameTable both put each sprite's texture
    // in pages_, so the search succeeds.
    auto page = std::find(pages_.begin(), pages_.end(), sprite->texture()) - pages_.begin();
    RectInt r = sprite->rect();
    nlohmann::json entry = {{"page", page}, {"rect", {r.x, r.y, r.width, r.height}},
                            {"pivot", {sprite->pivot().x, sprite->pivot().y}}};
    // Border and placeholder are written only when set, as ReadSprite falls back to the same
    // defaults.
    if (const Sprite::Border& b = sprite->border(); !b.IsZero())
      entry["border"] = {{"left", b.left}, {"bottom", b.bottom}, {"right", b.right}, {"top", b.top}};
    if (sprite->placeholder()) entry["placeholder"] = true;
    sprites[name] = std::move(entry);
  }
  return {{"pixelsPerUnit", pixelsPerUnit_}, {"pages", std::move(pages)}, {"sprites", std::move(sprites)}};
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
  if (name.empty()) return nullptr;
  if (auto it = sprites_.find(name); it != sprites_.end()) return it->second;
  // Each missing name is reported once per atlas object, so one rebuilt after ClearCache can warn
  // again.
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
