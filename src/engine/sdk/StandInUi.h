#pragma once
#include <string>

#include "engine/core/Math.h"

namespace engine {

class Canvas;
class Image;
class Text;
class Transform;

// The pieces the desktop SDK's stand-ins (ads, the store dialog, the banner) are drawn with:
// plain rectangles and labels on an overlay canvas of their own, above every game canvas, laid
// out in the 720 x 1280 design units.
class StandInUi {
 public:
  // A persistent overlay canvas (it survives scene loads, so an ad on screen always ends).
  static Canvas* MakeCanvas(const std::string& name);
  // A rectangle of size centred on anchor (a normalised point of the parent) plus offset.
  static Image* MakePanel(const std::string& name, Transform* parent, Color color, Vec2 anchor, Vec2 offset, Vec2 size);
  // A rectangle covering its parent.
  static Image* MakeBackdrop(const std::string& name, Transform* parent, Color color);
  // A centred label filling a box of size centred on its parent's centre plus offset.
  static Text* MakeLabel(const std::string& name, Transform* parent, std::string text, int fontSize, Color color,
                         Vec2 offset, Vec2 size);

  static constexpr Color kBackdrop{0.02f, 0.03f, 0.06f, 0.92f};
  static constexpr Color kCard{0.15f, 0.17f, 0.25f, 1};
  static constexpr Color kAccent{0.98f, 0.75f, 0.2f, 1};
  static constexpr Color kInk{0.96f, 0.96f, 0.98f, 1};
  static constexpr Color kMutedInk{0.66f, 0.69f, 0.78f, 1};
  static constexpr Color kConfirm{0.2f, 0.66f, 0.36f, 1};
  static constexpr Color kCancel{0.42f, 0.45f, 0.53f, 1};
};

}  // namespace engine
