/*
 * Keeps a bubble's state in plain fields and logs the changes made to it. Covers live in a map by
 * property; one that is taken off or replaced moves to `detached` instead of being destroyed. A
 * tag change goes to the scene node and then to the owner's callback, which is how a lookup by
 * cell can follow the bubble.
 */
#include "board/fakes/FakeBubble.h"

#include <fmt/format.h>

#include "board/fakes/FakeGameLayer.h"
#include "board/rules/BubbleScore.h"

namespace qb::testing {

void FakeBubble::Die(const Argument& argument) {
  FakeTileNode::Die(argument);
  // With reportAtOnce set, the callbacks have already run by now, so they see the score before
  // this ball is paid. Any other layer, or none, is paid nothing.
  if (auto* layer = dynamic_cast<FakeGameLayer*>(argument.layer)) layer->score += BubbleScore::ForDeath(type, argument.deleteType);
}

ICover* FakeBubble::AddCover(Property p, int32_t branch) {
  calls.push_back(fmt::format("AddCover {} {}", p, branch));
  auto& cover = covers[p];
  // A second cover of the same property replaces the first, whose pointer may still be held by a
  // caller.
  if (cover) detached.push_back(std::move(cover));
  cover = std::make_unique<FakeCover>(p, branch);
  cover->reportAtOnce = reportAtOnce;
  if (FakePieceNode* n = node.Get()) cover->AttachNode(n);
  return cover.get();
}

void FakeBubble::Dye(BallType color) {
  calls.push_back(fmt::format("Dye {}", ToInt(color)));
  ballColor = color;
}

ICover* FakeBubble::GetAnyCover(std::span<const Property> ps) {
  for (Property p : ps) {
    if (ICover* cover = GetCover(p)) return cover;
  }
  return nullptr;
}

ICover* FakeBubble::GetCover(Property p) {
  auto it = covers.find(p);
  return it == covers.end() ? nullptr : it->second.get();
}

ICover* FakeBubble::RemoveCover(Property p, const CoverHandler& handler) {
  calls.push_back(fmt::format("RemoveCover {}", p));
  auto it = covers.find(p);
  // A missing cover is still logged as a call, but the handler is not run.
  if (it == covers.end()) return nullptr;
  detached.push_back(std::move(it->second));
  covers.erase(it);
  FakeCover* cover = detached.back().get();
  if (handler) handler(*cover);
  return cover;
}

void FakeBubble::RemoveCoverFromParent(Property p, const CoverHandler& handler) {
  if (ICover* cover = RemoveCover(p, handler)) static_cast<FakeCover*>(cover)->calls.emplace_back("RemoveFromParent");
}

void FakeBubble::RemoveFromParent() {
  calls.emplace_back("RemoveFromParent");
  removed = true;
  if (FakePieceNode* n = node.Get()) n->RemoveFromParent();
}

void FakeBubble::SetCover(const Argument& argument) { SetCover(argument.property, argument.branch); }

void FakeBubble::SetCover(Property p, int32_t branch) {
  calls.push_back(fmt::format("SetCover {} {}", p, branch));
  if (FakeCover* cover = Cover(p)) {
    cover->SetBranch(branch);
    if (branch == 0) {
      detached.push_back(std::move(covers[p]));
      covers.erase(p);
    }
  }
}

void FakeBubble::SetTag(int32_t t) {
  int32_t old = tag;
  tag = t;
  if (FakePieceNode* n = node.Get()) n->SetTag(t);
  // Called last, so the callback reads the new tag from the bubble and gets the old one as an
  // argument.
  if (onTagChanged) onTagChanged(*this, old);
}

void FakeBubble::SetTypeId(BallType t) {
  calls.push_back(fmt::format("SetTypeId {}", ToInt(t)));
  type = t;
}

}  // namespace qb::testing
