#pragma once
#include <nlohmann/json.hpp>

#include <optional>
#include <string>

#include "services/fields/FieldReader.h"
#include "services/fields/FieldRecord.h"

namespace qb {

// A record read from outside JSON text (a server reply, a saved text): none when the text is not
// a JSON object; members of the wrong kind are logged under the source's name and keep their
// fresh values.
template <FieldRecord T>
std::optional<T> ReadJsonRecord(const std::string& text, const std::string& source) {
  nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
  if (!value.is_object()) return std::nullopt;
  T record;
  FieldReader(FieldReader::Mode::Lenient, source).Read(value, record, {});
  return record;
}

}  // namespace qb
