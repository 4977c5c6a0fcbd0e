#pragma once
// The short names and the headers that the runners' view-step files (the removal and falling
// runners' sources) all use. For those .cpp files only.
#include <vector>

#include "board/GamePlayLogic.h"
#include "board/GameSortingLayers.h"
#include "board/IGameLayer.h"
#include "board/ITileNode.h"
#include "board/LevelModel.h"
#include "board/PropertyUtil.h"
#include "board/ViewStepUtil.h"

namespace qb::viewsteps {

using Argument = ITileNode::Argument;
using Cells = std::vector<IntCoord>;
using Kind = GameItemActionType;
using NodeHandle = GameBoardActionDataSet::NodeHandle;
using Record = GameBoardActionDataSet::Ptr;
using Status = GameActionStatus;

}  // namespace qb::viewsteps
