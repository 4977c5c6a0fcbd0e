/*
 * Keeps a ball's kind, cell and covers as plain data and turns its death or fall into score on the
 * play layer's turn. Covers are held by handle, so one that has been destroyed is passed over in
 * lookups. A tag of -1 takes the ball out of cell lookups; removal and death both set it at once,
 * since the node may still be on the board for a while.
 */
#include "play/standin/HeadlessBubble.h"

#include <algorithm>

#include "board/model/PropertyUtil.h"
#include "board/rules/BubbleScore.h"
#include "engine/core/GameObject.h"
#include "play/standin/HeadlessCover.h"
#include "play/standin/HeadlessGameLayer.h"

namespace qb {

namespace {
// Maps a run of kinds onto colours by whole-number division, so it depends on the order of the
// enum's values. With divisor 6 and add 1, distances 0 to 5 from the base give 1 and 6 to 11 give
// 2.
BallType Offset(BallType type, BallType base, int32_t divisor = 1, int32_t add = 0) {
  return static_cast<BallType>((ToInt(type) - ToInt(base)) / divisor + add);
}
}  // namespace

HeadlessBubble* HeadlessBubble::Create(HeadlessGameLayer* layer, BallType type, const IntCoord& cell) {
  auto* bubble = engine::GameObject::Create("Bubble")->AddComponent<HeadlessBubble>();
  bubble->layer_ = layer;
  bubble->type_ = type;
  bubble->cell_ = cell;
  return bubble;
}

HeadlessCover* HeadlessBubble::FindCover(Property p) const {
  for (const auto& cover : covers_) {
    // If two live covers share a property, the one attached first is found.
    if (HeadlessCover* live = cover.Get(); live && live->GetProperty() == p) return live;
  }
  return nullptr;
}

ICover* HeadlessBubble::AddCover(Property p, int32_t branch) {
  // A property without a cover kind gets no node, and callers receive null.
  if (!HeadlessCover::HasKind(p)) return nullptr;
  HeadlessCover* cover = HeadlessCover::Create(p, branch);
  AddChild(cover);
  covers_.emplace_back(cover);
  return cover;
}

ICover* HeadlessBubble::GetAnyCover(std::span<const Property> ps) {
  // The order of the asked properties decides which cover is returned, not the order of
  // attachment.
  for (Property p : ps) {
    if (HeadlessCover* cover = FindCover(p)) return cover;
  }
  return nullptr;
}

ICover* HeadlessBubble::GetCover(Property p) { return FindCover(p); }

BallType HeadlessBubble::GetBallColor() const {
  using P = PropertyUtil;
  if (P::IsMirrorBall(type_)) return Offset(type_, BallType::eMirror);
  if (P::IsSingleColorBall(type_, false)) return Offset(type_, BallType::eSingleColorBox);
  if (P::IsPitcherBall(type_)) return Offset(type_, BallType::ePitcherClose, 2);
  // The plain eDyeCannon has no colour and falls through to eNull.
  if (P::IsDyeCannonBall(type_) && type_ != BallType::eDyeCannon) return Offset(type_, BallType::eDyeCannonBlueLeft, 6, 1);
  return BallType::eNull;
}

ICover* HeadlessBubble::RemoveCover(Property p, const CoverHandler& handler) {
  HeadlessCover* cover = FindCover(p);
  if (cover == nullptr) return nullptr;
  // Taken off the list before the handler runs, so a handler that looks the property up no longer
  // finds this cover. Its node stays attached; RemoveCoverFromParent is the variant that also
  // removes it.
  std::erase_if(covers_, [cover](const engine::Handle<HeadlessCover>& c) { return c.Get() == cover; });
  if (handler) handler(*cover);
  return cover;
}

void HeadlessBubble::RemoveCoverFromParent(Property p, const CoverHandler& handler) {
  // The downcast holds because covers_ contains nothing but HeadlessCover.
  if (ICover* cover = RemoveCover(p, handler)) static_cast<HeadlessCover*>(cover)->RemoveFromParent();
}

void HeadlessBubble::RemoveFromParent() {
  SetTag(-1);
  CCNode::RemoveFromParent();
}

void HeadlessBubble::SetCover(Property p, int32_t branch) {
  HeadlessCover* cover = FindCover(p);
  if (cover == nullptr) return;
  cover->SetBranch(branch);
  // SetBranch has already started the cover's death at this stage; this only takes it off the
  // list.
  if (branch <= 0) RemoveCover(p, nullptr);
}

void HeadlessBubble::Fall() {
  HeadlessGameLayer* layer = layer_.Get();
  if (layer && layer->Board().gameState != GameStateEnum::eFail) layer->Turn().AddScore(BubbleScore::DropBall);
}

void HeadlessBubble::OnDie(const Argument& argument) {
  SetTag(-1);
  // The pay depends on the kind held now, so a SetTypeId before the death changes it. Without a
  // layer nothing is paid.
  if (HeadlessGameLayer* layer = layer_.Get()) layer->Turn().AddScore(BubbleScore::ForDeath(type_, argument.deleteType));
}

}  // namespace qb
