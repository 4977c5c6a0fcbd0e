#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "AtlasConfig.h"
#include "engine/render/SpriteAtlas.h"

namespace qb::svgatlas {

// Packs rasterised sprites (PNG files; a file's name is its sprite's name) and painted ones onto
// atlas pages and writes "<out>/<name>.json", the frame table SpriteAtlas reads, with its pages
// "<out>/<name>_<n>.png". Pages go first and the table last, each replaced crash-safely, so an
// interrupted run leaves the old table (and the build runs it again); pages of an earlier, larger
// run are removed.
class AtlasWriter {
 public:
  // The settings give the rasterised sprites their pivots and borders; painted ones come with
  // their own. False, with error naming the file or sprite at fault: an unreadable PNG, two
  // sprites of one name, a border wider than its sprite, a settings entry that names no
  // rasterised sprite, a failed write.
  static bool Write(const std::string& name, const AtlasConfig& config, const std::vector<std::filesystem::path>& pictures,
                    std::vector<engine::SpriteAtlas::Picture> painted, const std::filesystem::path& out,
                    std::string& error);
  // Atlas names become file names: letters, digits, '_' and '-' only.
  static bool IsPlainName(const std::string& name);
};

}  // namespace qb::svgatlas
