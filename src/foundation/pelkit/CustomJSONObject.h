#pragma once
#include "foundation/Dictionary.h"

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace qb::PelKit {

class CustomJSONObject;
// A member or element of a tree; nullptr is JSON null (none).
using CustomJSONPtr = std::shared_ptr<CustomJSONObject>;

// One value of a CustomJSON tree: an object (members in insertion order), an array, a text, a
// boolean, a 64-bit integer or a double, or none. Two wrappers are == when they hold the very
// same value object; Equals compares the values.
class CustomJSONObject {
 public:
  using Dict = Dictionary<std::string, CustomJSONPtr>;
  using List = std::vector<CustomJSONPtr>;
  using Value = std::variant<Dict, List, std::string, bool, int64_t, double>;

  CustomJSONObject() = default;
  explicit CustomJSONObject(Value value) : o_(std::make_shared<Value>(std::move(value))) {}

  static CustomJSONPtr CreateDict() { return std::make_shared<CustomJSONObject>(Dict{}); }
  static CustomJSONPtr CreateList() { return std::make_shared<CustomJSONObject>(List{}); }

  // The held value, or nullptr for none.
  const std::shared_ptr<Value>& o() const { return o_; }
  bool isNull() const { return !o_; }
  bool isDict() const { return o_ && std::holds_alternative<Dict>(*o_); }
  bool isList() const { return o_ && std::holds_alternative<List>(*o_); }
  Dict* dict() const { return o_ ? std::get_if<Dict>(o_.get()) : nullptr; }
  List* list() const { return o_ ? std::get_if<List>(o_.get()) : nullptr; }
  // Members of an object or elements of an array; -1 for anything else.
  int count() const;

  // Typed views of the value. Numbers become integers rounded half to even; texts are parsed.
  // A value that does not convert (none, an object or array, a text that is no number) throws
  // std::invalid_argument, one out of the type's range std::out_of_range.
  std::string s() const;
  bool b() const;
  int64_t l() const;
  int32_t i() const;
  int16_t si() const;
  double d() const;
  float f() const;

  // Array access: Get answers none outside the list. Set pads with none up to index; a
  // negative index does nothing. On a value that is not an array these throw std::logic_error.
  CustomJSONPtr Get(int index) const;
  void Set(int index, const CustomJSONPtr& item);
  void Set(int index, Value item) { Set(index, Wrap(std::move(item))); }
  void Add(const CustomJSONPtr& item);
  void Add(Value item) { Add(Wrap(std::move(item))); }
  void RemoveAt(int index);

  // Object access; on a value that is not an object the writers throw std::logic_error.
  CustomJSONPtr Get(const std::string& key) const;
  void Set(const std::string& key, const CustomJSONPtr& value);
  void Set(const std::string& key, Value value) { Set(key, Wrap(std::move(value))); }
  void Add(const std::string& key, const CustomJSONPtr& value) { Set(key, value); }
  void Add(const std::string& key, Value value) { Set(key, std::move(value)); }
  void Remove(const std::string& key);
  void ChangeKeyName(const std::string& beforeName, const std::string& newName);
  // json = the member (or none); true when it exists and holds a value.
  bool TryGet(const std::string& key, CustomJSONPtr& json) const;

  // The member converted, or def when it is missing or null.
  std::string GetString(const std::string& key, std::string def = {}) const;
  float GetFloat(const std::string& key, float def = 0) const;
  double GetDouble(const std::string& key, double def = 0) const;
  int32_t GetInt(const std::string& key, int32_t def = 0) const;
  int64_t GetLong(const std::string& key, int64_t def = 0) const;
  bool GetBool(const std::string& key, bool def = false) const;

  // Objects and arrays: a deep copy through the text form (every integer becomes 64-bit);
  // anything else: a new wrapper sharing the value.
  CustomJSONPtr Clone() const;
  // Objects and arrays: their JSON with \u escapes; anything else: s().
  std::string ToString() const;
  bool Equals(const CustomJSONObject* other) const;
  std::size_t GetHashCode() const;

  friend bool operator==(const CustomJSONObject& a, const CustomJSONObject& b) { return a.o_ == b.o_; }

 private:
  // A wrapper that holds a value is stored as it is; none stays none; a wrapper holding none
  // is stored as a fresh wrapper holding none.
  static CustomJSONPtr Wrap(const CustomJSONPtr& item);
  static CustomJSONPtr Wrap(Value value) { return std::make_shared<CustomJSONObject>(std::move(value)); }
  List& RequireList() const;
  Dict& RequireDict() const;
  CustomJSONPtr Member(const std::string& key) const;

  std::shared_ptr<Value> o_;
};

}  // namespace qb::PelKit
