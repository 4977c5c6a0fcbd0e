#pragma once
#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/DocumentReader.h"

namespace engine {

// Reads polymorphic lists of data documents: each entry is an object whose "$type" member names
// its kind, and the kind's reader makes the entry from the rest of its members. An entry of an
// unknown or missing kind is logged and skipped, so a document written by a newer build still
// loads; an entry that is not an object, or a member of the wrong kind, throws a DocumentError.
//
//   KindTable<Step> steps;
//   steps.Add("Wait", [](const json& j, const std::string& where) { return Wait::Read(j, where); });
//   std::vector<std::unique_ptr<Step>> list = steps.ReadList(doc, "steps", "tutor");
template <typename Base>
class KindTable {
 public:
  using Reader = std::function<std::unique_ptr<Base>(const nlohmann::json& entry, const std::string& where)>;

  // Replaces a reader of the same name.
  void Add(std::string kind, Reader reader) { readers_[std::move(kind)] = std::move(reader); }
  bool Has(const std::string& kind) const { return readers_.count(kind) != 0; }

  // The list under key (absent: empty).
  std::vector<std::unique_ptr<Base>> ReadList(const nlohmann::json& parent, const char* key, const std::string& where) const {
    const nlohmann::json& array = DocumentReader::Array(parent, key, where);
    std::string at = DocumentReader::Join(where, key);
    std::vector<std::unique_ptr<Base>> list;
    for (size_t i = 0; i < array.size(); ++i)
      if (auto item = ReadOne(array[i], DocumentReader::At(at, i))) list.push_back(std::move(item));
    return list;
  }

  // One entry; nullptr for an unknown kind (logged).
  std::unique_ptr<Base> ReadOne(const nlohmann::json& entry, const std::string& where) const {
    DocumentReader::RequireObject(entry, where);
    std::string kind = DocumentReader::Text(entry, "$type", "", where);
    auto it = readers_.find(kind);
    if (it == readers_.end()) {
      Log::Warning("{}: unknown kind \"{}\", skipped", where, kind);
      return nullptr;
    }
    return it->second(entry, where);
  }

 private:
  std::map<std::string, Reader> readers_;
};

}  // namespace engine
