/*
 * Gives one JSON value its conversions, its array and object access, copying and comparison. A
 * wrapper only points to a shared variant, so two wrappers may hold one container, and a change
 * made through either shows in both. Conversions test the variant's alternatives in turn and throw
 * when none fits. Writers reach the container through RequireList or RequireDict, which throw on
 * the wrong kind, while lookups answer none. Containers become text through CustomJSON, and Clone
 * parses that text back.
 */
#include "foundation/pelkit/CustomJSONObject.h"

#include "engine/core/Math.h"
#include "foundation/pelkit/CustomJSON.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace qb::PelKit {

namespace {
std::string_view Trim(std::string_view text) {
  auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  return text;
}

[[noreturn]] void NotConvertible(const char* type) {
  throw std::invalid_argument(fmt::format("CustomJSONObject: the value does not convert to {}", type));
}

double ParseDouble(std::string_view text) {
  text = Trim(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) NotConvertible("a number");
  return value;
}

int64_t ParseInteger(std::string_view text) {
  text = Trim(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int64_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Tested before the general failure so that a number with too many digits is reported as out of
  // range, not as unconvertible. A text such as "1.5" stops at the point and fails the next test.
  if (error == std::errc::result_out_of_range) throw std::out_of_range("CustomJSONObject: integer out of range");
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) NotConvertible("an integer");
  return value;
}

template <class T>
T ToInteger(const CustomJSONObject::Value* value) {
  if (!value) NotConvertible("an integer");
  // Compares in the source's own type before narrowing, since a cast first would already have lost
  // the excess. For int16_t, the integer 40000 exceeds 32767 and throws.
  auto inRange = [](auto v) -> T {
    if (v < static_cast<decltype(v)>(std::numeric_limits<T>::min()) ||
        v > static_cast<decltype(v)>(std::numeric_limits<T>::max()))
      throw std::out_of_range("CustomJSONObject: integer out of range");
    return static_cast<T>(v);
  };
  if (auto* flag = std::get_if<bool>(value)) return *flag ? 1 : 0;
  if (auto* number = std::get_if<int64_t>(value)) return inRange(*number);
  if (auto* number = std::get_if<double>(value)) {
    // NaN compares false with both limits and would slip through inRange, so it has to be stopped
    // here.
    if (!std::isfinite(*number)) NotConvertible("an integer");
    // Rounding comes before the range test: 2.5 gives 2 and 3.5 gives 4, and for int16_t 32767.4
    // still fits while 32767.5 becomes 32768 and throws.
    return inRange(std::nearbyint(*number));  // the default rounding mode: half to even
  }
  if (auto* text = std::get_if<std::string>(value)) return inRange(ParseInteger(*text));
  NotConvertible("an integer");
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  // The four-iterator form makes texts of different length unequal. The casts are needed because
  // std::tolower is undefined for negative char values.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y)); });
}
}  // namespace

int CustomJSONObject::count() const {
  if (auto* d = dict()) return static_cast<int>(d->size());
  if (auto* l = list()) return static_cast<int>(l->size());
  return -1;
}

std::string CustomJSONObject::s() const {
  if (!o_) NotConvertible("a text");
  if (auto* text = std::get_if<std::string>(o_.get())) return *text;
  // The capitalised words still read back through b(), which ignores letter case.
  if (auto* flag = std::get_if<bool>(o_.get())) return *flag ? "True" : "False";
  if (auto* number = std::get_if<int64_t>(o_.get())) return fmt::format("{}", *number);
  if (auto* number = std::get_if<double>(o_.get())) return fmt::format("{}", *number);
  return CustomJSON::Serialize(*o_, true);
}

bool CustomJSONObject::b() const {
  if (!o_) NotConvertible("a boolean");
  if (auto* flag = std::get_if<bool>(o_.get())) return *flag;
  if (auto* number = std::get_if<int64_t>(o_.get())) return *number != 0;
  if (auto* number = std::get_if<double>(o_.get())) return *number != 0;
  // Only the two words count, with surrounding white space allowed; a text such as "1" throws,
  // although the number 1 is true.
  if (auto* text = std::get_if<std::string>(o_.get())) {
    std::string_view word = Trim(*text);
    if (EqualsIgnoreCase(word, "true")) return true;
    if (EqualsIgnoreCase(word, "false")) return false;
  }
  NotConvertible("a boolean");
}

int64_t CustomJSONObject::l() const { return ToInteger<int64_t>(o_.get()); }
int32_t CustomJSONObject::i() const { return ToInteger<int32_t>(o_.get()); }
int16_t CustomJSONObject::si() const { return ToInteger<int16_t>(o_.get()); }

double CustomJSONObject::d() const {
  if (!o_) NotConvertible("a number");
  if (auto* flag = std::get_if<bool>(o_.get())) return *flag ? 1 : 0;
  // Integers beyond 2^53 may lose their low digits here: 9007199254740993 becomes
  // 9007199254740992.
  if (auto* number = std::get_if<int64_t>(o_.get())) return static_cast<double>(*number);
  if (auto* number = std::get_if<double>(o_.get())) return *number;
  if (auto* text = std::get_if<std::string>(o_.get())) return ParseDouble(*text);
  NotConvertible("a number");
}

float CustomJSONObject::f() const { return static_cast<float>(d()); }

// Returns a mutable list from a const method because const covers only the pointer, not the shared
// value behind it.
CustomJSONObject::List& CustomJSONObject::RequireList() const {
  if (auto* l = list()) return *l;
  throw std::logic_error("CustomJSONObject: not an array");
}

CustomJSONObject::Dict& CustomJSONObject::RequireDict() const {
  if (auto* d = dict()) return *d;
  throw std::logic_error("CustomJSONObject: not an object");
}

