#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "services/fields/FieldReader.h"

namespace qb {

// One editor-made data table of the folder "RunData": a JSON document whose "type" names the
// table's class and whose other members are the table's fields by name.
class RunDataAsset {
 public:
  virtual ~RunDataAsset() = default;
  // Reads the fields; a member of the wrong kind throws a DocumentReader::DocumentError naming it.
  virtual void Read(const nlohmann::json& document) = 0;

  // The document's name (its file name).
  std::string name;
};

// The base of each table class T, which lists its fields (FieldRecord).
template <class T>
class RunDataTable : public RunDataAsset {
 public:
  void Read(const nlohmann::json& document) override {
    FieldReader(FieldReader::Mode::Strict, name).Read(document, static_cast<T&>(*this), {});
  }
};

}  // namespace qb
