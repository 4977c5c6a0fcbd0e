// DestroyItemLogic: the view steps of pops, cover breaks and pickups, which work in their first
// view step and, for some kinds, in their closing one.

#include "board/runners/DestroyItemLogic.h"
#include "board/runners/ViewStepNames.h"
#include "scene/CCNode.h"

namespace qb {

using namespace viewsteps;

namespace {

constexpr int32_t kDetachedLamberZOrder = 1000;

// The big gold coin pays out at its death's named event and its record ends with the death.
void DieAsBigGoldCoin(IGameLayer& layer, const Record& action, IBubble& coin) {
  coin.Die(Argument().Set(Argument::Callback([layer = &layer, weak = std::weak_ptr(action)](int stage) {
    Record record = weak.lock();
    if (!record) return;
    if (stage == 1) {
      layer->playLogic().DeleteBubbleByBigGoldCoin(record->ItemPos1);
    } else {
      record->actionStatus = Status::kFinish;
    }
  })));
}

void RunGameItemDeleteAction(IGameLayer& layer, const Record& action) {
  IBubble* bubble = ViewStepUtil::FirstBubble(layer, *action);
  if (!bubble) {
    // Only a big gold coin's record waits for its own end; without its node it pays out now.
    if (action->AwaitsItsOwnEnd()) {
      layer.playLogic().DeleteBubbleByBigGoldCoin(action->ItemPos1);
      action->actionStatus = Status::kFinish;
    }
    return;
  }
  BallType type = bubble->GetTypeId();
  if (type == BallType::eLava || PropertyUtil::IsCannonBall(type) || PropertyUtil::IsChompyBall(type)) {
    bubble->Die(Argument().Set(&layer));
  } else if (PropertyUtil::IsBigGoldCoinBall(type)) {
    DieAsBigGoldCoin(layer, action, *bubble);
  } else if (type == BallType::eGrey) {
    bubble->Die(Argument().Set(&layer).Set(action->deleteByType));
  } else {
    bubble->Die();
  }
}

void DieAlone(IGameLayer& layer, const Record& action) {
  if (ITileNode* piece = ViewStepUtil::FirstPiece(layer, *action)) piece->Die();
}

void DieWithLayer(IGameLayer& layer, const Record& action) {
  if (IBubble* bubble = ViewStepUtil::FirstBubble(layer, *action)) bubble->Die(Argument().Set(&layer));
}

void DieAloneAsBubble(IGameLayer& layer, const Record& action) {
  if (IBubble* bubble = ViewStepUtil::FirstBubble(layer, *action)) bubble->Die();
}

// A chameleon cover leaves the popping ball and dies on the play layer where the ball was.
void DetachChameleon(IGameLayer& layer, IBubble& bubble) {
  CCNode* ball = ViewStepUtil::NodeOf(&bubble);
  ICover* cover = bubble.RemoveCover(Property::eChameleon, [&](ICover& detached) {
    CCNode* node = ViewStepUtil::NodeOf(&detached);
    CCNode* board = layer.bubbleLayer().Get();
    CCNode* playLayer = board && board->GetParent() ? board->GetParent() : board;
    if (!node || !playLayer) return;
    playLayer->AddChild(node, GameSortingLayers::EffectLayer);
    if (ball) node->SetWorldPosition(ball->worldPosition());
  });
  if (cover) cover->Die();
}

void RunGameItemColorDeletedAction(IGameLayer& layer, const Record& action) {
  if (IBubble* bubble = ViewStepUtil::FirstBubble(layer, *action)) {
    DetachChameleon(layer, *bubble);
    bubble->Die(Argument().Set(action->deleteByType).SetCombo(action->combo + 1).Set(&layer));
  }
  // The pop has started: groups next to this cell may fall from now on.
  layer.playLogic().dyings.erase(action->ItemPos1);
}

void RunGameItemBombDeletedAction(IGameLayer& layer, const Record& action) {
  IBubble* bubble = ViewStepUtil::FirstBubble(layer, *action);
  if (!bubble) return;
  bubble->Die(Argument().Set(&layer));
  action->attachment.Run();
  // eBomb1 blasts one ring, the other bomb balls two.
  Cells cells;
  layer.levelModel().FindBombRangeBubble(action->ItemPos1, ToInt(bubble->GetTypeId()) - ToInt(BallType::eBomb), cells, false);
  layer.playLogic().DeleteBubbles(cells, BallDeleteType::eByBomb);
}

void RunGameItemPropBlackHoleDeletedAction(IGameLayer& layer, const Record& action) {
  if (IBubble* bubble = ViewStepUtil::FirstBubble(layer, *action)) bubble->Die(Argument().Set(action->attachment.nodes).Set(&layer));
}

// A dyed ball loses its second colour and its prism covers.
void RunGameItemDyedAction(IGameLayer& layer, const Record& action) {
  IBubble* bubble = ViewStepUtil::FirstBubble(layer, *action);
  if (!bubble) return;
  bubble->Dye(ToBallType(action->addInt));
  for (Property cover : {Property::eColor, Property::ePrism, Property::ePrismGroup}) bubble->RemoveCoverFromParent(cover, nullptr);
}

void RunGameItemCrystalDyeingAction(IGameLayer& layer, const Record& action) {
  if (IBubble* bubble = ViewStepUtil::FirstBubble(layer, *action)) bubble->Die(Argument().Set(BallDeleteType::eByMatching).Set(&layer));
}

// A cask shows its next stage, or goes at the last.
void StepCask(IGameLayer& layer, const Record& action, bool withLayer) {
  IBubble* bubble = layer.GetBubble(action->ItemPos1);
  if (!bubble) return;
  if (action->addInt > 0) {
    bubble->SetTypeId(ToBallType(action->addInt));
  } else if (withLayer) {
    bubble->Die(Argument().Set(&layer));
  } else {
    bubble->Die();
  }
}

void RunGameItemCaskDeletedAction(IGameLayer& layer, const Record& action) { StepCask(layer, action, false); }
void RunGameItemWoodenCaskDeletedAction(IGameLayer& layer, const Record& action) { StepCask(layer, action, true); }

// The cover shows the stage left, or dies at 0; a ball another effect killed is skipped.
void SetCoverOfLiveBubble(IGameLayer& layer, const Record& action, Property cover, int32_t branch) {
  IBubble* bubble = ViewStepUtil::FirstBubble(layer, *action);
  if (bubble && !bubble->IsDied()) bubble->SetCover(Argument().Set(cover).SetBranch(branch).Set(&layer));
}

void RunGameItemCoverBreakAction(IGameLayer& layer, const Record& action) {
  SetCoverOfLiveBubble(layer, action, action->coverType, action->addInt);
}

void RunGameItemCobwebBreakAction(IGameLayer& layer, const Record& action) { SetCoverOfLiveBubble(layer, action, Property::eCobweb, 0); }

// The arms of a broken cobweb core lose their cobweb in records of their own, which end the chain.
void BreakCobwebArms(IGameLayer& layer, const Record& action) {
  const auto& attachment = action->attachment;
  for (size_t i = 0; i < attachment.locations.size(); ++i) {
    ViewStepUtil::QueueDestroy(layer, Kind::kItemCobwebBreak, attachment.locations[i],
                               i < attachment.nodes.size() ? attachment.nodes[i] : ViewStepUtil::NodeHandle{});
  }
}

void RunGameItemWoolBreakAction(IGameLayer& layer, const Record& action) {
  if (IBubble* bubble = ViewStepUtil::FirstBubble(layer, *action)) bubble->SetCover(Argument().Set(Property::eWool).SetBranch(0).Set(&layer));
}

void DropCoverAt(IGameLayer& layer, const Record& action, Property cover) {
  if (IBubble* bubble = layer.GetBubble(action->ItemPos1)) bubble->SetCover(cover, 0);
}

void RunGameItemIronLockBreakAction(IGameLayer& layer, const Record& action) { DropCoverAt(layer, action, Property::eIronLock); }
void RunGameItemIronChainsBreakAction(IGameLayer& layer, const Record& action) { DropCoverAt(layer, action, Property::eIronChains); }

// The chains the lock held go in records of their own.
void ReleaseIronChains(IGameLayer& layer, const Record& action) {
  for (const IntCoord& cell : action->attachment.locations) ViewStepUtil::QueueDestroy(layer, Kind::kItemIronChainsBreak, cell);
}

// A free bat plays its death where the attachment was.
void RunGameItemBatBreakAction(IGameLayer& layer, const Record& action) {
  ICover* bat = layer.CreateCover(Property::eBat, 1);
  if (!bat) return;
  ViewStepUtil::AddToBoard(layer, ViewStepUtil::NodeOf(bat), layer.ConvertToLocalPosition(action->ItemPos1), GameSortingLayers::EffectLayer);
  bat->Die();
}

// After a match only the lamber cover goes; a bomb takes the ball along, without a death of its own.
void RunGameItemLamberBreakAction(IGameLayer& layer, const Record& action) {
  IBubble* bubble = ViewStepUtil::FirstBubble(layer, *action);
  if (!bubble) return;
  if (action->deleteByType != BallDeleteType::eByBomb) {
    bubble->SetCover(Property::eLamber, 0);
    return;
  }
  CCNode* ball = ViewStepUtil::NodeOf(bubble);
  ICover* cover = bubble->RemoveCover(Property::eLamber, [&](ICover& detached) {
    ViewStepUtil::AddBeside(ViewStepUtil::NodeOf(&detached), ball, "Default", kDetachedLamberZOrder);
  });
  if (cover) cover->Die();
  bubble->RemoveFromParent();
}

// A spread cover was added hidden; it shows itself now.
void RunGameItemSpreadAction(IGameLayer& layer, const Record& action) {
  ITileNode* cover = ViewStepUtil::FirstPiece(layer, *action);
  if (!cover || cover->IsDied()) return;
  ViewStepUtil::SetVisible(cover, true);
  cover->Show();
}

void RunGameItemSlimeDeletedAction(IGameLayer& layer, const Record& action) {
  ITileNode* piece = ViewStepUtil::FirstPiece(layer, *action);
  if (piece && !piece->IsDied()) piece->Die();
}

// The slime spreads: the chosen balls get a hidden slime cover, shown by its own record.
void SpreadSlime(IGameLayer& layer, const Record& action) {
  Cells cells;
  layer.playLogic().TrySmileSpread(cells, action->ItemPos1, action->addInt);
  for (const IntCoord& cell : cells) {
    IBubble* bubble = layer.GetBubble(cell);
    ICover* cover = bubble ? bubble->AddCover(Property::eSlime, 1) : nullptr;
    if (!cover) continue;
    ViewStepUtil::SetVisible(cover, false);
    ViewStepUtil::QueueDestroy(layer, Kind::kItemSmileSpread, cell, cover->Node());
  }
}

void FillFireEnergy(IGameLayer& layer, const Record&) { layer.playLogic().TrySetFireEnergyFull(); }

void RunGameItemFireEnergyAddAction(IGameLayer& layer, const Record& action) {
  layer.CollectFireEnergy(action->ItemPos1, ViewStepUtil::StatusSetter(action, Status::kFinish));
  // A flight that ends at once finishes the record in this frame, before its closing step.
  if (action->actionStatus == Status::kFinish) FillFireEnergy(layer, action);
}
void FillBombEnergy(IGameLayer& layer, const Record&) { layer.playLogic().TrySetBombEnergyFull(); }
void AddTwoBalls(IGameLayer& layer, const Record&) { layer.playLogic().TryAddRemainingbubble(2); }

// The fire ball's path burns cell by cell as each record's delay runs out.
void RunGameItemDeleteByFireAction(IGameLayer& layer, const Record& action) {
  const IntCoord& cell = action->ItemPos1;
  if (!ViewStepUtil::IsStanding(layer.levelModel(), cell)) return;
  layer.playLogic().DeleteBubbles(cell, action->deleteByType, 0, BallType::eNull, &action->attachment.locations);
}

}  // namespace

DestroyItemLogic::ViewSteps DestroyItemLogic::PopSteps(GameItemActionType kind) {
  switch (kind) {
    case Kind::kItemDelete: return {RunGameItemDeleteAction};
    case Kind::kItemGoldCoinDelete:
    case Kind::kItemTransparentDelete: return {DieAlone};
    case Kind::kItemColorDelete: return {RunGameItemColorDeletedAction};
    case Kind::KItemBombDelete: return {RunGameItemBombDeletedAction};
    case Kind::kItemMirrorDelete:
    case Kind::kItemArcheryDelete:
    case Kind::kItemPropBombDelete:
    case Kind::kItemPropLightningDelete:
    case Kind::kItemCrystalDelete:
    case Kind::kItemHorizontalBombDelete:
    case Kind::kItemHexagonalBombDelete:
    case Kind::kItemCloudDelete: return {DieWithLayer};
    case Kind::kItemPropBlackHoleDelete: return {RunGameItemPropBlackHoleDeletedAction};
    case Kind::kItemGearDelete:
    case Kind::kItemPitcherDelete: return {DieAloneAsBubble};
    case Kind::kItemDyed: return {RunGameItemDyedAction};
    case Kind::kItemCrystalDyed: return {RunGameItemCrystalDyeingAction};
    case Kind::kItemCaskDelete: return {RunGameItemCaskDeletedAction};
    case Kind::kItemWoodenCaskDelete: return {RunGameItemWoodenCaskDeletedAction};
    case Kind::kItemLockBreak:
    case Kind::kItemBlockBreak:
    case Kind::kItemWaterBreak:
    case Kind::kItemIceBreak: return {RunGameItemCoverBreakAction};
    case Kind::kItemIronLockBreak: return {RunGameItemIronLockBreakAction, ReleaseIronChains};
    case Kind::kItemIronChainsBreak: return {RunGameItemIronChainsBreakAction};
    case Kind::kItemCobwebBreak: return {RunGameItemCobwebBreakAction, BreakCobwebArms};
    case Kind::kItemWoolBreak: return {RunGameItemWoolBreakAction};
    case Kind::kItemBatBreak: return {RunGameItemBatBreakAction};
    case Kind::kItemLamberBreak: return {RunGameItemLamberBreakAction};
    case Kind::kItemIceSpread:
    case Kind::kItemSmileSpread: return {RunGameItemSpreadAction};
    case Kind::kItemSmilebombDelete: return {RunGameItemSlimeDeletedAction, SpreadSlime};
    case Kind::kFireEnergyAdd: return {RunGameItemFireEnergyAddAction, FillFireEnergy};
    case Kind::kBombEnergyAdd: return {nullptr, FillBombEnergy};
    case Kind::kAdd2BallAdd: return {nullptr, AddTwoBalls};
    case Kind::kItemDeleteByFire: return {nullptr, RunGameItemDeleteByFireAction};
    default: return {};
  }
}

}  // namespace qb
