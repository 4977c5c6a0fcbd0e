#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "scene/actions/VoFiniteTimeAction.h"

namespace qb {

// The base of every scene node of the board, the launcher and the effects: a component that
// gives its object 2D positions, an integer z-order kept in the local z (z-order / -10000, so
// a larger z-order is nearer), a tag, sorting layer and order in layer that cascade to child
// nodes, visibility, opacity, rotation and scale, and runs actions on its object. The object
// owns the node; destroying the object destroys the node.
class CCNode : public engine::Component {
 public:
  CCNode();
  ~CCNode() override;

  // A new empty object named "CCNode" with a node.
  static CCNode* Create();

  // Positions are 2D: the setters keep the local (or world) z, and with it the z-order.
  engine::Vec2 localPosition() const;
  void SetLocalPosition(engine::Vec2 position);
  engine::Vec2 worldPosition() const;
  void SetWorldPosition(engine::Vec2 position);
  virtual void SetPosition(engine::Vec2 pos);
  virtual void SetPosition(float x, float y);
  engine::Vec2 GetPosition() const;
  // Degrees about z.
  void SetRotation(float angle);
  float GetRotation() const;
  // Uniform scale, remembered for GetScale.
  void SetScale(float scale);
  // Local scale (x, y, 0); GetScale keeps the last uniform scale.
  void SetScale(engine::Vec2 scale);
  float GetScale() const { return _scale; }
  // A world point in the node's local space, through its full inverse transform.
  engine::Vec2 ConvertToNodeSpace(engine::Vec2 world) const;
  // The node's world x and y plus local: the node's rotation and scale are not applied.
  engine::Vec2 ConvertToWorldSpace(engine::Vec2 local) const;

  // Reparents node under this one (keeping its local values unless worldPositionStays) and
  // cascades to it: the sorting layer ("Default" means this node's own) and this node's order.
  void AddChild(CCNode* node, std::string_view sortingLayer = "Default", bool worldPositionStays = false);
  // The same with a z-order; an orderInLayer of 0 means this node's own order.
  void AddChild(CCNode* node, int32_t zOrder, int32_t orderInLayer = 0, std::string_view sortingLayer = "Default",
                bool worldPositionStays = false);
  // The node on the parent object; nullptr at a root or when the parent has no node.
  CCNode* GetParent() const;
  // The component T of the index-th child; an index out of range is logged and gives nullptr.
  template <class T>
  T* GetChildByIndex(int index) const {
    engine::Transform* child = transform()->GetChild(index);
    return child ? child->gameObject()->GetComponent<T>() : nullptr;
  }
  // The direct child of that name (a "/" path reaches deeper), then its component T.
  template <class T>
  T* GetChildByName(std::string_view name) const {
    engine::Transform* child = transform()->Find(name);
    return child ? child->gameObject()->GetComponent<T>() : nullptr;
  }
  // The first direct child, in child order, whose node T has that tag.
  template <class T>
  T* GetChildByTag(int32_t tag) const {
    static_assert(std::is_base_of_v<CCNode, T>, "tags belong to nodes");
    return static_cast<T*>(FindChildByTag(
        tag, [](const engine::GameObject& o) -> CCNode* { return o.GetComponent<T>(); },
        [](const CCNode& node) { return node.IsObjectsFirst<T>(); }));
  }
  virtual void SetTag(int32_t tag);
  int32_t GetTag() const { return _tag; }
  // Destroys every child object, last child first, at the end of the frame.
  void RemoveAllChildren();
  // Stops the node's actions at once, then destroys its object (with its children) at the end
  // of the frame.
  virtual void RemoveFromParent();
  // Both set the object's own active flag; IsVisible reads it back (not the parents').
  void SetActive(bool isActive);
  void SetVisible(bool isVisible);
  bool IsVisible() const;
  // 0..255 over the object's canvas group or image alone when it has one, else its own and
  // every descendant's sprite or material colour.
  virtual void SetOpacity(int32_t opacity);

