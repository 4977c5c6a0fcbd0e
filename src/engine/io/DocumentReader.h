#pragma once
#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

// Strict reading of content documents (skeletons, clips): every member has a kind, a missing
// optional member gives its fallback, and a member of the wrong kind throws a DocumentError whose
// message names it by path ("animations.die.events[2].time: expected a finite number").
class DocumentReader {
 public:
  struct DocumentError : std::runtime_error {
    using std::runtime_error::runtime_error;
  };

  [[noreturn]] static void Fail(const std::string& where, const std::string& what);
  // "where.member", or "member" at the top.
  static std::string Join(const std::string& where, std::string_view member);
  // "where[index]".
  static std::string At(const std::string& where, size_t index);

  // Absent members give an empty array or object.
  static const nlohmann::json& Array(const nlohmann::json& parent, const char* key, const std::string& where);
  static const nlohmann::json& Object(const nlohmann::json& parent, const char* key, const std::string& where);
  static void RequireObject(const nlohmann::json& value, const std::string& where);
  static double Real(const nlohmann::json& parent, const char* key, double fallback, const std::string& where);
  static float Number(const nlohmann::json& parent, const char* key, float fallback, const std::string& where);
  static std::string Text(const nlohmann::json& parent, const char* key, std::string fallback, const std::string& where);
  static bool Flag(const nlohmann::json& parent, const char* key, bool fallback, const std::string& where);
  // A whole number (kinds stored by their numbers).
  static int Integer(const nlohmann::json& parent, const char* key, int fallback, const std::string& where);
  // [x, y, z].
  static Vec3 Vector3(const nlohmann::json& parent, const char* key, Vec3 fallback, const std::string& where);
  // "#rrggbb(aa)" or [r, g, b(, a)].
  static Color ColorOf(const nlohmann::json& parent, const char* key, Color fallback, const std::string& where);
  // A required, non-empty "name".
  static std::string Name(const nlohmann::json& parent, const std::string& where);
  // Keyed times: not negative, never going back; last is the previous key's time.
  static void CheckTime(double time, double& last, const std::string& where);
};

}  // namespace engine
