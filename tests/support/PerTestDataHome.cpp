// Every test runs over a data folder of its own: the per-user default (the XDG data home) points
// into a fresh temporary folder for the test and is removed after it, so that tests run in
// parallel never share a player record and never touch the user's own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

class PerTestDataHome : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo& test) override {
    // Parameterised tests' names hold "/": one folder, not a tree that removal would leave.
    std::string name = "qb_test_" + std::to_string(::getpid()) + "_" + test.test_suite_name() + "_" + test.name();
    std::replace(name.begin(), name.end(), '/', '_');
    folder_ = fs::temp_directory_path() / name;
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    setenv("XDG_DATA_HOME", folder_.c_str(), 1);
  }
  void OnTestEnd(const ::testing::TestInfo&) override {
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }
  fs::path folder_;
};

const bool kInstalled = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new PerTestDataHome);
  return true;
}();

}  // namespace
