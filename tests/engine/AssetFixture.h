#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/Prefab.h"
#include "engine/io/AssetCatalog.h"
#include "engine/io/Resources.h"

namespace enginetest {

// A fresh engine over a resource root of its own, where a test writes the catalogue's table and
// assets; the catalogue reads the table again for each test.
class AssetTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    saved_ = engine::Resources::Roots();
    root_ = std::filesystem::temp_directory_path() /
            ("qb_assets_" + std::to_string(::getpid()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(root_);
    engine::Resources::SetRoots({root_});
  }
  void TearDown() override {
    engine::Resources::SetRoots(saved_);
    engine::AssetCatalog::Reload();
    engine::Prefab::ClearCache();
    std::filesystem::remove_all(root_);
    EngineTest::TearDown();
  }
  void Write(const std::string& relative, const std::string& text) {
    std::filesystem::create_directories((root_ / relative).parent_path());
    std::ofstream(root_ / relative) << text;
  }
  // Writes the table and has the catalogue read it.
  void Catalogue(const std::string& entries) {
    Write("AssetCatalog.json", R"({"entries": [)" + entries + "]}");
    engine::AssetCatalog::Reload();
  }

 private:
  std::vector<std::filesystem::path> saved_;
  std::filesystem::path root_;
};

}  // namespace enginetest
