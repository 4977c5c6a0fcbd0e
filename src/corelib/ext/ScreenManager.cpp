/*
 * Copies the engine's screen values into the manager's fields in Awake, through the same Init that
 * callers can use to replace them.
 */
#include "corelib/ext/ScreenManager.h"

#include "engine/render/Screen.h"

namespace qb {

void ScreenManager::Awake() {
  Init(engine::Screen::width(), engine::Screen::height(), engine::Screen::refreshRate(), engine::Screen::safeArea());
}

void ScreenManager::Init(int w, int h, int rr, engine::Rect sa) {
  width_ = w;
  height_ = h;
  refreshRate_ = rr;
  safeArea_ = sa;
}

}  // namespace qb
