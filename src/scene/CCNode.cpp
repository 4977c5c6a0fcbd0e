/*
 * Implements the scene node: placement, tags, sorting, actions and clips on one object. Placement
 * is written straight to the transform, and the z-order lives there as a scaled local z. Each node
 * is registered in NodeTagIndex under its tag from construction to destruction, which lets tag
 * lookups start from the index instead of the children. Sorting values are stored in the node,
 * applied to its renderer and passed down recursively to children that accept them. Actions are
 * handed to CustomActionExtension, and clips run through a CCAnimation added on demand.
 */
#include "scene/CCNode.h"

#include <cmath>

#include "engine/core/Prefab.h"
#include "engine/render/Renderer.h"
#include "scene/CCAnimation.h"
#include "scene/CustomActionExtension.h"
#include "scene/CustomActionManager.h"
#include "scene/NodeTagIndex.h"
#include "scene/TransformExtension.h"

namespace qb {

namespace {
constexpr std::string_view kDefaultLayer = "Default";
}  // namespace

// The node enters the index under tag 0, and the destructor takes it out under whatever tag it has
// by then.
CCNode::CCNode() { NodeTagIndex::Add(this, _tag); }

CCNode::~CCNode() { NodeTagIndex::Remove(this, _tag); }

CCNode* CCNode::Create() {
  engine::GameObject* object = engine::GameObject::Create("CCNode");
  return object->AddComponent<CCNode>();
}

void CCNode::OnCreated() {
  // A template's renderer settings win over the node's defaults.
  if (const auto* renderer = GetComponent<engine::Renderer>()) {
    _orderInLayer = renderer->sortingOrder();
    _sortingLayer = renderer->sortingLayerName();
  }
}

engine::Vec2 CCNode::localPosition() const { return transform()->localPosition().xy(); }

void CCNode::SetLocalPosition(engine::Vec2 position) {
  engine::Vec3 p = transform()->localPosition();
  transform()->SetLocalPosition({position.x, position.y, p.z});
}

engine::Vec2 CCNode::worldPosition() const { return transform()->position().xy(); }

void CCNode::SetWorldPosition(engine::Vec2 position) {
  engine::Vec3 p = transform()->position();
  transform()->SetPosition({position.x, position.y, p.z});
}

void CCNode::SetPosition(engine::Vec2 pos) { SetLocalPosition(pos); }

void CCNode::SetPosition(float x, float y) { SetLocalPosition({x, y}); }

engine::Vec2 CCNode::GetPosition() const { return localPosition(); }

void CCNode::SetRotation(float angle) { transform()->SetLocalEulerAngles({0, 0, angle}); }

float CCNode::GetRotation() const { return transform()->localEulerAngles().z; }

void CCNode::SetScale(float scale) {
  _scale = scale;
  transform()->SetLocalScale({scale, scale, scale});
}

void CCNode::SetScale(engine::Vec2 scale) { transform()->SetLocalScale({scale.x, scale.y, 0}); }

engine::Vec2 CCNode::ConvertToNodeSpace(engine::Vec2 world) const {
  return transform()->InverseTransformPoint({world.x, world.y, 0}).xy();
}

// For an unparented node at (10, 20) with scale 2, local (1, 1) gives (11, 21), while
// ConvertToNodeSpace turns (11, 21) into (0.5, 0.5). The two undo each other only when the node is
// neither rotated nor scaled.
engine::Vec2 CCNode::ConvertToWorldSpace(engine::Vec2 local) const { return local + worldPosition(); }

void CCNode::AddChild(CCNode* node, std::string_view sortingLayer, bool worldPositionStays) {
  Adopt(node, sortingLayer, _orderInLayer, worldPositionStays);
}

void CCNode::AddChild(CCNode* node, int32_t zOrder, int32_t orderInLayer, std::string_view sortingLayer,
                      bool worldPositionStays) {
  // An explicit 0 cannot be handed down: it means this node's own order.
  Adopt(node, sortingLayer, orderInLayer == 0 ? _orderInLayer : orderInLayer, worldPositionStays);
  // Set after the reparenting, which may rewrite the local z when worldPositionStays is true; the
  // z-order asked for then wins.
  node->SetLocalZOrder(zOrder);
}

// The child's own flags decide what it accepts. Under a parent on layer "UI", a child added with
// "Default" goes to "UI", and one with the layer cascade off keeps the layer it had.
void CCNode::Adopt(CCNode* node, std::string_view sortingLayer, int32_t order, bool worldPositionStays) {
  node->transform()->SetParent(transform(), worldPositionStays);
  if (node->_cascadeSortingLayerEnabled)
    node->SetSortingLayerName(sortingLayer == kDefaultLayer ? _sortingLayer : std::string(sortingLayer));
  if (node->_cascadeOrderInLayerEnabled) node->SetSortingOrder(order);
}

CCNode* CCNode::GetParent() const {
  engine::Transform* parent = transform()->parent();
  return parent ? parent->gameObject()->GetComponent<CCNode>() : nullptr;
}

void CCNode::SetTag(int32_t tag) { StoreTag(tag); }

// Both SetTag and Deserialize change the tag through here, so the index and _tag stay in step.
// Deserialize thereby bypasses overrides of SetTag.
void CCNode::StoreTag(int32_t tag) {
  NodeTagIndex::Move(this, _tag, tag);
  _tag = tag;
}

// Picks the shorter search. With 3 children and 200 nodes sharing the tag, the 3 children are
// walked; with one node holding the tag, only that node is tested. An empty bucket answers at
// once.
CCNode* CCNode::FindChildByTag(int32_t tag, NodeOf nodeOf, IsNodeOf isNodeOf) const {
  const NodeTagIndex::Bucket* bucket = NodeTagIndex::Nodes(tag);
  if (!bucket || bucket->empty()) return nullptr;
  const engine::Transform* self = transform();
  // A tag many nodes share (the default 0) is cheaper to find by walking the children.
  if (bucket->size() > static_cast<size_t>(self->childCount())) return ScanChildrenForTag(tag, nodeOf);
  CCNode* found = nullptr;
  for (CCNode* node : bucket->nodes()) {
    const engine::Transform* t = node->transform();
    // The index spans all parents, so nodes elsewhere are skipped. isNodeOf also rejects a node
    // that nodeOf would not return for its object, which keeps this path and the scan in
    // agreement.
    if (!t || t->parent() != self || !isNodeOf(*node)) continue;
    // Two children with one tag: the first in child order wins.
    if (found) return ScanChildrenForTag(tag, nodeOf);
    found = node;
  }
  return found;
}

CCNode* CCNode::ScanChildrenForTag(int32_t tag, NodeOf nodeOf) const {
  for (const engine::Transform* child : transform()->children())
    if (CCNode* node = nodeOf(*child->gameObject()); node && node->_tag == tag) return node;
  return nullptr;
}

void CCNode::RemoveAllChildren() { TransformExtension::DestoryAllChildren(transform(), 0); }

void CCNode::RemoveFromParent() {
  StopAllAction();
  engine::Destroy(gameObject());
}

void CCNode::SetActive(bool isActive) { gameObject()->SetActive(isActive); }

void CCNode::SetVisible(bool isVisible) { SetActive(isVisible); }

bool CCNode::IsVisible() const { return gameObject()->activeSelf(); }

void CCNode::SetOpacity(int32_t opacity) {
  // 255 becomes 1 and 128 about 0.502; values outside 0..255 are not clamped here.
  CustomActionExtension::setOpacity(gameObject(), static_cast<float>(opacity) / 255.0f);
}

void CCNode::SetSortingLayerName(const std::string& sortingLayerName) {
  // Stored even without a renderer, because AddChild later hands this value to new children.
  _sortingLayer = sortingLayerName;
  if (auto* renderer = GetComponent<engine::Renderer>()) renderer->SetSortingLayerName(sortingLayerName);
  ForEachChildNode([&](CCNode& child) {
    // This call is virtual, so a child kind such as CCParticle applies the layer in its own way.
    if (child._cascadeSortingLayerEnabled) child.SetSortingLayerName(sortingLayerName);
  });
}

void CCNode::SetSortingOrder(int32_t order) {
  _orderInLayer = order;
  if (auto* renderer = GetComponent<engine::Renderer>()) renderer->SetSortingOrder(order);
  ForEachChildNode([&](CCNode& child) {
    if (child._cascadeOrderInLayerEnabled) child.SetSortingOrder(order);
  });
}

void CCNode::SetLocalZOrder(int32_t zOrder) {
  engine::Vec3 p = transform()->localPosition();
  // With the default interval, z-order 25 is stored as -0.0025. The interval is the divisor and
  // must not be 0.
  transform()->SetLocalPosition({p.x, p.y, static_cast<float>(zOrder) / _everyZorderInterval});
}

int32_t CCNode::GetLocalZOrder() const {
  float product = transform()->localPosition().z * _everyZorderInterval;
  // The product for z-order 25 may come out just below 25, and a plain cast would cut it to 24.
  // The interval must still be the one used when the z was set.
  return static_cast<int32_t>(std::lround(product));
}

std::shared_ptr<VoFiniteTimeAction> CCNode::RunAction(std::shared_ptr<VoFiniteTimeAction> action) {
  CustomActionExtension::RunAction(gameObject(), action);
  return action;
}

void CCNode::RunActions(const VoActionList& actions) { CustomActionExtension::RunActions(gameObject(), actions); }

void CCNode::AddAction(std::shared_ptr<VoFiniteTimeAction> action) {
  CustomActionExtension::AddAction(gameObject(), std::move(action), false);
}

void CCNode::StopAllAction() { CustomActionExtension::StopAllActions(gameObject()); }

std::shared_ptr<const VoFiniteTimeAction> CCNode::GetActionByTag(int32_t tag) const {
  return std::dynamic_pointer_cast<const VoFiniteTimeAction>(CustomActionExtension::GetAction(gameObject(), tag));
}

void CCNode::StopActionByTag(int32_t tag) { CustomActionExtension::StopAction(gameObject(), tag); }

int32_t CCNode::GetNumberOfRunningActions() const {
  CustomActionManager* manager = CustomActionManager::GetInstance();
  return manager ? manager->NumberOfRunningActionsInTarget(gameObject()) : 0;
}

void CCNode::RunAimation(std::shared_ptr<engine::AnimationClip> clip, ActionCallback onComplete) {
  // Without a clip nothing starts and onComplete is not called.
  if (!clip) return;
  auto* animation = GetComponent<CCAnimation>();
  if (!animation) animation = gameObject()->AddComponent<CCAnimation>();
  // Copied out first, because AddClip below takes over the clip.
  std::string name = clip->name();
  animation->SetDefaultClip(clip);
  animation->AddClip(std::move(clip), std::move(name));
  engine::Handle<CCAnimation> player(animation);
  animation->Play([player, onComplete = std::move(onComplete)] {
    CCAnimation* live = player.Get();
    // Looping is checked when the event arrives, not when play starts; a looping clip leaves here
    // and keeps its player.
    if (!live || live->IsLoop()) return;
    if (onComplete) onComplete();
    live->RemoveSelf();
  });
}

// Fills the fields only: the transform's scale, the renderer and the children are not touched.
void CCNode::Deserialize(const engine::Fields& fields) {
  fields.Read("_scale", _scale);
  int32_t tag = _tag;
  // The tag is applied only when the read succeeds, and through StoreTag so that the index
  // follows.
  if (fields.Read("_tag", tag)) StoreTag(tag);
  fields.Read("_everyZorderInterval", _everyZorderInterval);
  fields.Read("_cascadeSortingLayerEnabled", _cascadeSortingLayerEnabled);
  fields.Read("_cascadeOrderInLayerEnabled", _cascadeOrderInLayerEnabled);
  fields.Read("_sortingLayer", _sortingLayer);
  fields.Read("_orderInLayer", _orderInLayer);
}

}  // namespace qb