CustomJSONPtr CustomJSONObject::Wrap(const CustomJSONPtr& item) {
  if (!item) return nullptr;
  return item->isNull() ? std::make_shared<CustomJSONObject>() : item;
}

CustomJSONPtr CustomJSONObject::Get(int index) const {
  const List* l = list();
  if (!l || index < 0 || index >= static_cast<int>(l->size())) return nullptr;
  return (*l)[static_cast<std::size_t>(index)];
}

void CustomJSONObject::Set(int index, const CustomJSONPtr& item) {
  List& l = RequireList();
  if (index < 0) return;
  // New slots are null pointers. Setting index 4 in a list of two makes it five long, with none at
  // 2 and 3.
  if (static_cast<std::size_t>(index) >= l.size()) l.resize(static_cast<std::size_t>(index) + 1);
  l[static_cast<std::size_t>(index)] = Wrap(item);
}

// An index equal to the size makes Set grow the list by exactly one, so appending follows the same
// wrapping rule.
void CustomJSONObject::Add(const CustomJSONPtr& item) { Set(static_cast<int>(RequireList().size()), item); }

void CustomJSONObject::RemoveAt(int index) {
  List& l = RequireList();
  if (index >= 0 && index < static_cast<int>(l.size())) l.erase(l.begin() + index);
}

CustomJSONPtr CustomJSONObject::Get(const std::string& key) const { return Member(key); }

// The lookup behind Get, TryGet and ChangeKeyName. A value that is not an object answers like an
// object without the key.
CustomJSONPtr CustomJSONObject::Member(const std::string& key) const {
  const Dict* d = dict();
  if (!d) return nullptr;
  auto it = d->find(key);
  return it == d->end() ? nullptr : it->second;
}

void CustomJSONObject::Set(const std::string& key, const CustomJSONPtr& value) {
  RequireDict().insert_or_assign(key, Wrap(value));
}

void CustomJSONObject::Remove(const std::string& key) { RequireDict().erase(key); }

void CustomJSONObject::ChangeKeyName(const std::string& beforeName, const std::string& newName) {
  // This pointer keeps the member alive across the erase below. A missing or null member leaves
  // the object as it was, and a member already called newName is replaced.
  CustomJSONPtr member = Member(beforeName);
  if (!member || member->isNull()) return;
  Dict& d = RequireDict();
  d.erase(beforeName);
  d.insert_or_assign(newName, member);
}

bool CustomJSONObject::TryGet(const std::string& key, CustomJSONPtr& json) const {
  // The output is overwritten even when the answer is false, so a caller can't keep an earlier
  // value in it.
  json = Member(key);
  return json && !json->isNull();
}

std::string CustomJSONObject::GetString(const std::string& key, std::string def) const {
  CustomJSONPtr member;
  // The default stands in only for a missing or null member. One that is present but does not
  // convert throws from the conversion, as in the other typed getters below.
  return TryGet(key, member) ? member->s() : def;
}

float CustomJSONObject::GetFloat(const std::string& key, float def) const {
  CustomJSONPtr member;
  return TryGet(key, member) ? member->f() : def;
}

double CustomJSONObject::GetDouble(const std::string& key, double def) const {
  CustomJSONPtr member;
  return TryGet(key, member) ? member->d() : def;
}

int32_t CustomJSONObject::GetInt(const std::string& key, int32_t def) const {
  CustomJSONPtr member;
  return TryGet(key, member) ? member->i() : def;
}

int64_t CustomJSONObject::GetLong(const std::string& key, int64_t def) const {
  CustomJSONPtr member;
  return TryGet(key, member) ? member->l() : def;
}

bool CustomJSONObject::GetBool(const std::string& key, bool def) const {
  CustomJSONPtr member;
  return TryGet(key, member) ? member->b() : def;
}

CustomJSONPtr CustomJSONObject::Clone() const {
  if (isDict() || isList()) return CustomJSON::Parser::Parse(CustomJSON::Serialize(*o_, true), true);
  auto copy = std::make_shared<CustomJSONObject>();
  // Sharing is enough for a scalar, as no method of this class changes one in place; the copy is
  // therefore also == to the original.
  copy->o_ = o_;
  return copy;
}

std::string CustomJSONObject::ToString() const { return isDict() || isList() ? CustomJSON::Serialize(*o_, true) : s(); }

bool CustomJSONObject::Equals(const CustomJSONObject* other) const {
  // None equals none, and a null other counts as none; none never equals a held value.
  if (!other || !other->o_ || !o_) return !o_ && (!other || !other->o_);
  // Objects and arrays compare by identity, like the reference types they are.
  if (isDict() || isList() || o_->index() != other->o_->index()) return o_ == other->o_;
  return std::visit(
      [&](const auto& mine) {
        using T = std::decay_t<decltype(mine)>;
        // std::visit needs a body for every alternative, but containers have already returned
        // above.
        if constexpr (std::is_same_v<T, Dict> || std::is_same_v<T, List>) {
          return false;
        } else {
          return mine == std::get<T>(*other->o_);
        }
      },
      *o_);
}

std::size_t CustomJSONObject::GetHashCode() const {
  if (!o_) NotConvertible("a hash");
  // Follows Equals: containers hash by address because they compare by identity, scalars by
  // content so that equal values share a hash.
  if (isDict() || isList()) return std::hash<const void*>()(o_.get());
  return std::visit(
      [](const auto& v) -> std::size_t {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, Dict> || std::is_same_v<T, List>) {
          return 0;
        } else {
          return std::hash<T>()(v);
        }
      },
      *o_);
}

}  // namespace qb::PelKit
