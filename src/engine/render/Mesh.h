#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

struct Color32 {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  Color ToColor() const { return Color::FromBytes(r, g, b, a); }
  constexpr bool operator==(const Color32&) const = default;
};

// Triangles over shared vertices (positions, texture coordinates, 8-bit colours), split into
// submeshes that each draw with one material of the renderer. Built by code, often every frame.
class Mesh {
 public:
  void Clear();
  const std::vector<Vec3>& vertices() const { return vertices_; }
  void SetVertices(std::vector<Vec3> vertices) { vertices_ = std::move(vertices); }
  const std::vector<Vec2>& uv() const { return uv_; }
  void SetUV(std::vector<Vec2> uv) { uv_ = std::move(uv); }
  const std::vector<Color32>& colors32() const { return colors_; }
  void SetColors32(std::vector<Color32> colors) { colors_ = std::move(colors); }
  // Copies into the mesh's own storage, which keeps its capacity: a mesh rebuilt every few
  // frames allocates nothing once it has grown.
  void AssignVertices(std::span<const Vec3> vertices) { vertices_.assign(vertices.begin(), vertices.end()); }
  void AssignUV(std::span<const Vec2> uv) { uv_.assign(uv.begin(), uv.end()); }
  void AssignColors32(std::span<const Color32> colors) { colors_.assign(colors.begin(), colors.end()); }
  void AssignTriangles(std::span<const int> triangles, int submesh = 0);

  int subMeshCount() const { return static_cast<int>(submeshes_.size()); }
  void SetSubMeshCount(int count);
  // Three indices per triangle; a submesh past the count grows the count.
  void SetTriangles(std::vector<int> triangles, int submesh = 0);
  const std::vector<int>& GetTriangles(int submesh = 0) const;

  // The local box around the vertices.
  Bounds bounds() const;

 private:
  std::vector<Vec3> vertices_;
  std::vector<Vec2> uv_;
  std::vector<Color32> colors_;
  std::vector<std::vector<int>> submeshes_{1};
};

}  // namespace engine
