/*
 * Converts single JSON values into C++ fields and handles those that do not fit. The templates in
 * the header walk records and containers and end in these Read overloads, which write their output
 * only after the checks pass. A failed check goes to Mismatch, which throws in Strict mode, or
 * logs and returns false in Lenient mode, so the field keeps its value.
 */
#include "services/fields/FieldReader.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/Log.h"
#include "engine/io/JsonMath.h"

namespace qb {

using nlohmann::json;

namespace {
// A value as the log shows it, cut short so that a large map never floods the log.
std::string Shown(const json& value) {
  constexpr size_t kMaxShown = 60;
  std::string text = value.dump();
  return text.size() > kMaxShown ? text.substr(0, kMaxShown) + "..." : text;
}

template <class Int>
bool IntegerOf(const json& value, Int& out) {
  // Unsigned values come first because is_number_integer is true for them too. Read as int64_t,
  // 18446744073709551615 would turn into -1 and pass the range check.
  if (value.is_number_unsigned()) {
    auto raw = value.get<uint64_t>();
    if (!std::in_range<Int>(raw)) return false;
    out = static_cast<Int>(raw);
    return true;
  }
  if (!value.is_number_integer()) return false;
  auto raw = value.get<int64_t>();
  if (!std::in_range<Int>(raw)) return false;
  out = static_cast<Int>(raw);
  return true;
}
}  // namespace

std::string FieldReader::Path::ToString() const {
  if (!parent_) return "";
  std::string text = parent_->ToString();
  // The stored number is the index plus one, so element 1 is held as 2 and printed as [1]. The
  // parents are reached by pointer and must still be alive here.
  if (element_ > 0) return text + "[" + std::to_string(element_ - 1) + "]";
  return engine::DocumentReader::Join(text, name_);
}

bool FieldReader::Mismatch(const Path& where, std::string_view expected, const json& found) const {
  std::string at = where.ToString();
  if (mode_ == Mode::Strict)
    engine::DocumentReader::Fail(at, "expected " + std::string(expected) + ", found " + Shown(found));
  engine::Log::Warning("{}: {} holds {} where {} belongs; it keeps its default", source_, at, Shown(found), expected);
  return false;
}

bool FieldReader::Read(const json& value, bool& out, const Path& where) {
  if (!value.is_boolean()) return Mismatch(where, "true or false", value);
  out = value.get<bool>();
  return true;
}

bool FieldReader::Read(const json& value, int32_t& out, const Path& where) {
  return IntegerOf(value, out) || Mismatch(where, "a 32-bit whole number", value);
}

bool FieldReader::Read(const json& value, int64_t& out, const Path& where) {
  return IntegerOf(value, out) || Mismatch(where, "a 64-bit whole number", value);
}

bool FieldReader::Read(const json& value, uint64_t& out, const Path& where) {
  return IntegerOf(value, out) || Mismatch(where, "a whole number of 0 or more", value);
}

bool FieldReader::Read(const json& value, double& out, const Path& where) {
  // Whole numbers are accepted too. The finite check matters for values from binary input such as
  // CBOR, which can carry NaN or infinity.
  if (!value.is_number() || !std::isfinite(value.get<double>())) return Mismatch(where, "a finite number", value);
  out = value.get<double>();
  return true;
}

bool FieldReader::Read(const json& value, float& out, const Path& where) {
  double wide = 0;
  // A failure here has already been reported, so it is not reported twice.
  if (!Read(value, wide, where)) return false;
  // 1e39 fits a double but not a float, and converting it would be undefined; 0.1 passes and is
  // merely rounded.
  if (std::fabs(wide) > std::numeric_limits<float>::max()) return Mismatch(where, "a number a float can hold", value);
  out = static_cast<float>(wide);
  return true;
}

bool FieldReader::Read(const json& value, std::string& out, const Path& where) {
  if (!value.is_string()) return Mismatch(where, "a string", value);
  out = value.get<std::string>();
  return true;
}

bool FieldReader::Read(const json& value, engine::Color& out, const Path& where) {
  try {
    out = value.get<engine::Color>();
    return true;
  } catch (const json::exception&) {
    return Mismatch(where, "a colour \"#rrggbb(aa)\" or [r, g, b(, a)]", value);
  }
}

bool FieldReader::ParseKey(std::string_view text, int32_t& key) {
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, key);
  // The whole text must be used up: "12a" stops at the a and is refused, though key then already
  // holds 12, so callers must ignore it on false. "07" and "7" give the same key.
  return error == std::errc() && stop == end && !text.empty();
}

}  // namespace qb
