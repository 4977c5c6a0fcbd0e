/*
 * Gives the SVG atlas tests a scratch folder that lives as long as its object, and a two-coloured
 * SVG text with known pixels to draw.
 */
#pragma once
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace svgatlastest {

// A fresh temporary folder per test, removed after it.
class TempFolder {
 public:
  // The process id keeps parallel runs apart, but two live folders of one tag in the same process
  // would share a path, and the second would wipe the first. Leftovers of an earlier run are
  // removed first.
  explicit TempFolder(const std::string& tag)
      : path_(std::filesystem::temp_directory_path() / ("qb_svgatlas_" + tag + "_" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() { std::filesystem::remove_all(path_); }
  // A copy's destructor would delete the folder while the original still uses it.
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path Write(const std::string& file, const std::string& text) const {
    std::filesystem::path target = path_ / file;
    std::filesystem::create_directories(target.parent_path());
    // The temporary stream closes at the end of this statement, so the file is complete when its
    // path is returned.
    std::ofstream(target, std::ios::binary) << text;
    return target;
  }

 private:
  std::filesystem::path path_;
};

// A width x height SVG: its left half opaque red, its right half half-transparent green.
inline std::string TwoHalves(int width, int height) {
  // Use an even width: 5 would give two halves of 2 and an undrawn last column.
  std::string w = std::to_string(width), h = std::to_string(height), half = std::to_string(width / 2);
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"" + h + "\">" +
         "<rect width=\"" + half + "\" height=\"" + h + "\" fill=\"#ff0000\"/>" + "<rect x=\"" + half + "\" width=\"" +
         half + "\" height=\"" + h + "\" fill=\"#00ff00\" fill-opacity=\"0.5\"/></svg>";
}

}  // namespace svgatlastest
