/*
 * Builds an ad card from UI parts and runs its countdown. Show fills in the fields before the
 * first ShowState, which needs both the label and the button. Update then refreshes them until the
 * time is up. The component merely reports a click on the button: its owner has to poll
 * closeClicked and call Close.
 */
#include "engine/sdk/AdStandIn.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/sdk/StandInButton.h"
#include "engine/sdk/StandInUi.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Color kScreen{0.05f, 0.06f, 0.1f, 1};
}  // namespace

AdStandIn* AdStandIn::Show(Kind kind, float seconds, bool fails) {
  Canvas* canvas = StandInUi::MakeCanvas("Desktop SDK ad");
  Transform* root = canvas->transform();
  StandInUi::MakeBackdrop("backdrop", root, StandInUi::kBackdrop);
  Transform* card = StandInUi::MakePanel("card", root, StandInUi::kCard, kCentre, {0, 0}, {600, 560})->transform();
  StandInUi::MakePanel("accent", card, StandInUi::kAccent, {0.5f, 1}, {0, 0}, {600, 12});
  bool rewarded = kind == Kind::RewardedVideo;
  StandInUi::MakeLabel("title", card, rewarded ? "Rewarded video" : "Advertisement", 44, StandInUi::kInk, {0, 215},
                       {560, 60});
  StandInUi::MakeLabel("note", card, "Simulated by the desktop SDK", 24, StandInUi::kMutedInk, {0, 165}, {560, 36});
  Transform* screen = StandInUi::MakePanel("video", card, kScreen, kCentre, {0, 30}, {520, 200})->transform();
  StandInUi::MakeLabel("play", screen, "\u25B6", 96, StandInUi::kAccent, {0, 0}, {200, 180});

  // The component sits on the canvas object, so destroying its own object in Close takes the whole
  // card along.
  auto* ad = canvas->gameObject()->AddComponent<AdStandIn>();
  ad->kind_ = kind;
  ad->fails_ = fails;
  ad->remaining_ = seconds;
  ad->status_ = StandInUi::MakeLabel("status", card, "", 32, StandInUi::kInk, {0, -110}, {560, 48});
  ad->close_ = StandInButton::Make("btn_close", card, "Close", StandInUi::kCancel, {0, -200}, {240, 80});
  // With zero seconds Update returns at once, so this call alone shows the end text and the
  // button.
  ad->ShowState();
  return ad;
}

bool AdStandIn::closeClicked() const { return countdownDone() && close_->clicked(); }

void AdStandIn::Close() { Destroy(gameObject()); }

void AdStandIn::Update() {
  // The frame that crosses zero still reaches ShowState below and switches to the end state; later
  // frames stop here.
  if (countdownDone()) return;
  // Real time: an ad plays on whatever the game's time scale is.
  remaining_ -= Time::unscaledDeltaTime();
  ShowState();
}

void AdStandIn::ShowState() {
  bool done = countdownDone();
  close_->gameObject()->SetActive(done);
  // Rounding up shows 2.1 s as 3 and 0.2 s as 1, so a running countdown doesn't read 0.
  int seconds = static_cast<int>(std::ceil(remaining_));
  if (kind_ == Kind::RewardedVideo) {
    if (!done)
      status_->SetText(fmt::format("Reward in {} s", seconds));
    else
      status_->SetText(fails_ ? "The video could not be played" : "Reward earned");
  } else {
    status_->SetText(done ? "The ad has ended" : fmt::format("The ad ends in {} s", seconds));
  }
}

}  // namespace engine
