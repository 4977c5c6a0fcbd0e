#pragma once

namespace qb {

// How detached bubbles drop: the stagger by row distance and the fall path's shape. Set in the
// play scene; the falling runner reads the stagger.
struct DropData {
  float delayTime = 0.01f;  // seconds per step of row distance
  int delaySpaceRows = 2;   // rows per step
  float rowTime = 0.08f;
  float cdx = 0.25f;
  float cdy = 0.5f;
  int lineStart = 5;
  int lineEnd = 7;
};

}  // namespace qb
