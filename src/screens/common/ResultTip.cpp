/*
 * Shows one outcome text on a banner and uses the end of the entry tween as the signal to clean
 * up.
 */
#include "screens/common/ResultTip.h"

#include <vector>

#include "corelib/window/UI_Base.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace qb {

void ResultTip::Show(UI_Base* tip, std::initializer_list<engine::Text*> byOutcome, int outcome,
                     std::function<void()> ended) {
  std::vector<engine::Handle<engine::GameObject>> hidden;
  int index = 0;
  for (engine::Text* text : byOutcome) {
    // The index advances before the null check, so a missing text keeps its place: with the second
    // of three missing, outcome 2 still shows the third.
    bool shown = index++ == outcome;
    if (!text) continue;
    text->gameObject()->SetActive(shown);
    hidden.emplace_back(text->gameObject());
  }
  if (!tip) {
    if (ended) ended();
    return;
  }
  engine::Handle<engine::GameObject> banner(tip->gameObject());
  hidden.push_back(banner);
  banner->SetActive(true);
  tip->RunAction(UI_Base::UIActionType::eEnter, false, nullptr, [banner, hidden, ended = std::move(ended)] {
    if (!banner) return;
    // Runs before the hiding and may destroy objects, hence the check on each handle below.
    if (ended) ended();
    for (const auto& object : hidden)
      if (object) object->SetActive(false);
  });
}

}  // namespace qb
