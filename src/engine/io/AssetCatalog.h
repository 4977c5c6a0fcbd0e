#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/AssetLoadHandle.h"
#include "engine/io/AssetReference.h"

namespace engine {

// Assets by address ("GlobalGameConfig") or by GUID (an AssetReference), through load handles.
// The table is the resource "AssetCatalog" (assets/AssetCatalog.json), read on first use:
//   { "entries": [ { "address": "GlobalGameConfig", "guid": "<32 hex digits>",
//                    "type": "data", "path": "Config/GlobalGameConfig" },
//                  { "guid": "...", "type": "sprite", "path": "Atlas/ui", "sprite": "coin" } ] }
// An entry has an address, a GUID or both, a "type" (data, template, sprite, audio, material;
// AssetKind) and the resource path; a sprite names its sprite in the atlas at the path. A bad
// entry, or one whose address or GUID an earlier entry has, is logged and skipped; a missing or
// unreadable table leaves the catalogue empty (logged). Asking for a key the catalogue does not
// have gives a handle that fails with "Unknown asset address ..." or "Unknown asset GUID ...".
class AssetCatalog {
 public:
  AssetCatalog() = delete;

  // Loads asynchronously: done from the next frame.
  static std::shared_ptr<AssetLoadHandle> LoadAsync(std::string_view address);
  static std::shared_ptr<AssetLoadHandle> LoadAsync(const AssetReference& reference);
  // Loads synchronously: done on return.
  static std::shared_ptr<AssetLoadHandle> Load(std::string_view address);
  static std::shared_ptr<AssetLoadHandle> Load(const AssetReference& reference);

  static bool HasAddress(std::string_view address);
  static bool HasGuid(std::string_view guid);
  // Forgets the table; the next use reads it again (a changed resource root).
  static void Reload();

 private:
  using Request = AssetLoadHandle::Request;
  struct Table {
    std::map<std::string, std::shared_ptr<const Request>, std::less<>> byAddress, byGuid;
  };
  // The table, read on first use.
  static std::optional<Table>& Storage();
  static Table& Entries();
  static Table Read();
  static std::shared_ptr<AssetLoadHandle> Start(std::string_view key, bool byGuid, bool async);
};

}  // namespace engine
