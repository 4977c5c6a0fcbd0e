/*
 * Checks that an object with the follower component is active only while its toggle's state
 * differs from the state saved in the component, and that a destroyed follower stops listening.
 */
#include "corelib/widgets/UI_ToggleExtend.h"

#include <gtest/gtest.h>

#include "engine/UIFixture.h"
#include "engine/ui/Toggle.h"

namespace corelibtest {
namespace {

class UI_ToggleExtendTest : public enginetest::UITest {};

TEST_F(UI_ToggleExtendTest, TheObjectShowsWhileTheToggleDiffersFromTheSavedState) {
  auto* toggle = Widget<engine::Toggle>("sound", {100, 100, 80, 80});
  auto* onMark = engine::GameObject::Create("on mark", canvas->transform())->AddComponent<qb::UI_ToggleExtend>();
  // The toggle starts on, so a saved false differs and shows this object; offMark keeps the
  // default and starts hidden.
  onMark->mSaveCheck_ = false;
  onMark->SetToggle(toggle);
  auto* offMark = engine::GameObject::Create("off mark", canvas->transform())->AddComponent<qb::UI_ToggleExtend>();
  offMark->SetToggle(toggle);
  Frames(1);
  EXPECT_TRUE(onMark->gameObject()->activeSelf());
  EXPECT_FALSE(offMark->gameObject()->activeSelf());
  // Both objects switch inside SetIsOn, with no frame in between.
  toggle->SetIsOn(false);
  EXPECT_FALSE(onMark->gameObject()->activeSelf());
  EXPECT_TRUE(offMark->gameObject()->activeSelf());
  engine::Destroy(offMark->gameObject());
  Frames(1);
  toggle->SetIsOn(true);  // a destroyed follower has left the toggle's listeners
  EXPECT_EQ(toggle->onValueChanged().Count(), 1u);
}

}  // namespace
}  // namespace corelibtest
