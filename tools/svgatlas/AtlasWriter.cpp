/*
 * Reads the PNG files and gives them their settings, adds the painted sprites, packs everything
 * and writes the result to disk. Names and settings are all checked before packing, so a fault in
 * the input leaves the output folder untouched. After that the order is pages, table, then removal
 * of stale pages.
 */
#include "AtlasWriter.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>

#include "engine/io/AtomicFile.h"
#include "engine/render/PngFile.h"
#include "engine/render/SpriteAtlas.h"

namespace fs = std::filesystem;

namespace qb::svgatlas {

namespace {
std::optional<engine::SpriteAtlas::Picture> ReadPicture(const fs::path& file, const AtlasConfig& config,
                                                        std::string& error) {
  std::ifstream in(file, std::ios::binary);
  // A file that cannot be opened gives an empty buffer here and is left for Decode to refuse.
  std::vector<uint8_t> bytes(std::istreambuf_iterator<char>(in), {});
  auto bitmap = engine::PngFile::Decode(bytes, error);
  if (!bitmap) {
    error = file.string() + ": " + error;
    return std::nullopt;
  }
  std::string name = file.stem().string();
  SpriteSettings settings = config.For(name);
  const engine::Sprite::Border& b = settings.border;
  // Borders may meet but not overlap: 24 + 24 fits a width of 48, not 47. Both sides of the
  // comparison are output pixels, as the settings are already scaled.
  if (b.left + b.right > bitmap->width() || b.bottom + b.top > bitmap->height()) {
    error = "sprite \"" + name + "\": its border does not fit its " + std::to_string(bitmap->width()) + " x " +
            std::to_string(bitmap->height()) + " pixels";
    return std::nullopt;
  }
  return engine::SpriteAtlas::Picture{name, std::move(*bitmap), settings.pivot, b};
}

bool Replace(const fs::path& target, const std::vector<uint8_t>& bytes, std::string& error) {
  return engine::AtomicFile::Replace(target, bytes, ".tmp", error);
}

// One sprite a line: readable, and small beside an indented dump.
std::string Format(const nlohmann::json& table) {
  std::string text = "{\"pixelsPerUnit\": " + table.at("pixelsPerUnit").dump() + ",\n \"pages\": " +
                     table.at("pages").dump() + ",\n \"sprites\": {";
  // The separator goes before each sprite and gains its comma after the first, so the list has no
  // trailing comma and an empty table still closes as valid JSON.
  const char* separator = "\n  ";
  for (const auto& [name, sprite] : table.at("sprites").items()) {
    text += separator + nlohmann::json(name).dump() + ": " + sprite.dump();
    separator = ",\n  ";
  }
  return text + "}}\n";
}

fs::path PagePath(const fs::path& out, const std::string& name, size_t page) {
  return out / (name + "_" + std::to_string(page) + ".png");
}
}  // namespace

// An empty name is refused too. With no '/' or '.' allowed, the files land directly in the output
// folder.
bool AtlasWriter::IsPlainName(const std::string& name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
  });
}

bool AtlasWriter::Write(const std::string& name, const AtlasConfig& config, const std::vector<fs::path>& pictures,
                        std::vector<engine::SpriteAtlas::Picture> painted, const fs::path& out, std::string& error) {
  if (!IsPlainName(name)) {
    error = "\"" + name + "\" is not a plain atlas name (letters, digits, '_' and '-')";
    return false;
  }
  std::vector<engine::SpriteAtlas::Picture> read;
  std::vector<std::string> names;
  for (const fs::path& file : pictures) {
    auto picture = ReadPicture(file, config, error);
    if (!picture) return false;
    // Names are file stems, so files of the same name from two folders clash here.
    if (std::find(names.begin(), names.end(), picture->name) != names.end()) {
      error = file.string() + ": a second sprite named \"" + picture->name + "\"";
      return false;
    }
    names.push_back(picture->name);
    read.push_back(std::move(*picture));
  }
  // Runs before the painted names join the list: an entry that fits only a painted sprite would
  // have no effect, and is reported.
  if (auto unmatched = config.Unmatched(names); !unmatched.empty()) {
    error = "the settings entry \"" + unmatched.front() + "\" names no sprite of the atlas";
    return false;
  }
  for (auto& picture : painted) {
    if (std::find(names.begin(), names.end(), picture.name) != names.end()) {
      error = "the painted sprite \"" + picture.name + "\" has the name of another sprite";
      return false;
    }
    names.push_back(picture.name);
    read.push_back(std::move(picture));
  }

  auto atlas = engine::SpriteAtlas::Pack(name, std::move(read), config.pixelsPerUnit());
  std::error_code ec;
  // The error code keeps this from throwing and is not looked at; a missing folder is left to show
  // up as a failed write below.
  fs::create_directories(out, ec);
  for (size_t page = 0; page < atlas->pages().size(); ++page) {
    std::vector<uint8_t> png = engine::PngFile::Encode(*atlas->pages()[page], error, engine::PngFile::Packing::kQuickToRead);
    // An empty result means that encoding failed.
    if (png.empty() || !Replace(PagePath(out, name, page), png, error)) return false;
  }
  std::string table = Format(atlas->FrameTable(name));
  if (!Replace(out / (name + ".json"), std::vector<uint8_t>(table.begin(), table.end()), error)) return false;
  // Comes after the table is replaced, since the old table may still refer to these pages. With 2
  // new pages it removes _2, _3 and so on, up to the first number that does not exist; a failed
  // removal does not fail the run.
  for (size_t stale = atlas->pages().size(); fs::exists(PagePath(out, name, stale), ec); ++stale)
    fs::remove(PagePath(out, name, stale), ec);
  return true;
}

}  // namespace qb::svgatlas
