#pragma once
#include "foundation/Dictionary.h"
#include "foundation/HashSet.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qb {

// The file cache's index: the cached names and a small key/value store. On disk it is the
// compact JSON {"fileNameArray":[...],"keyArray":[...],"contentArray":[...]}, members in this
// order, the arrays filled from the set and the store in their iteration order.
class FileLister {
 public:
  // Fills the arrays from FileHash and LocalDatabase.
  void OnBeforeSerialize();
  // Rebuilds FileHash and LocalDatabase from the arrays; keys and values pair by index up to
  // the shorter list, a repeated key keeping its last value.
  void OnAfterDeserialize();

  std::string ToJson();
  // None when the text is not JSON of this shape (an object whose present members are arrays
  // of strings; a missing member reads as empty).
  static std::optional<FileLister> FromJson(std::string_view text);

  HashSet<std::string> FileHash;
  std::vector<std::string> fileNameArray;
  Dictionary<std::string, std::string> LocalDatabase;
  std::vector<std::string> keyArray;
  std::vector<std::string> contentArray;
};

}  // namespace qb
