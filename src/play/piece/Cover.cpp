/*
 * Makes covers from a table of makers keyed by property and gives the kinds their shared stage,
 * flight and death steps. Create stores property and stage before Init, which reads the property
 * to choose between skeleton and sprite. A rule's argument then enters through EndsAt or
 * FollowStage, which store the new stage and either go on to Die or change the sprite. Whether a
 * kind's skeleton can be made is remembered in one map shared by all covers.
 */
#include "play/piece/Cover.h"

#include <algorithm>
#include <unordered_map>

#include <fmt/format.h>

#include "play/covers/BatCover.h"
#include "play/covers/BlockCover.h"
#include "play/covers/CloakCover.h"
#include "play/covers/CobwebCover.h"
#include "play/covers/ColorCover.h"
#include "play/covers/CountdownCover.h"
#include "play/covers/DandelionCover.h"
#include "play/covers/FairyCover.h"
#include "play/covers/FireCover.h"
#include "play/covers/FlipCover.h"
#include "play/covers/FlyCover.h"
#include "play/covers/GoldFlyCover.h"
#include "play/covers/IceCover.h"
#include "play/covers/IronChainsCover.h"
#include "play/covers/IronLockCover.h"
#include "play/covers/LamberCover.h"
#include "play/covers/LaserCover.h"
#include "play/covers/LockCover.h"
#include "play/covers/PrismCover.h"
#include "play/covers/PrismGroupCover.h"
#include "play/covers/SlimeCover.h"
#include "play/covers/UFOCover.h"
#include "play/covers/WaterCover.h"
#include "play/covers/WoolCover.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "play/GameLayer.h"
#include "play/piece/Bubble.h"
#include "scene/CCMarrow.h"
#include "scene/CCSprite.h"

