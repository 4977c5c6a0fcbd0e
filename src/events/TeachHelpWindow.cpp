/*
 * Runs a help pop-up whose close button stays hidden until the opening animation has played.
 * Deserialize resolves the two handles that Init then works with. Init hides the button, starts
 * the animation and leaves the rest to the completion callback.
 */
#include "events/TeachHelpWindow.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Button.h"
#include "events/EventWindow.h"
#include "scene/MarrowGraphicEx.h"

namespace qb {

void TeachHelpWindow::ClearUIComponents() {
  tc_teach.Reset();
  btn_close.Reset();
}

void TeachHelpWindow::Deserialize(const engine::Fields& fields) {
  tc_teach = fields.ComponentRef<engine::SkeletonGraphic>("tc_teach");
  btn_close = fields.ComponentRef<engine::Button>("btn_close");
}

void TeachHelpWindow::Init() {
  if (btn_close) {
    btn_close->gameObject()->SetActive(false);
    btn_close->onClick().Add([this] { EventWindow::Close(this); });
  }
  if (!tc_teach) return;
  MarrowGraphicEx::SetAnimation(tc_teach.Get(), 0, "show", false);
  MarrowGraphicEx::AddCompleteCallback(tc_teach.Get(), [this](engine::TrackEntry& done) {
    // The looping "stand" reports its completions here too; the name test keeps them from starting
    // it over. The handle is tested because the callback runs later.
    if (!tc_teach || done.animationName() != "show") return;
    MarrowGraphicEx::SetAnimation(tc_teach.Get(), 0, "stand", true);
    if (btn_close) btn_close->gameObject()->SetActive(true);
  });
}

}  // namespace qb
