#pragma once
#include "engine/core/Component.h"

namespace engine {

class StandInButton;
class Text;

// The full-screen stand-in of an advertisement in a window: a card over a dark backdrop (which
// takes every touch) that counts down in real time, then offers a close button.
class AdStandIn : public Component {
 public:
  enum class Kind { RewardedVideo, Interstitial };

  static AdStandIn* Show(Kind kind, float seconds, bool fails);

  bool countdownDone() const { return remaining_ <= 0; }
  bool closeClicked() const;
  // Takes the stand-in off the screen (at the end of the frame).
  void Close();

 protected:
  void Update() override;

 private:
  void ShowState();

  Kind kind_ = Kind::RewardedVideo;
  bool fails_ = false;
  float remaining_ = 0;
  Text* status_ = nullptr;
  StandInButton* close_ = nullptr;
};

}  // namespace engine
