#pragma once
#include "board/seams/IBoardView.h"
#include "board/seams/ILaserView.h"
#include "board/seams/ILauncherView.h"
#include "board/seams/ITurnView.h"

namespace qb {

// The play layer's view, the seam through which the board reaches the play scene above it:
//   IGameLayer   by the play layer GameLayer, in four roles: IBoardView (pieces, positions,
//                curves), ILaserView (laser beams and rings), ILauncherView (launcher, aim line,
//                HUD, input locks) and ITurnView (what the shared turn flow shows)
//   ITileNode    by the piece view base TileNode (ITileNode::Argument is its argument bag)
//   IBubble      by the bubble base Bubble     ICover by the cover base Cover
//   IBattery     by Battery    IAimLine by AimLine    IUIFormGame by the HUD UIFormGame
// The play scene's classes keep their own names and derive from these (`virtual ITileNode`, as
// IBubble and ICover do, so that a bubble is one piece view). Scene nodes cross the seam as weak
// handles (`engine::Handle<CCNode>`). What the board owns (the model, the rule engine, the
// chooser, the turn's counters) reaches the rules through BoardContext, and the turn itself runs
// in TurnFlow, which every play layer owns and drives; the view only shows. Tests use the fakes
// in tests/board/fakes.
class IGameLayer : public IBoardView, public ILaserView, public ILauncherView, public ITurnView {
 public:
  using IBoardView::DieBubble;
  // Without an argument the bubble dies with an argument carrying this layer.
  void DieBubble(const IntCoord& cell) { DieBubble(cell, ITileNode::Argument().Set(this)); }
};

}  // namespace qb
