/*
 * Turns an address or a GUID into a load handle through a lookup table that is read from one JSON
 * document on first use. The public loaders funnel into Start, which picks one of two maps, finds
 * the request there and makes a handle, so an unknown key is reported through the handle and not
 * by a null pointer. Entries with both keys share one request object between the maps. GUIDs are
 * lowercased when stored and when looked up, whereas addresses must match exactly.
 */
#include "engine/io/AssetCatalog.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "engine/core/Log.h"
#include "engine/io/DocumentReader.h"
#include "engine/io/Resources.h"

namespace engine {

namespace {
constexpr const char* kTablePath = "AssetCatalog";

// An unknown or missing type gives nullopt, which Read turns into an error for that entry. Names
// match in lower case only, so "Sprite" is refused.
std::optional<AssetKind> KindNamed(std::string_view name) {
  if (name == "data") return AssetKind::Data;
  if (name == "template") return AssetKind::Template;
  if (name == "sprite") return AssetKind::Sprite;
  if (name == "audio") return AssetKind::Audio;
  if (name == "material") return AssetKind::Material;
  return std::nullopt;
}

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold for bytes outside ASCII.
std::string Lowercase(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// Counts bare digits, so a GUID written with hyphens (36 characters) does not pass.
bool IsGuid(std::string_view text) {
  return text.size() == 32 && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isxdigit(c); });
}
}  // namespace

std::shared_ptr<AssetLoadHandle> AssetCatalog::LoadAsync(std::string_view address) { return Start(address, false, true); }

std::shared_ptr<AssetLoadHandle> AssetCatalog::LoadAsync(const AssetReference& reference) {
  return Start(reference.guid, true, true);
}

std::shared_ptr<AssetLoadHandle> AssetCatalog::Load(std::string_view address) { return Start(address, false, false); }

std::shared_ptr<AssetLoadHandle> AssetCatalog::Load(const AssetReference& reference) {
  return Start(reference.guid, true, false);
}

bool AssetCatalog::HasAddress(std::string_view address) { return Entries().byAddress.count(address) > 0; }

bool AssetCatalog::HasGuid(std::string_view guid) { return Entries().byGuid.count(Lowercase(guid)) > 0; }

// Handles made earlier keep working, since each shares ownership of its request and does not point
// into the table.
void AssetCatalog::Reload() { Storage().reset(); }

std::optional<AssetCatalog::Table>& AssetCatalog::Storage() {
  static std::optional<Table> table;
  return table;
}

// A failed read is kept too, as an empty table: the document is not tried again, nor its error
// logged again, until Reload.
AssetCatalog::Table& AssetCatalog::Entries() {
  auto& table = Storage();
  if (!table) table = Read();
  return *table;
}

// An empty key is never stored by Read, so an unset reference ends in the unknown GUID branch like
// any other miss.
std::shared_ptr<AssetLoadHandle> AssetCatalog::Start(std::string_view key, bool byGuid, bool async) {
  const auto& entries = byGuid ? Entries().byGuid : Entries().byAddress;
  auto it = entries.find(byGuid ? Lowercase(key) : std::string(key));
  if (it == entries.end()) {
    std::string error = std::string(byGuid ? "Unknown asset GUID \"" : "Unknown asset address \"") + std::string(key) + "\"";
    return std::make_shared<AssetLoadHandle>(std::string(key), nullptr, std::move(error), async);
  }
  return std::make_shared<AssetLoadHandle>(std::string(key), it->second, std::string(), async);
}

// Errors are caught at two levels: the inner try drops one entry and goes on, while the outer one
// gives up when the root is no object or "entries" is no array. A document without "entries" gives
// an empty table.
AssetCatalog::Table AssetCatalog::Read() {
  Table table;
  auto document = Resources::LoadJson(kTablePath);
  if (!document) {
    Log::Error("The asset catalogue \"{}\" is missing or not valid JSON: nothing loads by address", kTablePath);
    return table;
  }
  try {
    DocumentReader::RequireObject(*document, kTablePath);
    const auto& entries = DocumentReader::Array(*document, "entries", kTablePath);
    for (size_t i = 0; i < entries.size(); ++i) {
      // Builds the place named in error messages, for example "AssetCatalog.entries[2]" for the
      // third entry.
      std::string where = DocumentReader::At(DocumentReader::Join(kTablePath, "entries"), i);
      try {
        const auto& entry = entries[i];
        DocumentReader::RequireObject(entry, where);
        std::string address = DocumentReader::Text(entry, "address", "", where);
        std::string guid = Lowercase(DocumentReader::Text(entry, "guid", "", where));
        if (address.empty() && guid.empty()) DocumentReader::Fail(where, "an address or a guid is required");
        if (!guid.empty() && !IsGuid(guid)) DocumentReader::Fail(DocumentReader::Join(where, "guid"), "expected 32 hexadecimal digits");
        auto kind = KindNamed(DocumentReader::Text(entry, "type", "", where));
        if (!kind) DocumentReader::Fail(DocumentReader::Join(where, "type"), "expected data, template, sprite, audio or material");
        auto request = std::make_shared<Request>();
        request->kind = *kind;
        // Tested for emptiness after normalising, so a missing path and one that normalises to
        // nothing fail alike.
        request->path = Resources::NormalisePath(DocumentReader::Text(entry, "path", "", where));
        if (request->path.empty()) DocumentReader::Fail(DocumentReader::Join(where, "path"), "a resource path is required");
        request->sprite = DocumentReader::Text(entry, "sprite", "", where);
        if (*kind == AssetKind::Sprite && request->sprite.empty())
          DocumentReader::Fail(DocumentReader::Join(where, "sprite"), "a sprite needs its name in the atlas");
        // Both keys are tested before either is inserted, so a rejected entry leaves no trace. If
        // an entry has a new address but a GUID already listed, its address is not added either.
        if ((!address.empty() && table.byAddress.count(address)) || (!guid.empty() && table.byGuid.count(guid)))
          DocumentReader::Fail(where, "its address or guid is listed already; the first entry holds");
        if (!address.empty()) table.byAddress.emplace(address, request);
        if (!guid.empty()) table.byGuid.emplace(guid, request);
      } catch (const DocumentReader::DocumentError& e) {
        Log::Error("Asset catalogue entry skipped: {}", e.what());
      }
    }
  } catch (const DocumentReader::DocumentError& e) {
    Log::Error("The asset catalogue is not valid: {}", e.what());
  }
  return table;
}

}  // namespace engine
