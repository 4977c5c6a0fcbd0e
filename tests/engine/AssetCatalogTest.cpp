/*
 * Drives the asset catalogue from its JSON table to loaded documents. The fixture-based tests
 * write a table and its assets into a temporary resource root, have the table read, then judge the
 * handles that loads return or ask which keys exist. A failed load still returns a handle, which
 * carries the status and the reason, while faults in the table itself are counted as logged error
 * lines. The last test does without the fixture and reads the table from whatever resource roots
 * the process already has.
 */
#include "engine/io/AssetCatalog.h"

#include <gtest/gtest.h>

#include "AssetFixture.h"
#include "TweenFixture.h"
#include "engine/io/DataAsset.h"

using engine::AssetCatalog;
using engine::AssetLoadStatus;
using engine::AssetReference;
using engine::DataAsset;

namespace {
class AssetCatalogTest : public enginetest::AssetTest {};
constexpr const char* kGuid = "0123456789abcdef0123456789abcdef";
}  // namespace

TEST_F(AssetCatalogTest, AddressesAndGuidsFindTheirEntries) {
  // given a configuration listed by address and GUID, and one by address only
  Write("Config/GlobalGameConfig.json", R"({"_maxLevelCount": 800})");
  Write("Config/ItemsConfig.json", R"({"_datas": []})");
  // Paths leave out the ".json" of the files written above. The second one holds a doubled
  // backslash in a raw string, which JSON reads as a single backslash, and its load must still
  // find Config/ItemsConfig.json.
  Catalogue(std::string(R"({"address": "GlobalGameConfig", "guid": ")") + kGuid +
            R"(", "type": "data", "path": "Config/GlobalGameConfig"},
               {"address": "ItemsConfig", "type": "data", "path": "Config\\ItemsConfig"})");
  // when each is loaded by its keys (GUIDs in any case)
  auto byAddress = AssetCatalog::Load("GlobalGameConfig");
  // The same digits as kGuid with the letters in upper case, so this only succeeds if the lookup
  // ignores case.
  auto byGuid = AssetCatalog::Load(AssetReference{"0123456789ABCDEF0123456789ABCDEF"});
  auto items = AssetCatalog::Load("ItemsConfig");
  // then each succeeds with its document, named after its resource
  for (const auto& handle : {byAddress, byGuid, items}) {
    // No frame is stepped between the load and this check: Load has to hand back a finished
    // handle.
    EXPECT_EQ(handle->Status(), AssetLoadStatus::Succeeded) << handle->key() << ": " << handle->Error();
    EXPECT_EQ(handle->StatusName(), "Succeeded");
  }
  EXPECT_EQ(byAddress->Result<DataAsset>()->document()["_maxLevelCount"], 800);
  EXPECT_EQ(byGuid->Result<DataAsset>()->name(), "GlobalGameConfig");
  EXPECT_TRUE(items->Result<DataAsset>()->document()["_datas"].is_array());
  EXPECT_TRUE(AssetCatalog::HasAddress("ItemsConfig"));
  EXPECT_TRUE(AssetCatalog::HasGuid(kGuid));
}

TEST_F(AssetCatalogTest, UnknownKeysAndMissingResourcesFailClearly) {
  enginetest::ErrorLines errors;  // the broken document's parse error
  Write("Config/Broken.json", "{ not json");
  Catalogue(R"({"address": "Missing", "type": "data", "path": "Config/Missing"},
               {"address": "Broken", "type": "data", "path": "Config/Broken"},
               {"address": "NoTemplate", "type": "template", "path": "Prefabs/None"})");
  struct Case {
    std::shared_ptr<engine::AssetLoadHandle> handle;
    const char* error;
  };
  // The loads run while this array is being built, so the table must have been read by then. The
  // GUID here is well formed but stands in no entry, which makes it unknown rather than malformed.
  const Case cases[] = {
      {AssetCatalog::Load("CardGroupConfig"), R"(Unknown asset address "CardGroupConfig")"},
      {AssetCatalog::Load(AssetReference{kGuid}), R"(Unknown asset GUID "0123456789abcdef0123456789abcdef")"},
      {AssetCatalog::Load("Missing"), R"("Config/Missing" was not found)"},
      {AssetCatalog::Load("Broken"), R"("Config/Broken" is not valid JSON)"},
      {AssetCatalog::Load("NoTemplate"), R"(template "Prefabs/None" was not found)"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.handle->Status(), AssetLoadStatus::Failed) << c.handle->key();
    EXPECT_EQ(c.handle->StatusName(), "Failed");
    EXPECT_EQ(c.handle->Error(), c.error);
    // A failed handle must still be usable: asking for its result gives null.
    EXPECT_EQ(c.handle->Result<DataAsset>(), nullptr);
  }
}

TEST_F(AssetCatalogTest, BadEntriesAreSkippedAndTheFirstOfAKeyHolds) {
  // given a table with a good entry, five bad ones and a repeat of the good one's address
  enginetest::ErrorLines errors;
  Write("Config/A.json", R"({"which": "first"})");
  Write("Config/B.json", R"({"which": "second"})");
  // After the good entry come, in order, one without an address, one with a five-character GUID,
  // one of an unknown type, one without a path and one of type sprite that names no sprite. The
  // final entry repeats address A with another file, so the "which" value tells which of the two
  // was kept.
  Catalogue(R"({"address": "A", "type": "data", "path": "Config/A"},
               {"type": "data", "path": "Config/A"},
               {"address": "C", "guid": "12345", "type": "data", "path": "Config/A"},
               {"address": "D", "type": "video", "path": "Config/A"},
               {"address": "E", "type": "data"},
               {"address": "F", "type": "sprite", "path": "Atlas/ui"},
               {"address": "A", "type": "data", "path": "Config/B"})");
  // then only the good entry is there, and each bad one was named
  EXPECT_EQ(AssetCatalog::Load("A")->Result<DataAsset>()->document()["which"], "first");
  // The entry without an address has no key to ask for, so only the count of error lines below
  // covers it.
  for (const char* skipped : {"C", "D", "E", "F"}) EXPECT_FALSE(AssetCatalog::HasAddress(skipped)) << skipped;
  // Five bad entries and the repeated address make six lines.
  EXPECT_EQ(errors.lines.size(), 6u);
}

TEST_F(AssetCatalogTest, AMissingOrMalformedTableLeavesTheCatalogueEmpty) {
  enginetest::ErrorLines errors;
  // The fixture's root is still empty here, so there is no table to read at all.
  AssetCatalog::Reload();
  EXPECT_EQ(AssetCatalog::Load("GlobalGameConfig")->Status(), AssetLoadStatus::Failed);
  // Here "entries" is a single object instead of a list, and its address must not be picked up.
  Write("AssetCatalog.json", R"({"entries": {"address": "A"}})");
  AssetCatalog::Reload();
  EXPECT_FALSE(AssetCatalog::HasAddress("A"));
  EXPECT_EQ(errors.lines.size(), 2u);
}

TEST(AssetCatalogShippedTest, TheGamesTableListsTheConfigurationAssets) {
  // Reads the table afresh, so that the answers come from the current roots and not from a table
  // read earlier.
  engine::AssetCatalog::Reload();
  for (const char* address : {"GlobalGameConfig", "ItemsConfig", "CardGroupConfig"})
    EXPECT_TRUE(AssetCatalog::HasAddress(address)) << address;
}
