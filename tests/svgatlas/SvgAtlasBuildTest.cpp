// The art step as the build runs it: a small CMake project that uses the game's own
// qb_svg_atlas() with the built tool, built and rebuilt the way a developer would.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>

#include "SvgFixture.h"

namespace fs = std::filesystem;
using svgatlastest::TempFolder;

namespace {
// What a command left behind: code is 0 only on success, and output holds both its streams for use
// in failure messages.
struct Outcome {
  int code;
  std::string output;
};

// Runs the command through the shell and waits for it. Standard error is joined to standard
// output, because a pipe opened this way carries only the latter and the tests search the tool's
// error text.
Outcome Shell(const std::string& command) {
  Outcome run{-1, ""};
  FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return run;
  std::array<char, 4096> buffer;
  while (size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) run.output.append(buffer.data(), n);
  // pclose returns a wait status, not the bare exit code, so compare it with 0 only.
  run.code = ::pclose(pipe);
  return run;
}

// Single quotes keep a path with spaces one shell argument; the path itself must hold no single
// quote.
std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

// Sets up a complete art project in a temporary folder. Each test gets a new fixture, so it has to
// call Configure() before Build(), and the outputs of one test are never seen by another.
class SvgAtlasBuildTest : public ::testing::Test {
 protected:
  SvgAtlasBuildTest() : folder_("build") {
    folder_.Write("art/kit/red.svg", svgatlastest::TwoHalves(20, 10));
    folder_.Write("art/kit/blue.svg", Square("#0000ff"));
    folder_.Write("art/kit/atlas.json", R"({ "sprites": { "red": { "border": 4 } } })");
    // The project enables no language, so configuring looks for no compiler. The tool and the
    // CMake module come in as paths through macros set by the build of these tests.
    folder_.Write("project/CMakeLists.txt",
                  "cmake_minimum_required(VERSION 3.25)\nproject(art NONE)\ninclude(\"" QB_SVG_ATLAS_CMAKE "\")\n"
                  "qb_svg_atlas(kit SOURCE \"" + (folder_.path() / "art/kit").string() + "\" OUTPUT \"" +
                      (folder_.path() / "out").string() + "\" WORK \"" + (folder_.path() / "work").string() +
                      "\" TOOL \"" QB_SVGATLAS_TOOL "\")\n");
  }

  static std::string Square(const char* colour) {
    return std::string("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\"><rect width=\"8\" height=\"8\" fill=\"") +
           colour + "\"/></svg>";
  }

  // Uses the generator and make program handed in by macros, so the inner project does not depend
  // on CMake's default choice.
  Outcome Configure() const {
    return Shell(Quoted(QB_CMAKE_COMMAND) + " -S " + Quoted(folder_.path() / "project") + " -B " +
                 Quoted(folder_.path() / "project/build") + " -G " + Quoted(QB_CMAKE_GENERATOR) +
                 " -DCMAKE_MAKE_PROGRAM=" + Quoted(QB_CMAKE_MAKE_PROGRAM));
  }
  Outcome Build() const { return Shell(Quoted(QB_CMAKE_COMMAND) + " --build " + Quoted(folder_.path() / "project/build")); }

  // The last-write times of everything the art step writes.
  std::map<std::string, fs::file_time_type> Outputs() const {
    // A file that does not exist is left out of the map, so its size also tells how many outputs
    // were made.
    std::map<std::string, fs::file_time_type> times;
    for (const char* file : {"work/kit/red.png", "work/kit/blue.png", "out/kit.json", "out/kit_0.png"})
      if (fs::exists(folder_.path() / file)) times[file] = fs::last_write_time(folder_.path() / file);
    return times;
  }

  // Moves a source's time past every output's, as an edit after the last build does.
  void Edit(const std::string& file, const std::string& text) const {
    // Needs an earlier successful build: the time is taken from out/kit.json, and last_write_time
    // throws when that is absent. The two-second lead makes the edit count as newer even where
    // file times are coarse.
    fs::path path = folder_.Write(file, text);
    fs::last_write_time(path, fs::last_write_time(folder_.path() / "out/kit.json") + std::chrono::seconds(2));
  }

  TempFolder folder_;
};
}  // namespace

TEST_F(SvgAtlasBuildTest, ABuildDrawsOnlyTheSvgsThatChanged) {
  Outcome configured = Configure();
  ASSERT_EQ(configured.code, 0) << configured.output;
  Outcome first = Build();
  ASSERT_EQ(first.code, 0) << first.output;
  auto built = Outputs();
  // All four outputs must exist here; otherwise the comparisons of times below could hold between
  // files that were never written.
  ASSERT_EQ(built.size(), 4u) << first.output;
  std::ifstream table(folder_.path() / "out/kit.json");
  std::string text((std::istreambuf_iterator<char>(table)), {});
  EXPECT_NE(text.find("\"border\""), std::string::npos);

  // Nothing changed: nothing is drawn or packed.
  Outcome again = Build();
  ASSERT_EQ(again.code, 0) << again.output;
  // Equal maps mean the same files with the same write times, so no output was rewritten.
  EXPECT_EQ(Outputs(), built) << again.output;

  // One SVG changed: it alone is drawn again, and the atlas re-packed.
  Edit("art/kit/blue.svg", Square("#00ffff"));
  Outcome edited = Build();
  ASSERT_EQ(edited.code, 0) << edited.output;
  auto after = Outputs();
  EXPECT_EQ(after["work/kit/red.png"], built["work/kit/red.png"]);
  EXPECT_NE(after["work/kit/blue.png"], built["work/kit/blue.png"]);
  EXPECT_NE(after["out/kit.json"], built["out/kit.json"]);
}

// The torn file ends inside its opening tag. Configuring still succeeds, since drawing happens in
// the build, and the two good SVGs beside it must not lead to an atlas without the third.
TEST_F(SvgAtlasBuildTest, AnSvgThatFailsToRasteriseFailsTheBuildNamingTheFile) {
  folder_.Write("art/kit/torn.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\"");
  Outcome configured = Configure();
  ASSERT_EQ(configured.code, 0) << configured.output;
  Outcome build = Build();
  EXPECT_NE(build.code, 0);
  EXPECT_NE(build.output.find("torn.svg: cannot be rasterised"), std::string::npos) << build.output;
  EXPECT_FALSE(fs::exists(folder_.path() / "out/kit.json"));
}
