/*
 * Turns one text resource of names into a list, or into an empty list when the resource cannot be
 * loaded.
 */
#include "events/NameList.h"

#include "engine/core/Log.h"
#include "engine/io/Resources.h"

namespace qb {

std::vector<std::string> NameList::Load() {
  std::optional<std::string> text = engine::Resources::LoadText(kResource);
  if (!text) {
    engine::Log::Warning("The name list \"{}\" is missing: made-up players get numbered names", kResource);
    return {};
  }
  return Split(*text);
}

// "a;;b;" gives "a", "", "b", "". A trailing separator adds an empty last name, and an empty text
// gives one empty name rather than an empty list.
std::vector<std::string> NameList::Split(const std::string& text) {
  std::vector<std::string> names;
  size_t start = 0;
  while (true) {
    size_t end = text.find(';', start);
    names.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return names;
    start = end + 1;
  }
}

}  // namespace qb
