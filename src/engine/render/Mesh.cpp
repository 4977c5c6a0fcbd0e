/*
 * Stores vertex data and one index list per submesh, and keeps at least one submesh in place
 * whatever is cleared or resized.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

namespace engine {

void Mesh::Clear() {
  vertices_.clear();
  uv_.clear();
  colors_.clear();
  submeshes_.assign(1, {});
}

void Mesh::SetSubMeshCount(int count) { submeshes_.resize(static_cast<size_t>(std::max(1, count))); }

void Mesh::SetTriangles(std::vector<int> triangles, int submesh) {
  if (submesh < 0) return;
  // Setting submesh 3 on a mesh with one makes four, with 1 and 2 left empty.
  if (static_cast<size_t>(submesh) >= submeshes_.size()) submeshes_.resize(static_cast<size_t>(submesh) + 1);
  submeshes_[static_cast<size_t>(submesh)] = std::move(triangles);
}

void Mesh::AssignTriangles(std::span<const int> triangles, int submesh) {
  if (submesh < 0) return;
  if (static_cast<size_t>(submesh) >= submeshes_.size()) submeshes_.resize(static_cast<size_t>(submesh) + 1);
  submeshes_[static_cast<size_t>(submesh)].assign(triangles.begin(), triangles.end());
}

const std::vector<int>& Mesh::GetTriangles(int submesh) const {
  // Static, so the reference returned for a bad index stays valid.
  static const std::vector<int> none;
  if (submesh < 0 || static_cast<size_t>(submesh) >= submeshes_.size()) return none;
  return submeshes_[static_cast<size_t>(submesh)];
}

Bounds Mesh::bounds() const {
  if (vertices_.empty()) return {};
  // Starts at a real vertex; starting at the origin would stretch the box to include it.
  Bounds b{vertices_.front(), {}};
  for (Vec3 v : vertices_) b.Encapsulate(v);
  return b;
}

}  // namespace engine
