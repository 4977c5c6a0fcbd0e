// DestroyItemLogic: the view steps of pops, cover breaks and pickups, which work in their first
// view step and, for some kinds, in their closing one.

#include "board/runners/DestroyItemLogic.h"
#include "board/runners/ViewStepNames.h"
#include "board/turn/BoardContext.h"
#include "scene/CCNode.h"

namespace qb {

using namespace viewsteps;

namespace {

constexpr int32_t kDetachedLamberZOrder = 1000;

// The big gold coin pays out at its death's named event and its record ends with the death.
void DieAsBigGoldCoin(BoardContext& board, const Record& action, IBubble& coin) {
  coin.Die(Argument().Set(Argument::Callback([board = &board, weak = std::weak_ptr(action)](int stage) {
    Record record = weak.lock();
    if (!record) return;
    if (stage == 1) {
      board->playLogic().DeleteBubbleByBigGoldCoin(record->ItemPos1);
    } else {
      record->actionStatus = Status::kFinish;
    }
  })));
}

void RunGameItemDeleteAction(BoardContext& board, const Record& action) {
  IBubble* bubble = ViewStepUtil::FirstBubble(board, *action);
  if (!bubble) {
    // Only a big gold coin's record waits for its own end; without its node it pays out now.
    if (action->AwaitsItsOwnEnd()) {
      board.playLogic().DeleteBubbleByBigGoldCoin(action->ItemPos1);
      action->actionStatus = Status::kFinish;
    }
    return;
  }
  BallType type = bubble->GetTypeId();
  if (type == BallType::eLava || PropertyUtil::IsCannonBall(type) || PropertyUtil::IsChompyBall(type)) {
    bubble->Die(Argument().Set(&board.layer));
  } else if (PropertyUtil::IsBigGoldCoinBall(type)) {
    DieAsBigGoldCoin(board, action, *bubble);
  } else if (type == BallType::eGrey) {
    bubble->Die(Argument().Set(&board.layer).Set(action->deleteByType));
  } else {
    bubble->Die();
  }
}

void DieAlone(BoardContext& board, const Record& action) {
  if (ITileNode* piece = ViewStepUtil::FirstPiece(board, *action)) piece->Die();
}

void DieWithLayer(BoardContext& board, const Record& action) {
  if (IBubble* bubble = ViewStepUtil::FirstBubble(board, *action)) bubble->Die(Argument().Set(&board.layer));
}

void DieAloneAsBubble(BoardContext& board, const Record& action) {
  if (IBubble* bubble = ViewStepUtil::FirstBubble(board, *action)) bubble->Die();
}

// A chameleon cover leaves the popping ball and dies on the play layer where the ball was.
void DetachChameleon(BoardContext& board, IBubble& bubble) {
  CCNode* ball = ViewStepUtil::NodeOf(&bubble);
  ICover* cover = bubble.RemoveCover(Property::eChameleon, [&](ICover& detached) {
    CCNode* node = ViewStepUtil::NodeOf(&detached);
    CCNode* boardLayer = board.layer.bubbleLayer().Get();
    CCNode* playLayer = boardLayer && boardLayer->GetParent() ? boardLayer->GetParent() : boardLayer;
    if (!node || !playLayer) return;
    playLayer->AddChild(node, GameSortingLayers::EffectLayer);
    if (ball) node->SetWorldPosition(ball->worldPosition());
  });
  if (cover) cover->Die();
}

void RunGameItemColorDeletedAction(BoardContext& board, const Record& action) {
  if (IBubble* bubble = ViewStepUtil::FirstBubble(board, *action)) {
    DetachChameleon(board, *bubble);
    bubble->Die(Argument().Set(action->deleteByType).SetCombo(action->combo + 1).Set(&board.layer));
  }
  // The pop has started: groups next to this cell may fall from now on.
  board.playLogic().dyings.erase(action->ItemPos1);
}

void RunGameItemBombDeletedAction(BoardContext& board, const Record& action) {
  IBubble* bubble = ViewStepUtil::FirstBubble(board, *action);
  if (!bubble) return;
  bubble->Die(Argument().Set(&board.layer));
  action->attachment().Run();
  // eBomb1 blasts one ring, the other bomb balls two.
  Cells cells;
  board.levelModel().FindBombRangeBubble(action->ItemPos1, ToInt(bubble->GetTypeId()) - ToInt(BallType::eBomb), cells, false);
  board.playLogic().DeleteBubbles(cells, BallDeleteType::eByBomb);
}

void RunGameItemPropBlackHoleDeletedAction(BoardContext& board, const Record& action) {
  if (IBubble* bubble = ViewStepUtil::FirstBubble(board, *action)) bubble->Die(Argument().Set(action->attachment().nodes).Set(&board.layer));
}

// A dyed ball loses its second colour and its prism covers.
void RunGameItemDyedAction(BoardContext& board, const Record& action) {
  IBubble* bubble = ViewStepUtil::FirstBubble(board, *action);
  if (!bubble) return;
  bubble->Dye(ToBallType(action->addInt));
  for (Property cover : {Property::eColor, Property::ePrism, Property::ePrismGroup}) bubble->RemoveCoverFromParent(cover, nullptr);
}

void RunGameItemCrystalDyeingAction(BoardContext& board, const Record& action) {
  if (IBubble* bubble = ViewStepUtil::FirstBubble(board, *action)) bubble->Die(Argument().Set(BallDeleteType::eByMatching).Set(&board.layer));
}

// A cask shows its next stage, or goes at the last.
void StepCask(BoardContext& board, const Record& action, bool withLayer) {
  IBubble* bubble = board.layer.GetBubble(action->ItemPos1);
  if (!bubble) return;
  if (action->addInt > 0) {
    bubble->SetTypeId(ToBallType(action->addInt));
  } else if (withLayer) {
    bubble->Die(Argument().Set(&board.layer));
  } else {
    bubble->Die();
  }
}

void RunGameItemCaskDeletedAction(BoardContext& board, const Record& action) { StepCask(board, action, false); }
void RunGameItemWoodenCaskDeletedAction(BoardContext& board, const Record& action) { StepCask(board, action, true); }

// The cover shows the stage left, or dies at 0; a ball another effect killed is skipped.
void SetCoverOfLiveBubble(BoardContext& board, const Record& action, Property cover, int32_t branch) {
  IBubble* bubble = ViewStepUtil::FirstBubble(board, *action);
  if (bubble && !bubble->IsDied()) bubble->SetCover(Argument().Set(cover).SetBranch(branch).Set(&board.layer));
}

void RunGameItemCoverBreakAction(BoardContext& board, const Record& action) {
  SetCoverOfLiveBubble(board, action, action->coverType, action->addInt);
}

void RunGameItemCobwebBreakAction(BoardContext& board, const Record& action) { SetCoverOfLiveBubble(board, action, Property::eCobweb, 0); }

// The arms of a broken cobweb core lose their cobweb in records of their own, which end the chain.
void BreakCobwebArms(BoardContext& board, const Record& action) {
  const auto& attachment = action->attachment();
  for (size_t i = 0; i < attachment.locations.size(); ++i) {
    ViewStepUtil::QueueDestroy(board, Kind::kItemCobwebBreak, attachment.locations[i],
                               i < attachment.nodes.size() ? attachment.nodes[i] : ViewStepUtil::NodeHandle{});
  }
}

void RunGameItemWoolBreakAction(BoardContext& board, const Record& action) {
  if (IBubble* bubble = ViewStepUtil::FirstBubble(board, *action)) bubble->SetCover(Argument().Set(Property::eWool).SetBranch(0).Set(&board.layer));
}

void DropCoverAt(BoardContext& board, const Record& action, Property cover) {
  if (IBubble* bubble = board.layer.GetBubble(action->ItemPos1)) bubble->SetCover(cover, 0);
}

void RunGameItemIronLockBreakAction(BoardContext& board, const Record& action) { DropCoverAt(board, action, Property::eIronLock); }
void RunGameItemIronChainsBreakAction(BoardContext& board, const Record& action) { DropCoverAt(board, action, Property::eIronChains); }

// The chains the lock held go in records of their own.
void ReleaseIronChains(BoardContext& board, const Record& action) {
  for (const IntCoord& cell : action->attachment().locations) ViewStepUtil::QueueDestroy(board, Kind::kItemIronChainsBreak, cell);
}

// A free bat plays its death where the attachment was.
void RunGameItemBatBreakAction(BoardContext& board, const Record& action) {
  ICover* bat = board.layer.CreateCover(Property::eBat, 1);
  if (!bat) return;
  ViewStepUtil::AddToBoard(board, ViewStepUtil::NodeOf(bat), board.layer.ConvertToLocalPosition(action->ItemPos1), GameSortingLayers::EffectLayer);
  bat->Die();
}

// After a match only the lamber cover goes; a bomb takes the ball along, without a death of its own.
void RunGameItemLamberBreakAction(BoardContext& board, const Record& action) {
  IBubble* bubble = ViewStepUtil::FirstBubble(board, *action);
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
void RunGameItemSpreadAction(BoardContext& board, const Record& action) {
  ITileNode* cover = ViewStepUtil::FirstPiece(board, *action);
  if (!cover || cover->IsDied()) return;
  ViewStepUtil::SetVisible(cover, true);
  cover->Show();
}

void RunGameItemSlimeDeletedAction(BoardContext& board, const Record& action) {
  ITileNode* piece = ViewStepUtil::FirstPiece(board, *action);
  if (piece && !piece->IsDied()) piece->Die();
}

// The slime spreads: the chosen balls get a hidden slime cover, shown by its own record.
void SpreadSlime(BoardContext& board, const Record& action) {
  Cells cells;
  board.playLogic().TrySmileSpread(cells, action->ItemPos1, action->addInt);
  for (const IntCoord& cell : cells) {
    IBubble* bubble = board.layer.GetBubble(cell);
    ICover* cover = bubble ? bubble->AddCover(Property::eSlime, 1) : nullptr;
    if (!cover) continue;
    ViewStepUtil::SetVisible(cover, false);
    ViewStepUtil::QueueDestroy(board, Kind::kItemSmileSpread, cell, cover->Node());
  }
}

void FillFireEnergy(BoardContext& board, const Record&) { board.playLogic().TrySetFireEnergyFull(); }

void RunGameItemFireEnergyAddAction(BoardContext& board, const Record& action) {
  board.layer.CollectFireEnergy(action->ItemPos1, ViewStepUtil::StatusSetter(action, Status::kFinish));
  // A flight that ends at once finishes the record in this frame, before its closing step.
  if (action->actionStatus == Status::kFinish) FillFireEnergy(board, action);
}
void FillBombEnergy(BoardContext& board, const Record&) { board.playLogic().TrySetBombEnergyFull(); }
void AddTwoBalls(BoardContext& board, const Record&) { board.playLogic().TryAddRemainingbubble(2); }

// The fire ball's path burns cell by cell as each record's delay runs out.
void RunGameItemDeleteByFireAction(BoardContext& board, const Record& action) {
  const IntCoord& cell = action->ItemPos1;
  if (!ViewStepUtil::IsStanding(board.levelModel(), cell)) return;
  board.playLogic().DeleteBubbles(cell, action->deleteByType, 0, BallType::eNull, &action->attachment().locations);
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
