/*
 * Finds the button while the sequence is built and queues a callback that switches it; no tween
 * results.
 */
#include "corelib/actions/ActionButtonTouchBase.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace qb {

std::shared_ptr<engine::Tween> ActionButtonTouchBase::GetAndLinkTween(engine::GameObject* obj, engine::Sequence* parentSequence) {
  auto* button = obj ? obj->GetComponent<engine::Button>() : nullptr;
  // Enables() is evaluated now, so the callback needs only the handle, which is checked again when
  // it fires.
  if (button && parentSequence)
    AppendCallback(*parentSequence, [target = engine::Handle<engine::Button>(button), on = Enables()] {
      if (engine::Button* b = target.Get()) b->SetEnabled(on);
    });
  return nullptr;
}

}  // namespace qb
