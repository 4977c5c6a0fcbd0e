/*
 * Builds a purchase dialog out of plain panels and labels and turns the clicks on its two buttons
 * into one answer. Show returns at once without waiting, so the caller polls choice() until it
 * leaves None and then calls Close; a click alone leaves the dialog on screen.
 */
#include "engine/sdk/PurchaseStandIn.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/sdk/StandInButton.h"
#include "engine/sdk/StandInUi.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace engine {

PurchaseStandIn* PurchaseStandIn::Show(int billingId) {
  Canvas* canvas = StandInUi::MakeCanvas("Desktop SDK store");
  Transform* root = canvas->transform();
  StandInUi::MakeBackdrop("backdrop", root, {0, 0, 0, 0.6f});
  Transform* card = StandInUi::MakePanel("card", root, StandInUi::kCard, {0.5f, 0.5f}, {0, 0}, {600, 420})->transform();
  StandInUi::MakePanel("accent", card, StandInUi::kConfirm, {0.5f, 1}, {0, 0}, {600, 12});
  StandInUi::MakeLabel("title", card, "Confirm purchase", 44, StandInUi::kInk, {0, 140}, {560, 60});
  StandInUi::MakeLabel("item", card, fmt::format("Billing id {}", billingId), 36, StandInUi::kAccent, {0, 60}, {560, 50});
  StandInUi::MakeLabel("note", card, "Simulated store: no money is spent", 24, StandInUi::kMutedInk, {0, 5}, {560, 36});

  auto* dialog = canvas->gameObject()->AddComponent<PurchaseStandIn>();
  dialog->cancel_ = StandInButton::Make("btn_cancel", card, "Cancel", StandInUi::kCancel, {-135, -120}, {230, 84});
  dialog->confirm_ = StandInButton::Make("btn_buy", card, "Buy", StandInUi::kConfirm, {135, -120}, {230, 84});
  return dialog;
}

// Clicks latch in the buttons, so a slow poll misses nothing. Once both have been clicked, Confirm
// is reported because it is tested first.
PurchaseStandIn::Choice PurchaseStandIn::choice() const {
  if (confirm_->clicked()) return Choice::Confirm;
  if (cancel_->clicked()) return Choice::Cancel;
  return Choice::None;
}

// The component sits on the canvas's own object, so this removes the whole dialog.
void PurchaseStandIn::Close() { Destroy(gameObject()); }

}  // namespace engine
