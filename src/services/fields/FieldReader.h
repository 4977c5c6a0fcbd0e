#pragma once
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/io/DocumentReader.h"
#include "services/fields/FieldRecord.h"

namespace qb {

// Reads JSON values into records, the inverse of FieldWriter. A missing member keeps the value
// the record already holds (its fresh default) and an unknown member is ignored. A value of the
// wrong kind is a mismatch: in Lenient mode it is logged (naming the source and the member's
// path) and the member keeps its value, while the rest is read; a map or list entry that does
// not fit is left out. In Strict mode the first mismatch throws a DocumentReader::DocumentError
// naming the member.
class FieldReader {
 public:
  enum class Mode { Lenient, Strict };

  // Where a value stands in its document ("drillRef.collection[1]"); spelled out only for a
  // mismatch, so reading a large map builds no text.
  class Path {
   public:
    Path() = default;
    Path Member(std::string_view name) const { return Path(this, name, 0); }
    Path Element(size_t index) const { return Path(this, {}, index + 1); }
    std::string ToString() const;

   private:
    Path(const Path* parent, std::string_view name, size_t element) : parent_(parent), name_(name), element_(element) {}
    const Path* parent_ = nullptr;
    std::string_view name_;
    size_t element_ = 0;  // index + 1 of a list element; 0 for a member
  };

  FieldReader(Mode mode, std::string source) : mode_(mode), source_(std::move(source)) {}

  // Each Read answers whether the value was taken.
  template <FieldRecord T>
  bool Read(const nlohmann::json& value, T& record, const Path& where) {
    if (!value.is_object()) return Mismatch(where, "an object", value);
    T::Fields(record, [&](const char* name, auto& member) {
      auto it = value.find(name);
      if (it != value.end()) Read(*it, member, where.Member(name));
    });
    return true;
  }
  bool Read(const nlohmann::json& value, bool& out, const Path& where);
  bool Read(const nlohmann::json& value, int32_t& out, const Path& where);
  bool Read(const nlohmann::json& value, int64_t& out, const Path& where);
  bool Read(const nlohmann::json& value, uint64_t& out, const Path& where);
  bool Read(const nlohmann::json& value, float& out, const Path& where);
  bool Read(const nlohmann::json& value, double& out, const Path& where);
  bool Read(const nlohmann::json& value, std::string& out, const Path& where);
  // "#rrggbb(aa)" or [r, g, b(, a)].
  bool Read(const nlohmann::json& value, engine::Color& out, const Path& where);
  // Any number of the enumeration's underlying type.
  template <class E>
  requires std::is_enum_v<E>
  bool Read(const nlohmann::json& value, E& out, const Path& where) {
    std::underlying_type_t<E> raw{};
    if (!Read(value, raw, where)) return false;
    out = static_cast<E>(raw);
    return true;
  }
  // null empties it.
  template <class T>
  bool Read(const nlohmann::json& value, std::optional<T>& out, const Path& where) {
    if (value.is_null()) {
      out.reset();
      return true;
    }
    T item{};
    if (!Read(value, item, where)) return false;
    out = std::move(item);
    return true;
  }
  template <class A, class B>
  bool Read(const nlohmann::json& value, std::pair<A, B>& out, const Path& where) {
    if (!value.is_array() || value.size() != 2) return Mismatch(where, "a pair [first, second]", value);
    std::pair<A, B> pair{};
    if (!Read(value[0], pair.first, where.Element(0)) || !Read(value[1], pair.second, where.Element(1))) return false;
    out = std::move(pair);
    return true;
  }
  template <class T>
  bool Read(const nlohmann::json& value, std::vector<T>& out, const Path& where) {
    return ReadSequence(value, out, where, [&out](T&& item) { out.push_back(std::move(item)); });
  }
  template <class T>
  bool Read(const nlohmann::json& value, std::set<T>& out, const Path& where) {
    return ReadSequence(value, out, where, [&out](T&& item) { out.insert(std::move(item)); });
  }
  // Keys are decimal numbers (enumerations by their value).
  template <class K, class V>
  bool Read(const nlohmann::json& value, std::map<K, V>& out, const Path& where) {
    if (!value.is_object()) return Mismatch(where, "an object", value);
    std::map<K, V> map;
    for (const auto& [text, item] : value.items()) {
      Path at = where.Member(text);
      K key{};
      if (!ReadKey(text, key)) {
        Mismatch(at, "a whole-number key", nlohmann::json(text));
        continue;
      }
      V read{};
      if (Read(item, read, at)) map.insert_or_assign(key, std::move(read));
    }
    out = std::move(map);
    return true;
  }

 private:
  template <class Container, class Add>
  bool ReadSequence(const nlohmann::json& value, Container& out, const Path& where, Add add) {
    if (!value.is_array()) return Mismatch(where, "an array", value);
    out.clear();
    for (size_t i = 0; i < value.size(); ++i) {
      typename Container::value_type item{};
      if (Read(value[i], item, where.Element(i))) add(std::move(item));
    }
    return true;
  }
  template <class K>
  static bool ReadKey(const std::string& text, K& key) {
    if constexpr (std::is_enum_v<K>) {
      std::underlying_type_t<K> raw{};
      if (!ReadKey(text, raw)) return false;
      key = static_cast<K>(raw);
      return true;
    } else {
      return ParseKey(text, key);
    }
  }
  static bool ParseKey(std::string_view text, int32_t& key);

  // Logs the mismatch (Lenient) or throws (Strict); answers false.
  bool Mismatch(const Path& where, std::string_view expected, const nlohmann::json& found) const;

  Mode mode_;
  std::string source_;
};

}  // namespace qb
