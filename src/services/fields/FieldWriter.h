#pragma once
#include <algorithm>
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "services/fields/FieldRecord.h"

namespace qb {

// Turns records into JSON values: a record is an object of its members by name, a map an object
// keyed by the decimal key (enumerations by their value), a list or set an array, a pair a
// two-element array, an empty optional null.
class FieldWriter {
 public:
  template <FieldRecord T>
  static nlohmann::json Write(const T& record) {
    nlohmann::json object = nlohmann::json::object();
    T::Fields(record, [&object](const char* name, const auto& member) { object[name] = Write(member); });
    return object;
  }
  template <class T>
  requires std::is_arithmetic_v<T> || std::is_same_v<T, std::string>
  static nlohmann::json Write(const T& value) { return value; }
  template <class E>
  requires std::is_enum_v<E>
  static nlohmann::json Write(E value) { return static_cast<std::underlying_type_t<E>>(value); }
  template <class T>
  static nlohmann::json Write(const std::optional<T>& value) {
    return value ? Write(*value) : nlohmann::json(nullptr);
  }
  template <class A, class B>
  static nlohmann::json Write(const std::pair<A, B>& pair) {
    return nlohmann::json::array({Write(pair.first), Write(pair.second)});
  }
  template <class T>
  static nlohmann::json Write(const std::vector<T>& list) {
    return Sequence(list);
  }
  template <class T>
  static nlohmann::json Write(const std::set<T>& set) {
    return Sequence(set);
  }
  template <class K, class V>
  static nlohmann::json Write(const std::map<K, V>& map) {
    // The keys go in by their text order, each at the end: large maps (every level's stars)
    // then cost no tree searches.
    std::vector<std::pair<unsigned __int128, const std::pair<const K, V>*>> order;
    order.reserve(map.size());
    for (const auto& entry : map) order.emplace_back(TextRank(Key(entry.first)), &entry);
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    nlohmann::json::object_t object;
    for (const auto& [rank, entry] : order) object.emplace_hint(object.end(), Key(entry->first), Write(entry->second));
    return object;
  }

  // The same, with every record's members in declaration order (the documents whose readers
  // expect their keys in that order): records in lists and optionals too; maps as Write.
  template <class T>
  static nlohmann::ordered_json WriteInOrder(const T& value) {
    if constexpr (FieldRecord<T>) {
      nlohmann::ordered_json object = nlohmann::ordered_json::object();
      T::Fields(value, [&object](const char* name, const auto& member) { object[name] = WriteInOrder(member); });
      return object;
    } else if constexpr (IsOptional<T>::value) {
      return value ? WriteInOrder(*value) : nlohmann::ordered_json(nullptr);
    } else if constexpr (IsVector<T>::value) {
      nlohmann::ordered_json array = nlohmann::ordered_json::array();
      for (const auto& item : value) array.push_back(WriteInOrder(item));
      return array;
    } else {
      return Write(value);
    }
  }

 private:
  template <class T>
  struct IsOptional : std::false_type {};
  template <class T>
  struct IsOptional<std::optional<T>> : std::true_type {};
  template <class T>
  struct IsVector : std::false_type {};
  template <class T>
  struct IsVector<std::vector<T>> : std::true_type {};

  template <class Items>
  static nlohmann::json Sequence(const Items& items) {
    nlohmann::json array = nlohmann::json::array();
    for (const auto& item : items) array.push_back(Write(item));
    return array;
  }
  // A number that sorts as a decimal key's text does: its characters big-endian in 128 bits,
  // zero-padded (a key has 11 characters at most).
  static unsigned __int128 TextRank(const std::string& key) {
    unsigned __int128 rank = 0;
    for (size_t i = 0; i < 16; ++i) rank = rank << 8 | (i < key.size() ? static_cast<uint8_t>(key[i]) : 0);
    return rank;
  }
  template <class K>
  static std::string Key(K key) {
    if constexpr (std::is_enum_v<K>)
      return std::to_string(static_cast<std::underlying_type_t<K>>(key));
    else
      return std::to_string(key);
  }
};

}  // namespace qb
