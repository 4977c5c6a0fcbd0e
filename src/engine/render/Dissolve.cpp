#include "engine/render/Dissolve.h"

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/render/Material.h"

namespace engine {

namespace {
// A fixed value in [0, 1) per cell, so the pattern is the same every frame and every run.
float CellNoise(int column, int row) {
  uint32_t h = static_cast<uint32_t>(column) * 73856093u ^ static_cast<uint32_t>(row) * 19349663u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return static_cast<float>(h & 0xFFFFu) / 65536.0f;
}
}  // namespace

bool Dissolve::Applies(const Material* material) { return material && material->name() == kMaterialName; }

float Dissolve::Level(const Material& material) {
  return material.HasProperty(kProperty) ? Clamp01(material.GetFloat(kProperty)) : 1.0f;
}

float Dissolve::CellAlpha(float level, int column, int row) {
  // Scaled so that the last cell is whole at 1 and the first is gone at 0.
  return Clamp01((level * (1 + kEdge) - CellNoise(column, row)) / kEdge);
}

}  // namespace engine
