#pragma once
#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

namespace qb {

// A colour with an intensity, as the effect templates list them: {"intensity": 1.5, "color":
// [r, g, b, a]}. The colour used is every channel times the intensity.
struct HDRColor {
  float intensity = 1;
  engine::Color color;

  engine::Color Value() const { return {color.r * intensity, color.g * intensity, color.b * intensity, color.a * intensity}; }
};

// A missing intensity is 1; a colour needs its four channels.
inline void from_json(const nlohmann::json& j, HDRColor& out) {
  out.intensity = j.value("intensity", 1.0f);
  const nlohmann::json& c = j.at("color");
  out.color = engine::Color(c.at(0).get<float>(), c.at(1).get<float>(), c.at(2).get<float>(), c.at(3).get<float>());
}

}  // namespace qb
