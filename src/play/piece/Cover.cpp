#include "play/piece/Cover.h"

#include <unordered_map>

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
#include "play/GameLayer.h"
#include "play/piece/Bubble.h"

namespace qb {

namespace {
using Maker = Cover* (*)(engine::GameObject&);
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

bool Cover::Init() {
  if (!TileNode::Init()) return false;
  SetLocalZOrder(GetConfig().zorder + ZORDER);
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

void Cover::SetBubble(Bubble* owner) { bubble_ = owner; }

Bubble* Cover::GetBubble() const { return static_cast<Bubble*>(bubble_.Get()); }

}  // namespace qb
