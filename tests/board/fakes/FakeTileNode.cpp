/*
 * Logs the calls a piece view gets and links the piece to an optional scene node. The links run
 * both ways, but the node does not own the piece.
 */
#include "board/fakes/FakeTileNode.h"

#include <algorithm>

#include <fmt/format.h>

namespace qb::testing {

FakeTileNode::~FakeTileNode() {
  // The node may outlive the piece in the scene, so its back pointer is cleared.
  if (FakePieceNode* n = node.Get()) n->piece = nullptr;
}

void FakeTileNode::AttachNode(CCNode* parent) {
  FakePieceNode* n = engine::GameObject::Create("piece")->AddComponent<FakePieceNode>();
  n->piece = this;
  if (parent) parent->AddChild(n);
  node = n;
}

void FakeTileNode::Die(const Argument& argument) {
  // Set before recording, as the callback may run inside Record and ask IsDied.
  died = true;
  Record(fmt::format("Die {}", static_cast<int32_t>(argument.deleteType)), argument);
}

void FakeTileNode::SetPosition(engine::Vec2 p) {
  position = p;
  if (FakePieceNode* n = node.Get()) n->SetPosition(p);
}

void FakeTileNode::StopAllAction() {
  calls.emplace_back("StopAllAction");
  if (FakePieceNode* n = node.Get()) n->StopAllAction();
}

bool FakeTileNode::Called(std::string_view call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }

void FakeTileNode::Record(std::string call, const Argument& argument) {
  calls.push_back(std::move(call));
  // Stored before reporting, so a callback already finds this call in the log.
  lastArgument = argument;
  if (reportAtOnce && argument.callback) {
    argument.CallBack(1);
    argument.CallBack(0);
  }
}

}  // namespace qb::testing
