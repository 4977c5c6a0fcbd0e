#pragma once
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Transform.h"

namespace qb {

// Searches and clean-up over the scene-object tree, for the core library and the game. It lives
// with the scene nodes because they are its lowest caller; the core library builds on this
// layer. Names compare exactly (case-sensitive); a null node finds nothing.
class TransformExtension {
 public:
  TransformExtension() = delete;

  using ChildFilter = std::function<bool(engine::Transform*)>;

  // The direct parent when it has that name; with recursion the nearest ancestor of that name.
  static engine::Transform* GetParentByName(engine::Transform* node, std::string_view name, bool recursion);
  // The first child of that name in index order; with recursion each child's whole subtree is
  // searched before the next sibling (depth first, a parent before its descendants).
  static engine::Transform* GetChildByName(engine::Transform* node, std::string_view name, bool recursion);
  // Every match, in the same depth-first order.
  static std::vector<engine::Transform*> GetChildrenByName(engine::Transform* node, std::string_view name,
                                                           bool recursion);

  // Destroys the scene object of every child the filter accepts (every child without a
  // filter), walking from the last child to the first, after delayDestoryTime seconds of game
  // time (0: at the end of this frame).
  static void DestoryAllChildren(engine::Transform* node, float delayDestoryTime = 0,
                                 const ChildFilter& predicate = nullptr);
  // The same walk, destroying at once.
  static void DestoryAllChildrenDestroyImmediate(engine::Transform* node, const ChildFilter& predicate = nullptr);

 private:
  // Visits the children (and with recursion their subtrees) depth first until visit answers true.
  static bool VisitChildren(engine::Transform* node, bool recursion,
                            const std::function<bool(engine::Transform*)>& visit);
  static void DestroyChildren(engine::Transform* node, const ChildFilter& predicate,
                              const std::function<void(engine::GameObject*)>& destroy);
};

}  // namespace qb
