#pragma once
// The short names and the headers that the runners' view-step files (the removal and falling
// runners' sources) all use. For those .cpp files only.
#include <vector>

#include "board/model/LevelModel.h"
#include "board/model/PropertyUtil.h"
#include "board/rules/GamePlayLogic.h"
#include "board/runners/ViewStepUtil.h"
#include "board/seams/GameSortingLayers.h"
#include "board/seams/IGameLayer.h"
#include "board/seams/ITileNode.h"

namespace qb::viewsteps {

using Argument = ITileNode::Argument;
using Cells = std::vector<IntCoord>;
using Kind = GameItemActionType;
using NodeHandle = GameBoardActionDataSet::NodeHandle;
using Record = GameBoardActionDataSet::Ptr;
using Status = GameActionStatus;

}  // namespace qb::viewsteps
