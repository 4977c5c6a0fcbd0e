#pragma once
#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

// Readers of the math types from template and recipe documents, found by argument-dependent
// lookup: vectors as [x, y(, z)], colours as [r, g, b(, a)] in 0..1 or as "#rrggbb(aa)".
namespace engine {

void from_json(const nlohmann::json& j, Vec2& v);
void from_json(const nlohmann::json& j, Vec3& v);
void from_json(const nlohmann::json& j, Color& c);

}  // namespace engine