  // Sets the layer (or order) on the object's renderer and hands it down to every child node
  // whose cascade is on; a child without a node, or with the cascade off, stops the cascade
  // for its whole subtree.
  virtual void SetSortingLayerName(const std::string& sortingLayerName);
  const std::string& GetSortingLayerName() const { return _sortingLayer; }
  virtual void SetSortingOrder(int32_t order);
  int32_t GetSortingOrder() const { return _orderInLayer; }
  void SetCascadeSortingLayerEnabled(bool isEnable) { _cascadeSortingLayerEnabled = isEnable; }
  void SetCascadeOrderInLayerEnabled(bool isEnable) { _cascadeOrderInLayerEnabled = isEnable; }
  virtual void SetLocalZOrder(int32_t zOrder);
  // Read back from the local z, rounded to the nearest integer so that a z-order survives the
  // round trip through single precision.
  virtual int32_t GetLocalZOrder() const;

  // Actions on the node's object (nothing, or none and 0, once the run is quitting).
  std::shared_ptr<VoFiniteTimeAction> RunAction(std::shared_ptr<VoFiniteTimeAction> action);
  // One action alone, two or more as one sequence.
  void RunActions(const VoActionList& actions);
  void AddAction(std::shared_ptr<VoFiniteTimeAction> action);
  void StopAllAction();
  // None when no run has that tag or its template is not timed.
  std::shared_ptr<const VoFiniteTimeAction> GetActionByTag(int32_t tag) const;
  void StopActionByTag(int32_t tag);
  int32_t GetNumberOfRunningActions() const;

  // Plays a keyframed clip on the object through its CCAnimation (added when missing). A clip
  // played once calls onComplete at its end and then removes the player, so the next call
  // starts afresh; a looping clip never calls back. A second call while a clip plays replaces
  // the clip and the handler.
  void RunAimation(std::shared_ptr<engine::AnimationClip> clip, ActionCallback onComplete = nullptr);

  // Fields: "_scale", "_tag", "_everyZorderInterval", "_cascadeSortingLayerEnabled",
  // "_cascadeOrderInLayerEnabled", "_sortingLayer", "_orderInLayer".
  void Deserialize(const engine::Fields& fields) override;

 protected:
  // Runs once when the node comes into being (made in code or copied from a template) and
  // before its first use. Kinds extend it and call the base first.
  virtual void OnCreated();
  void Awake() final { OnCreated(); }

  float _scale = 1;
  float _everyZorderInterval = -10000;
  bool _cascadeSortingLayerEnabled = true;
  bool _cascadeOrderInLayerEnabled = true;
  std::string _sortingLayer = "Default";
  int32_t _orderInLayer = 0;

 private:
  using NodeOf = CCNode* (*)(const engine::GameObject&);
  // Whether a node is its object's node of the kind asked for, the one NodeOf would answer.
  using IsNodeOf = bool (*)(const CCNode&);
  void Adopt(CCNode* node, std::string_view sortingLayer, int32_t order, bool worldPositionStays);
  // The node of every direct child that has one, in child order; by index, since a child
  // kind's cascade may change what lies below it.
  template <class F>
  void ForEachChildNode(F visit) const {
    const engine::Transform* self = transform();
    for (int i = 0; i < self->childCount(); ++i)
      if (CCNode* child = self->children()[i]->gameObject()->GetComponent<CCNode>()) visit(*child);
  }
  CCNode* FindChildByTag(int32_t tag, NodeOf nodeOf, IsNodeOf isNodeOf) const;
  CCNode* ScanChildrenForTag(int32_t tag, NodeOf nodeOf) const;
  void StoreTag(int32_t tag);

  friend class NodeTagIndex;
  static constexpr size_t kNoTagSlot = static_cast<size_t>(-1);
  int32_t _tag = 0;
  // The node's place in NodeTagIndex's bucket of its tag.
  size_t _tagSlot = kNoTagSlot;
};

}  // namespace qb
