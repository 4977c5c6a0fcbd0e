/*
 * Builds a ball from its type number and keeps its art, covers, collider and score in step through
 * its life. Create picks a maker from the table and runs Init, which leaves the ball unhittable
 * until SetTag gives it a board tag. Covers are nodes that are also listed in covers_; AddCover,
 * RemoveCover and SetCover keep that list and the ball's look together, so changes to covers
 * should go through them. Die lets the cloak go first, then marks the ball and its remaining
 * covers, shakes the layer and scores.
 */
#include "play/piece/Bubble.h"

#include <algorithm>

#include "play/bubbles/AddStepBubble.h"
#include "play/bubbles/AlveolusBubble.h"
#include "play/bubbles/ArcheryBubble.h"
#include "play/bubbles/BigGoldCoinBubble.h"
#include "play/bubbles/BlackHoleBubble.h"
#include "play/bubbles/BombBubble.h"
#include "play/bubbles/CannonBubble.h"
#include "play/bubbles/CaskBubble.h"
#include "play/bubbles/ChompyBubble.h"
#include "play/bubbles/CloudBubble.h"
#include "play/bubbles/CrystalBubble.h"
#include "play/bubbles/DyeCannonBubble.h"
#include "play/bubbles/FairyBombBubble.h"
#include "play/bubbles/GearBubble.h"
#include "play/bubbles/GoldCoinBubble.h"
#include "play/bubbles/HexagonalBombBubble.h"
#include "play/bubbles/HorizontalBombBubble.h"
#include "play/bubbles/InkpotBubble.h"
#include "play/bubbles/LavaBubble.h"
#include "play/bubbles/LightningBubble.h"
#include "play/bubbles/MirrorBubble.h"
#include "play/bubbles/MultiColorBoxBubble.h"
#include "play/bubbles/NormalBubble.h"
#include "play/bubbles/PitcherBubble.h"
#include "play/bubbles/PropBlackHoleBubble.h"
#include "play/bubbles/PropBombBubble.h"
#include "play/bubbles/PropFlameBubble.h"
#include "play/bubbles/PropFreeBombBubble.h"
#include "play/bubbles/PropFreeFlameBubble.h"
#include "play/bubbles/PropLightningBubble.h"
#include "play/bubbles/PropRainbowBubble.h"
#include "play/bubbles/RainbowBubble.h"
#include "play/bubbles/RockBubble.h"
#include "play/bubbles/SingleColorBoxBubble.h"
#include "play/bubbles/SmilebombBubble.h"
#include "play/bubbles/TornadoBubble.h"
#include "play/bubbles/TransparentBubble.h"
#include "play/bubbles/VortexBubble.h"
#include "play/bubbles/WoodenCaskBubble.h"
#include "board/aim/BoardGeometry.h"
#include "board/rules/BubbleScore.h"
#include "board/rules/GamePlayConfig.h"
#include "board/seams/GameSortingLayers.h"
#include "board/seams/IGameLayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/CircleCollider2D.h"
#include "foundation/Tools.h"
#include "engine/core/Random.h"
#include "play/GameLayer.h"
#include "play/effects/ScoreLabel.h"
#include "scene/AssetManager.h"
#include "scene/CCParticle.h"
#include "scene/CCSprite.h"
#include "scene/actions/VoDelayTime.h"
#include "scene/actions/composite/VoSequence.h"
#include "scene/actions/instant/PelCallFunc.h"

