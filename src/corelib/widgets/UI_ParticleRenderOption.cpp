/*
 * Start settles on a canvas and a particle system, then Apply rewrites the sorting of the
 * renderers, at once or some frames later. A canvas set beforehand wins; otherwise it is taken
 * from the window found among the parents, and without one nothing is changed.
 */
#include "corelib/widgets/UI_ParticleRenderOption.h"

#include "corelib/window/UI_Window.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/ParticleSystemRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Canvas.h"

namespace qb {

namespace {
constexpr float kFudgePerOrder = -0.1f;
}  // namespace

void UI_ParticleRenderOption::Start() {
  if (!mDestCanvas_) {
    if (!mWindowFindNode_) mWindowFindNode_ = gameObject()->GetComponentInParent<UI_Window>();
    if (UI_Window* window = mWindowFindNode_.Get()) mDestCanvas_ = window->GetComponent<engine::Canvas>();
  }
  mPS_ = mDestPS_ ? mDestPS_.Get() : GetComponent<engine::ParticleSystem>();
  if (!mDestCanvas_) return;
  if (mDelayDoLogic_)
    StartRoutine(ApplyAfterFrames(mDelayDoLogicFrames_));
  else
    Apply();
}

engine::Routine UI_ParticleRenderOption::ApplyAfterFrames(int frames) {
  // A count of 0 or less skips the loop, so no frame is waited for.
  for (int i = 0; i < frames; ++i) co_await engine::Wait::NextFrame();
  Apply();
}

void UI_ParticleRenderOption::Apply() {
  engine::Canvas* canvas = mDestCanvas_.Get();
  engine::ParticleSystem* ps = mPS_.Get();
  // Checked here and not just in Start, because either object may be destroyed during the delay.
  if (!canvas || !ps) return;
  for (auto* renderer : ps->gameObject()->GetComponentsInChildren<engine::ParticleSystemRenderer>(true)) {
    // Read before SetSortingOrder overwrites it. An order of 3 with a fudge of 0 ends as a fudge
    // of -0.3. Running Apply again would add the canvas's order to the fudge as well, so it must
    // run once per renderer.
    int order = renderer->sortingOrder();
    renderer->SetSortingLayerName(canvas->sortingLayerName());
    renderer->SetSortingOrder(canvas->sortingOrder());
    renderer->SetSortingFudge(renderer->sortingFudge() + static_cast<float>(order) * kFudgePerOrder);
  }
}

void UI_ParticleRenderOption::Deserialize(const engine::Fields& fields) {
  fields.Read("mDelayDoLogic_", mDelayDoLogic_);
  fields.Read("mDelayDoLogicFrames_", mDelayDoLogicFrames_);
  if (fields.Has("mDestCanvas_")) mDestCanvas_ = fields.ComponentRef<engine::Canvas>("mDestCanvas_");
  if (fields.Has("mDestPS_")) mDestPS_ = fields.ComponentRef<engine::ParticleSystem>("mDestPS_");
}

}  // namespace qb
