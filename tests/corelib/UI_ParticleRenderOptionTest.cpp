/*
 * Checks that particle renderers under a window are moved to the sorting layer and order of its
 * canvas. Their former orders are turned into a sorting fudge, so that their depth relative to
 * each other survives once they share one order.
 */
#include "corelib/widgets/UI_ParticleRenderOption.h"

#include <gtest/gtest.h>

#include "corelib/window/UI_Window.h"
#include "engine/EngineFixture.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/ParticleSystemRenderer.h"
#include "engine/ui/Canvas.h"

namespace corelibtest {
namespace {

class UI_ParticleRenderOptionTest : public enginetest::EngineTest {};

TEST_F(UI_ParticleRenderOptionTest, AnEffectTakesItsWindowsCanvasOrderAndKeepsItsDepthInTheFudge) {
  auto* window = engine::GameObject::Create("UIFormReward");
  auto* canvas = window->AddComponent<engine::Canvas>();
  canvas->SetSortingLayerName("UIPopup");
  canvas->SetSortingOrder(40);
  // Keeps the window from registering itself with a manager, which would change its canvas order.
  window->AddComponent<qb::UI_Window>()->autoRegister_ = false;
  auto* effect = engine::GameObject::Create("fx_stars", window->transform());
  effect->AddComponent<engine::ParticleSystem>();
  auto* sparks = engine::GameObject::Create("sparks", effect->transform())->AddComponent<engine::ParticleSystemRenderer>();
  sparks->SetSortingOrder(3);
  sparks->gameObject()->SetActive(false);  // inactive renderers are placed too
  auto* option = effect->AddComponent<qb::UI_ParticleRenderOption>();
  option->mDelayDoLogic_ = true;
  // No renderer was added to the effect explicitly; it comes with the particle system.
  auto* own = effect->GetComponent<engine::ParticleSystemRenderer>();
  own->SetSortingOrder(-2);

  engine().Step();  // Start: the option waits one frame
  // The delayed option must not have touched anything after the first frame.
  EXPECT_EQ(own->sortingOrder(), -2);
  engine().Step();
  for (auto* r : {own, sparks}) {
    EXPECT_EQ(r->sortingLayerName(), "UIPopup");
    EXPECT_EQ(r->sortingOrder(), 40);
  }
  // The fudge is the old order divided by -10: -2 gives 0.2 and 3 gives -0.3.
  EXPECT_FLOAT_EQ(own->sortingFudge(), 0.2f);
  EXPECT_FLOAT_EQ(sparks->sortingFudge(), -0.3f);
}

}  // namespace
}  // namespace corelibtest