namespace qb {

namespace {
using Maker = Cover* (*)(engine::GameObject&);
// Every instance has the same signature, so makers of different kinds fit one function pointer
// type.
template <class Kind>
Cover* Make(engine::GameObject& object) {
  return object.AddComponent<Kind>();
}

const std::unordered_map<Property, Maker>& Kinds() {
  static const std::unordered_map<Property, Maker> kinds = {
      {Property::eColor, &Make<ColorCover>},
      {Property::eSlime, &Make<SlimeCover>},
      {Property::eBlock, &Make<BlockCover>},
      {Property::eWater, &Make<WaterCover>},
      {Property::eFire, &Make<FireCover>},
      {Property::eFly, &Make<FlyCover>},
      {Property::eLock, &Make<LockCover>},
      {Property::eCountdown, &Make<CountdownCover>},
      {Property::eIce, &Make<IceCover>},
      {Property::eLaser, &Make<LaserCover>},
      {Property::eFlip, &Make<FlipCover>},
      {Property::eGoldFly, &Make<GoldFlyCover>},
      {Property::eFairy, &Make<FairyCover>},
      {Property::eIronChains, &Make<IronChainsCover>},
      {Property::eCobweb, &Make<CobwebCover>},
      {Property::eWool, &Make<WoolCover>},
      {Property::eCloak, &Make<CloakCover>},
      {Property::ePrism, &Make<PrismCover>},
      {Property::eIronLock, &Make<IronLockCover>},
      {Property::eLamber, &Make<LamberCover>},
      {Property::eBat, &Make<BatCover>},
      {Property::eUFO, &Make<UFOCover>},
      {Property::eDandelion, &Make<DandelionCover>},
      {Property::ePrismGroup, &Make<PrismGroupCover>},
  };
  return kinds;
}
}  // namespace

std::map<Property, bool>& Cover::MARROW_ENABLE() {
  static std::map<Property, bool> enabled;
  return enabled;
}

bool Cover::HasKind(Property property) { return Kinds().contains(property); }

// The lookup comes before the game object is made, so an unknown property leaves nothing behind to
// clean up.
Cover* Cover::Create(Property property, int32_t branch) {
  auto kind = Kinds().find(property);
  if (kind == Kinds().end()) return nullptr;
  Cover* cover = kind->second(*engine::GameObject::Create("Cover"));
  cover->property = property;
  cover->branch = branch;
  cover->Init();
  cover->CCNode::SetTag(0);
  return cover;
}

// TileNode::Init sets the bare configured z-order first and this then replaces it: a kind on
// kLayer1 (200) ends at 300.
bool Cover::Init() {
  if (!TileNode::Init()) return false;
  SetLocalZOrder(GetConfig().zorder + ZORDER);
  // The first cover of a kind decides for the later ones: after a failed try they go straight to
  // the sprite without asking for the skeleton again.
  auto known = MARROW_ENABLE().find(property);
  if (known == MARROW_ENABLE().end()) {
    MARROW_ENABLE()[property] = CreateMarrow(GetConfig().marrow) != nullptr;
  } else if (known->second) {
    CreateMarrow(GetConfig().marrow);
  }
  if (!GetConfig().marrow.node.Get()) CreateSprite(GetConfig().sprite);
  return true;
}

void Cover::Show(const Argument& argument) {
  if (GameLayer* layer = LayerOf(argument)) layer->Shake(property, TileNodeCall::eShow);
}

void Cover::Die(const Argument& argument) {
  TileNode::Die(argument);
  if (GameLayer* layer = LayerOf(argument)) layer->Shake(property, TileNodeCall::eDie);
}

// A stage of 0 ends the cover in both modes, while -1 ends it only with orBelow and is otherwise
// just stored. Die is virtual, so the kind's own death runs.
bool Cover::EndsAt(const Argument& argument, bool orBelow) {
  SetBranch(argument.branch);
  if (branch != 0 && (!orBelow || branch > 0)) return false;
  Die(argument);
  return true;
}

void Cover::FollowStage(const Argument& argument, std::string_view pattern, bool orBelow) {
  if (EndsAt(argument, orBelow)) return;
  // EndsAt has already stored the stage, so stage 2 turns "x_{}" into "x_2". If the atlas lacks
  // that name, the old picture stays.
  GetConfig().sprite.name = StageName(pattern);
  UpdateSprite();
}

// The sprite is hidden only once the arrival plays, so a failure leaves it visible. The handle
// guards against the cover being gone at the end.
bool Cover::ShowOver(Config::Marrow& slot, Callback done) {
  engine::Handle<Cover> self(this);
  CCMarrow* arrival = PlayStage(slot, slot.animation, [self, done] {
    if (Cover* cover = self.Get())
      if (CCSprite* sprite = cover->GetConfig().sprite.node.Get()) sprite->SetVisible(true);
    if (done) done();
  });
  if (!arrival) return false;
  if (CCSprite* sprite = GetConfig().sprite.node.Get()) sprite->SetVisible(false);
  return true;
}

void Cover::StartAtRandomTime(float earliest) {
  CCMarrow* main = GetConfig().marrow.node.Get();
  if (!main) return;
  float length = main->GetAnimationDuration(GetConfig().marrow.animation);
  // The max keeps the range from inverting: earliest 0.5 with a length of 0.3 gives 0.5 to 0.5.
  main->SetTime(engine::Random::Range(earliest, std::max(earliest, length)));
}

// Hiding must come first, because the flight's slot is among those HideAll reaches; CreateMarrow
// then makes the flight visible.
void Cover::TakeOff() {
  HideAll();
  CreateMarrow(GetConfig().showMarrow);
}

void Cover::Land() {
  Config::Marrow& flight = GetConfig().showMarrow;
  if (CCMarrow* node = flight.node.Get()) node->RemoveFromParent();
  // Emptied before ShowAll, so the removed flight is not shown again and the next TakeOff makes a
  // fresh one.
  flight.node = nullptr;
  ShowAll();
}

// The qualified call skips the kind's override, so a kind's Die can call this without recursing.
void Cover::DieWith(const Argument& argument, std::string_view sound) {
  HideAll();
  if (!sound.empty()) PlaySound(std::string(sound));
  Cover::Die(argument);
}

// The pattern is only known at run time, so a malformed one throws here instead of failing to
// compile.
std::string Cover::StageName(std::string_view pattern, int32_t stage) {
  return fmt::format(fmt::runtime(pattern), stage);
}

void Cover::SetBubble(Bubble* owner) { bubble_ = owner; }

// The cast holds because SetBubble is the sole writer of the handle and accepts only bubbles.
Bubble* Cover::GetBubble() const { return static_cast<Bubble*>(bubble_.Get()); }

}  // namespace qb
