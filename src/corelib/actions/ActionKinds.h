#pragma once
#include "corelib/actions/ActionBase.h"
#include "engine/io/KindTable.h"

namespace qb {

// Every element kind by its class name, as a "$type" of the tween-action documents.
const engine::KindTable<ActionBase>& ActionKinds();

}  // namespace qb
