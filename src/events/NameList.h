#pragma once
#include <string>
#include <vector>

namespace qb {

// The made-up player names of the text resource "name": names separated by ";". Empty pieces
// stay in the list as they stand.
class NameList {
 public:
  static constexpr const char* kResource = "name";
  // The names of the resource; an empty list when it is missing (logged).
  static std::vector<std::string> Load();
  static std::vector<std::string> Split(const std::string& text);
};

}  // namespace qb