namespace qb {

namespace {
using Maker = Bubble* (*)(engine::GameObject&);
template <class Kind>
Bubble* Make(engine::GameObject& object) {
  return object.AddComponent<Kind>();
}

struct KindRange {
  int32_t first, last;
  Maker make;
};

// Each kind by its range of ball types; every other type has no kind.
constexpr KindRange kKinds[] = {
      {1, 7, &Make<NormalBubble>},
      {9, 9, &Make<RockBubble>},
      {12, 12, &Make<BlackHoleBubble>},
      {13, 13, &Make<CloudBubble>},
      {14, 14, &Make<LavaBubble>},
      {16, 16, &Make<MultiColorBoxBubble>},
      {22, 22, &Make<RainbowBubble>},
      {26, 30, &Make<SmilebombBubble>},
      {32, 38, &Make<InkpotBubble>},
      {39, 41, &Make<AddStepBubble>},
      {43, 43, &Make<AlveolusBubble>},
      {48, 54, &Make<MirrorBubble>},
      {55, 55, &Make<CrystalBubble>},
      {56, 60, &Make<GoldCoinBubble>},
      {61, 61, &Make<VortexBubble>},
      {62, 62, &Make<LightningBubble>},
      {71, 71, &Make<FairyBombBubble>},
      {72, 74, &Make<CaskBubble>},
      {78, 78, &Make<HorizontalBombBubble>},
      {79, 79, &Make<HexagonalBombBubble>},
      {80, 83, &Make<GearBubble>},
      {84, 89, &Make<CannonBubble>},
      {96, 107, &Make<ArcheryBubble>},
      {108, 108, &Make<TransparentBubble>},
      {109, 109, &Make<TornadoBubble>},
      {112, 118, &Make<SingleColorBoxBubble>},
      {119, 124, &Make<BombBubble>},
      {128, 145, &Make<ChompyBubble>},
      {146, 159, &Make<PitcherBubble>},
      {160, 196, &Make<DyeCannonBubble>},
      {200, 200, &Make<PropBombBubble>},
      {201, 201, &Make<PropFlameBubble>},
      {202, 202, &Make<PropLightningBubble>},
      {205, 205, &Make<PropFreeFlameBubble>},
      {206, 206, &Make<PropFreeBombBubble>},
      {207, 207, &Make<PropBlackHoleBubble>},
      {208, 208, &Make<PropRainbowBubble>},
      {224, 224, &Make<BigGoldCoinBubble>},
      {231, 234, &Make<WoodenCaskBubble>},
};

// Both ends of a range count and no two ranges overlap, so the table's order does not matter: 58
// falls in 56 to 60 and gives a GoldCoinBubble, while 8 gives none.
Maker MakerOf(BallType type) {
  int32_t value = ToInt(type);
  for (const KindRange& kind : kKinds)
    if (value >= kind.first && value <= kind.last) return kind.make;
  return nullptr;
}

// A closed cloak hides its ball; the open one and every other branch keep it hittable.
constexpr int32_t kCloakClosed = 2;
constexpr int32_t kCloakOpen = 1;
}  // namespace

// Shared by all balls: a type missing from the map has not been tried yet, and false means its
// skeleton could not be made.
std::map<BallType, bool>& Bubble::MARROW_ENABLE() {
  static std::map<BallType, bool> enabled;
  return enabled;
}

bool Bubble::HasKind(BallType type) { return MakerOf(type) != nullptr; }

Bubble* Bubble::Create(BallType type, const IntCoord& location) {
  Maker make = MakerOf(type);
  if (!make) return nullptr;
  Bubble* bubble = make(*engine::GameObject::Create("Bubble"));
  // Type and cell go in before Init, which reads the type for the skeleton lookup and the
  // collider's radius.
  bubble->typeId_ = type;
  bubble->coord_ = location;
  bubble->Init();
  return bubble;
}

Bubble* Bubble::Create(const PropertyVector& types, const IntCoord& location) {
  Bubble* bubble = Create(static_cast<BallType>(types[0]), location);
  if (!bubble) return nullptr;
  // The index is the property and the value its branch: a 2 at index 5 attaches property 5 at
  // branch 2. The index order matters, because AddCover treats a cover by what is already
  // attached.
  for (std::size_t p = 1; p < types.size(); ++p)
    if (types[p] != 0) bubble->AddCover(static_cast<Property>(p), types[p]);
  return bubble;
}

Bubble* Bubble::Clone() const { return Create(typeId_, coord_); }

bool Bubble::Init() {
  TileNode::Init();
  Config& config = GetConfig();
  auto known = MARROW_ENABLE().find(typeId_);
  // The first ball of a type finds out whether the skeleton can be made; after a failure later
  // balls go straight to the sprite, and after a success each makes its own.
  if (known == MARROW_ENABLE().end()) {
    MARROW_ENABLE()[typeId_] = CreateMarrow(config.marrow) != nullptr;
  } else if (known->second) {
    CreateMarrow(config.marrow);
  }
  if (!config.marrow.node.Get()) CreateSprite(config.sprite);
  if (!CreateMarrow(config.backgroundMarrow)) CreateSprite(config.backgroundSprite);
  if (!CreateMarrow(config.foregroundMarrow)) CreateSprite(config.foregroundSprite);
  CCSprite* mask = CCSprite::Create("guide");
  mask->SetVisible(false);
  AddChild(mask, 200);
  maskNode_ = mask;
  auto* collider = gameObject()->AddComponent<engine::CircleCollider2D>();
  collider->SetRadius(typeId_ == BallType::eBigGoldCoinCenter ? BoardGeometry::BIG_COIN_RADIUS : BoardGeometry::BUBBLE_RADIUS);
  // Off until SetTag puts the ball on the board, so that a ball in the launcher or in flight does
  // not stop the aim rays.
  collider->SetEnabled(false);
  return true;
}

engine::CircleCollider2D* Bubble::Collider() const { return gameObject()->GetComponent<engine::CircleCollider2D>(); }

void Bubble::HideAll() {
  TileNode::HideAll();
  for (const auto& cover : covers_)
    if (Cover* live = cover.Get()) live->SetVisible(false);
}

void Bubble::OnShoot(const Argument& argument) {
  TileNode::OnShoot(argument);
  if (GameLayer* layer = LayerOf(argument)) layer->Shake(typeId_, TileNodeCall::eOnShoot);
}

void Bubble::Active(const Argument& argument) {
  TileNode::Active(argument);
  if (GameLayer* layer = LayerOf(argument)) layer->Shake(typeId_, TileNodeCall::eActive);
}

void Bubble::SetRaycastLayer(bool hittable) {
  gameObject()->SetLayer(engine::Layers::NameToLayer(hittable ? "Bubble" : "Ignore Raycast"));
}

void Bubble::SetTag(int32_t tag) {
  CCNode::SetTag(tag);
  // The tag is stored before this exit, so a transparent ball has its tag while the collider stays
  // as Init left it.
  if (typeId_ == BallType::eTransparent) return;
  engine::CircleCollider2D* collider = Collider();
  if (tag == -1) {
    SetRaycastLayer(false);
    if (collider) collider->SetEnabled(false);
    return;
  }
  if (collider) collider->SetEnabled(true);
  Cover* cloak = GetCover(Property::eCloak);
  // Under a closed cloak the collider is on but its layer is ignored, so opening the cloak needs
  // just the layer change in FollowCloak.
  SetRaycastLayer(!cloak || cloak->GetBranch() != kCloakClosed);
}

void Bubble::RemoveFromParent() {
  SetTag(-1);
  CCNode::RemoveFromParent();
}

void Bubble::SetDied(bool died) {
  SetDiedFlag(died);
  for (const auto& cover : covers_)
    if (Cover* live = cover.Get()) live->SetDied(died);
}

void Bubble::Die(const Argument& argument) {
  // The cloak leaves the list before SetDied marks the covers, and moves to the running layer so
  // that its own death does not depend on the ball's node.
  if (Cover* cloak = RemoveCover(Property::eCloak, nullptr)) {
    Argument cloakArgument = argument;
    if (!cloakArgument.layer) cloakArgument.layer = dynamic_cast<IGameLayer*>(GameLayer::Running());
    if (GameLayer* layer = GameLayer::Running()) layer->AddChild(cloak, GameSortingLayers::EffectLayer, true);
    // A crystal removed by matching drops its cloak at once, without the cloak's death.
    if (typeId_ == BallType::eCrystal && argument.deleteType == BallDeleteType::eByMatching) {
      cloak->RemoveFromParent();
    } else {
      cloak->Die(cloakArgument);
    }
  }
  SetDied(true);
  TileNode::Die(argument);
  // GetUniqueTypeId, unlike the typeId_ used in OnShoot and Active, lets a family share one death
  // shake.
  if (GameLayer* layer = LayerOf(argument)) layer->Shake(GetUniqueTypeId(), TileNodeCall::eDie);
  PlayVibrate(engine::HapticKind::Selection, kSoundInterval);
  if (paysScore_) ScoreEffect(BubbleScore::ForDeath(typeId_, argument.deleteType), false);
}

void Bubble::DieSimply(const Argument& argument, std::string_view sound, int32_t zRaise) {
  Vanish();
  if (!sound.empty()) PlaySound(std::string(sound));
  // The qualified call goes past a kind's own Die, so an override may call DieSimply without
  // calling itself again.
  Bubble::Die(argument);
  SetLocalZOrder(GetLocalZOrder() + zRaise);
}

void Bubble::PlayLoadingLight() {
  // The ball can go before the delay is over; the handle is then empty and no light plays.
  engine::Handle<Bubble> self(this);
  RunAction(std::make_shared<VoSequence>(std::make_shared<VoDelayTime>(kLoadingLightDelay), std::make_shared<PelCallFunc>([self] {
                                           if (Bubble* ball = self.Get())
                                             if (CCParticle* light = ball->PlayParticle("item_light", 0)) light->SetSortingOrder(-1);
                                         })));
}

void Bubble::ScoreEffect(int32_t score, bool isRand) {
  if (GameLayer* layer = GameLayer::Running()) layer->AddScore(score);
  ShowScoreLabel(score, isRand);
}

void Bubble::ShowScoreLabel(int32_t score, bool isRand) {
  ScoreLabel* label = AssetManager::GetInstance().InstantiatePart<ScoreLabel>("ScoreLabel");
  if (!label) return;
  label->SetString(score);
  label->Show({});
  engine::Vec2 at = worldPosition();
  if (isRand) at.y += engine::Random::Range(-kScoreLabelJitter, kScoreLabelJitter);
  label->SetWorldPosition(at);
  // The label becomes a sibling of the ball, not its child, so the number stays when the ball is
  // hidden or removed.
  if (CCNode* parent = GetParent()) parent->AddChild(label, GameSortingLayers::EffectLayer, true);
  label->SetSortingOrder(kScoreLabelOrder);
}

Cover* Bubble::FlipCoverAttached() const {
  for (const auto& cover : covers_)
    if (Cover* live = cover.Get(); live && live->GetProperty() == Property::eFlip) return live;
  return nullptr;
}

void Bubble::ShowMainArt(bool visible) {
  if (CCNode* art = MainArt()) art->SetVisible(visible);
}

void Bubble::Adopt(Cover& cover) { AddChild(&cover); }

// Sets the scale outright rather than multiplying, so repeated calls do not add up and 1 restores
// full size.
void Bubble::CascadeScale(float scale) {
  if (CCNode* art = MainArt()) art->SetScale(scale);
  for (const auto& cover : covers_)
    if (Cover* live = cover.Get()) live->SetScale(scale);
}

Cover* Bubble::AddCover(Property p, int32_t branch) {
  Cover* cover = Cover::Create(p, branch);
  return cover ? AddCover(cover, p, branch) : nullptr;
}

// The branches rely on the new cover not being in covers_ yet: a mask does not shrink itself, and
// a flip cover is not pushed into its own slot. The append therefore has to stay last.
Cover* Bubble::AddCover(Cover* cover, Property p, int32_t branch) {
  cover->SetBubble(this);
  if (p == Property::eLamber) {
    ShowMainArt(false);
    Adopt(*cover);
  } else if (p == Property::eMask) {
    CascadeScale(GamePlayConfig::coverScaleIfExistMask);
    Adopt(*cover);
  } else if (p == Property::eFlip) {
    CascadeScale(GamePlayConfig::coverScaleIfExistFlip);
    cover->PushToSlot(MainArt());
    for (const auto& attached : covers_)
      if (Cover* live = attached.Get()) cover->PushToSlot(live);
    Adopt(*cover);
  } else if (Cover* flip = FlipCoverAttached()) {
    // A flip cover already on the ball takes later covers into its slot; one it does not accept
    // hangs on the ball itself.
    if (!flip->PushToSlot(cover)) Adopt(*cover);
  } else {
    // CascadeScale reached just the covers attached at that time, so one added after the mask
    // takes the scale here.
    if (GetCover(Property::eMask)) cover->SetScale(GamePlayConfig::coverScaleIfExistMask);
    Adopt(*cover);
    if (p == Property::eCloak && branch == kCloakClosed) {
      // The function may run after the ball has gone, so it holds a handle. Ray casts are left to
      // SetTag, which looks for the cloak itself.
      engine::Handle<Bubble> self(this);
      Tools::PushFunctionToCocosThread(this, [self] {
        if (Bubble* ball = self.Get()) ball->SetOpacity(kOpacityUnderCloak);
      });
    }
  }
  covers_.emplace_back(cover);
  return cover;
}

Cover* Bubble::GetCover(Property p) {
  for (const auto& cover : covers_)
    if (Cover* live = cover.Get(); live && live->GetProperty() == p) return live;
  return nullptr;
}

Cover* Bubble::GetAnyCover(std::span<const Property> ps) {
  // The caller's order decides, not the order of attachment: the first property that has a cover
  // wins.
  for (Property p : ps)
    if (Cover* cover = GetCover(p)) return cover;
  return nullptr;
}

// Unlinks the cover from the ball but leaves its node in place, so the caller has to remove it or
// give it another parent. The handler runs once the cover is off the list.
Cover* Bubble::RemoveCover(Property p, const CoverHandler& handler) {
  Cover* cover = GetCover(p);
  if (!cover) return nullptr;
  cover->SetBubble(nullptr);
  std::erase_if(covers_, [cover](const engine::Handle<Cover>& c) { return c.Get() == cover; });
  if (handler) handler(*cover);
  if (p == Property::eLamber) ShowMainArt(true);
  return cover;
}

void Bubble::RemoveCoverFromParent(Property p, const CoverHandler& handler) {
  if (Cover* cover = RemoveCover(p, handler)) cover->RemoveFromParent();
}

void Bubble::FollowCloak(int32_t cloakBranch) {
  if (cloakBranch == kCloakClosed) {
    SetOpacity(kOpacityUnderCloak);
    SetRaycastLayer(false);
  } else if (cloakBranch == kCloakOpen) {
    SetOpacity(255);
    SetRaycastLayer(true);
  } else {
    SetOpacity(255);
    // The step is relative, so each call with such a branch lowers the ball by one more: 10, then
    // 9, then 8.
    SetLocalZOrder(GetLocalZOrder() - 1);
  }
}

void Bubble::SetCover(const Argument& argument) {
  Cover* cover = GetCover(argument.property);
  if (!cover) return;
  cover->SetBranch(argument);
  // A tag of -1 after the branch change marks a cover that has ended. It leaves the list before
  // the scale is reset, so CascadeScale does not touch it.
  if (cover->GetTag() == -1) {
    cover->SetBubble(nullptr);
    std::erase_if(covers_, [cover](const engine::Handle<Cover>& c) { return c.Get() == cover; });
  }
  // Branch 0 undoes what AddCover did to the ball for a mask or a lamber.
  if (argument.property == Property::eMask && argument.branch == 0) CascadeScale(1);
  if (argument.property == Property::eLamber && argument.branch == 0) ShowMainArt(true);
  if (argument.property == Property::eCloak) FollowCloak(argument.branch);
}

void Bubble::SetSprite(std::string_view name) {
  Config::Sprite& slot = GetConfig().sprite;
  // A ball drawn by a skeleton can have no sprite node yet, since Init makes the sprite just when
  // the skeleton is missing. The new node is stored so that the next call reuses it.
  if (!slot.node.Get()) {
    CCSprite* node = CCSprite::Create();
    AddChild(node, slot.zorder);
    slot.node = node;
  }
  slot.node.Get()->SetSprite(AssetManager::GetInstance().GetSprite(name));
}

}  // namespace qb
