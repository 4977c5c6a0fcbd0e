#pragma once
#include <cstdint>
#include <set>
#include <string_view>
#include <vector>

#include "board/model/BallType.h"
#include "board/model/IntCoord.h"
#include "engine/core/Object.h"

namespace qb {

class CCLayer;
class CCSprite;
class GameLayer;

// While the player aims, the board lights what the shot will set off: the specials beside the
// landing cell and their ranges for a colour ball, a booster's area (and the ranges of the
// specials inside it), the group a rainbow booster takes. Lit cells carry a "highlight" sprite on
// the highlight layer; hidden sprites are kept for the next aim. It also opens the masks beside
// the landing cell and closes them again.
class AimSelect {
 public:
  using Cells = std::set<IntCoord>;
  static constexpr std::string_view kHighlight = "highlight";
  // Over the board's balls, which order themselves by cell on the same sorting layer.
  static constexpr int32_t kHighlightOrder = 5000;

  explicit AimSelect(GameLayer& layer) : layer_(layer) {}

  // Lights what the loaded ball landing at `landing` (may be invalid) sets off.
  void ShowAimSelect(const IntCoord& landing);
  void HideAimSelect();
  // The cells the current aim lights, as computed for `landing`.
  Cells SelectionFor(const IntCoord& landing) const;
  // A mask beside the landing opens; every open mask near the rows on screen closes again.
  void OpenMask(const IntCoord& location);
  void CloseMask();

  // The specials beside `landing` a landing sets off.
  void FindCollisionSelectBubble(Cells& selections, const IntCoord& landing) const;
  // The group of `color` connected to `location`, on screen, depth first.
  void OnAimSelectColor(Cells& selections, BallType color, const IntCoord& location) const;
  // The ranges of the specials in `currents`.
  void FindPropSelectBubble(Cells& selections, const Cells& currents) const;

  CCLayer* AimSelectLayer() const { return aimSelectLayer_.Get(); }
  // The highlight sprites shown now.
  int32_t ShownCount() const;

 private:
  // What each kind of loaded ball lights, SelectionFor's parts.
  Cells FireBallSelection() const;
  // Black holes beside the landing, which take the shot first where the game says so.
  Cells BlackHolesBeside(const IntCoord& landing, BallType color) const;
  Cells KindSelection(BallType color, const IntCoord& landing) const;
  Cells ColorSelection(BallType color, const IntCoord& landing) const;
  Cells LightningSelection(const IntCoord& landing) const;
  Cells BlackHoleSelection(const IntCoord& landing) const;
  Cells RainbowSelection(const IntCoord& landing) const;
  // `landing` and its rings 1 to `rings` that pass the scope test.
  void Area(Cells& set, const IntCoord& landing, int32_t rings) const;
  bool InScope(const IntCoord& cell) const;
  void RangeOf(const IntCoord& cell, std::vector<IntCoord>& range) const;
  void Light(const IntCoord& cell);

  GameLayer& layer_;
  engine::Handle<CCLayer> aimSelectLayer_;
  std::vector<engine::Handle<CCSprite>> highlights_;
};

}  // namespace qb
