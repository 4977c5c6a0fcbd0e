#pragma once
#include <functional>
#include <initializer_list>

namespace engine {
class Text;
}

namespace qb {

class UI_Base;

// A short result banner: one of its texts shown, the banner's entry tween played, then the
// banner and its texts hidden again and the caller's end action run.
class ResultTip {
 public:
  ResultTip() = delete;

  // The texts are listed in the order of the caller's outcome values: shows the outcome's text
  // and hides the others (an outcome outside the list shows none), shows tip and plays its
  // entry tween; ended runs when the tween ends, at once when the tip has no tween, and not at
  // all when the tip is destroyed first.
  static void Show(UI_Base* tip, std::initializer_list<engine::Text*> byOutcome, int outcome,
                   std::function<void()> ended);
};

}  // namespace qb
