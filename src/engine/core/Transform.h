#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// Position, rotation and scale of a scene object and its place in the hierarchy. Every object
// has exactly one, as its first component. Local values are stored; world values are derived
// through the parents on demand.
class Transform final : public Component {
 public:
  // Local values relative to the parent (the world for a root).
  Vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 position) {
    if (position == localPosition_) return;
    localPosition_ = position;
    ++changeCount_;
  }
  Quat localRotation() const { return localRotation_; }
  void SetLocalRotation(const Quat& rotation) {
    if (rotation == localRotation_) return;
    localRotation_ = rotation;
    ++changeCount_;
  }
  // Euler degrees in the engine's order (z, then x, then y), each read back in [0, 360).
  Vec3 localEulerAngles() const { return localRotation_.EulerAngles(); }
  void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Quat::Euler(degrees)); }
  // The z of a scale may be 0 on 2D nodes; inverse transforms stay defined.
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 scale) {
    if (scale == localScale_) return;
    localScale_ = scale;
    ++changeCount_;
  }

  // World values.
  Vec3 position() const;
  void SetPosition(Vec3 position);
  Quat rotation() const;
  void SetRotation(const Quat& rotation);
  Vec3 eulerAngles() const { return rotation().EulerAngles(); }
  void SetEulerAngles(Vec3 degrees) { SetRotation(Quat::Euler(degrees)); }
  Vec3 lossyScale() const;

  Mat4 LocalToWorldMatrix() const;
  Mat4 WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }
  Vec3 TransformPoint(Vec3 local) const { return LocalToWorldMatrix().MultiplyPoint(local); }
  Vec3 InverseTransformPoint(Vec3 world) const { return WorldToLocalMatrix().MultiplyPoint(world); }
  Vec3 TransformDirection(Vec3 local) const { return rotation() * local; }

  // Hierarchy. With worldPositionStays the world position, rotation and scale are kept;
  // otherwise the local values are kept and now count relative to the new parent.
  Transform* parent() const { return parent_; }
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform* root();
  int childCount() const { return static_cast<int>(children_.size()); }
  // The index-th child; an index out of range is logged as an error and gives nullptr.
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& children() const { return children_; }
  int GetSiblingIndex() const;
  // Clamped into the range of siblings.
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // A direct child by name, or a "/"-separated path of names, one level per name.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform* ancestor) const;

  // Counts the changes of any transform's local values or parent, so that caches of world poses
  // (the physics colliders, each transform's own world matrix) know when they must look again.
  static uint64_t changeCount() { return changeCount_; }

 private:
  friend class GameObject;
  friend class DestructionQueue;
  void RemoveChild(Transform* child);
  // Takes the object out of its parent's children, or out of its scene's roots.
  void Detach();

  static inline uint64_t changeCount_ = 0;
  Vec3 localPosition_;
  Quat localRotation_;
  Vec3 localScale_{1, 1, 1};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  // The world matrix as of changeCount_ worldAt_.
  mutable Mat4 world_;
  mutable uint64_t worldAt_ = ~uint64_t{0};
};

}  // namespace engine
