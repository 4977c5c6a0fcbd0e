/*
 * Reads typed members out of parsed JSON and reports a wrong one by throwing a DocumentError that
 * names its place. The readers share one pattern: an absent member gives the fallback, while a
 * present one of the wrong type fails. Callers build the place with Join and At as they descend,
 * and catch the error at the level they want to abandon.
 */
#include "engine/io/DocumentReader.h"

#include <cmath>
#include <cstdint>

#include "engine/io/JsonMath.h"

namespace engine {

using nlohmann::json;

// Does not return, which the readers rely on: the code after a failed check uses the value without
// testing it again.
void DocumentReader::Fail(const std::string& where, const std::string& what) {
  throw DocumentError(where.empty() ? what : where + ": " + what);
}

// An empty place stands for the root, so the member name then appears without a leading dot.
std::string DocumentReader::Join(const std::string& where, std::string_view member) {
  return where.empty() ? std::string(member) : where + "." + std::string(member);
}

std::string DocumentReader::At(const std::string& where, size_t index) {
  return where + "[" + std::to_string(index) + "]";
}

// Returns a reference into parent, or to a static empty array that lives for the whole run, so the
// result must not outlive parent. An explicit null counts as present and fails.
const json& DocumentReader::Array(const json& parent, const char* key, const std::string& where) {
  static const json empty = json::array();
  auto it = parent.find(key);
  if (it == parent.end()) return empty;
  if (!it->is_array()) Fail(Join(where, key), "expected an array");
  return *it;
}

const json& DocumentReader::Object(const json& parent, const char* key, const std::string& where) {
  static const json empty = json::object();
  auto it = parent.find(key);
  if (it == parent.end()) return empty;
  if (!it->is_object()) Fail(Join(where, key), "expected an object");
  return *it;
}

// Worth calling before the member readers: find on a value that is no object reports nothing
// found, so they would quietly give their fallbacks.
void DocumentReader::RequireObject(const json& value, const std::string& where) {
  if (!value.is_object()) Fail(where, "expected an object");
}

double DocumentReader::Real(const json& parent, const char* key, double fallback, const std::string& where) {
  auto it = parent.find(key);
  if (it == parent.end()) return fallback;
  if (!it->is_number() || !std::isfinite(it->get<double>())) Fail(Join(where, key), "expected a finite number");
  return it->get<double>();
}

// A float fallback survives the trip through double unchanged.
float DocumentReader::Number(const json& parent, const char* key, float fallback, const std::string& where) {
  return static_cast<float>(Real(parent, key, fallback, where));
}

std::string DocumentReader::Text(const json& parent, const char* key, std::string fallback, const std::string& where) {
  auto it = parent.find(key);
  if (it == parent.end()) return fallback;
  if (!it->is_string()) Fail(Join(where, key), "expected a string");
  return it->get<std::string>();
}

bool DocumentReader::Flag(const json& parent, const char* key, bool fallback, const std::string& where) {
  auto it = parent.find(key);
  if (it == parent.end()) return fallback;
  if (!it->is_boolean()) Fail(Join(where, key), "expected true or false");
  return it->get<bool>();
}

int DocumentReader::Integer(const json& parent, const char* key, int fallback, const std::string& where) {
  auto it = parent.find(key);
  if (it == parent.end()) return fallback;
  // The JSON library parses 3.0 as a floating-point number, so it is refused here although its
  // value is whole.
  if (!it->is_number_integer() || it->get<int64_t>() < INT32_MIN || it->get<int64_t>() > INT32_MAX)
    Fail(Join(where, key), "expected a whole number");
  return it->get<int>();
}

Vec3 DocumentReader::Vector3(const json& parent, const char* key, Vec3 fallback, const std::string& where) {
  auto it = parent.find(key);
  if (it == parent.end()) return fallback;
  if (!it->is_array() || it->size() != 3) Fail(Join(where, key), "expected [x, y, z]");
  Vec3 v;
  float* parts[] = {&v.x, &v.y, &v.z};
  for (size_t i = 0; i < 3; ++i) {
    const json& n = (*it)[i];
    // Names the failing component, for example "offset[1]" for a bad y in a member "offset" at the
    // root.
    if (!n.is_number() || !std::isfinite(n.get<double>())) Fail(At(Join(where, key), i), "expected a finite number");
    *parts[i] = n.get<float>();
  }
  return v;
}

Color DocumentReader::ColorOf(const json& parent, const char* key, Color fallback, const std::string& where) {
  auto it = parent.find(key);
  if (it == parent.end()) return fallback;
  // The colour conversion throws the JSON library's own exceptions; they are turned into a
  // DocumentError so that callers need to catch only one type.
  try {
    return it->get<Color>();
  } catch (const json::exception&) {
    Fail(Join(where, key), "expected a colour \"#rrggbb(aa)\" or [r, g, b(, a)]");
  }
}

// A missing name and an empty one meet in the same check, because the fallback is the empty
// string.
std::string DocumentReader::Name(const json& parent, const std::string& where) {
  std::string name = Text(parent, "name", "", where);
  if (name.empty()) Fail(Join(where, "name"), "a non-empty name is required");
  return name;
}

// The caller passes the same last for each time in a sequence. Equal times are allowed: after 0.5,
// another 0.5 passes and 0.4 fails. A failure leaves last as it was.
void DocumentReader::CheckTime(double time, double& last, const std::string& where) {
  if (time < 0) Fail(where, "times may not be negative");
  if (time < last) Fail(where, "times must not decrease");
  last = time;
}

}  // namespace engine
