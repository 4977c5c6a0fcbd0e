#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position;       // screen pixels from the bottom-left, y up
  Vec2 deltaPosition;  // since the last frame
  float deltaTime = 0; // time since the last frame (unscaled)
  TouchPhase phase = TouchPhase::Began;
};

enum class KeyCode {
  None, Escape, Return, Space, Backspace, Tab, Delete, LeftArrow, RightArrow, UpArrow, DownArrow,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Count
};

// Touches and keys as the frame sees them. Backends (the window's mouse and keyboard) and
// scripts (tests, autoplay) push raw events into one feed; at the start of every frame, after
// the platform polled its events, the feed is applied in order with at most one change per
// finger and per key in a frame (a later change waits for the next frame, so a tap pushed at
// once still has a began frame and an ended frame). A finger without a change that frame is
// stationary; an ended or cancelled finger is gone the frame after. With multi-touch off (the
// default) only the first finger down is seen until it lifts.
//
// Typed text and the mouse wheel come through the same feed: the text typed since the last
// frame (UTF-8, as the keyboard composed it) and the wheel's movement are the frame's, all of
// it. A text field that wants typing switches text input on; the backend then starts the
// platform's text input (the phone's keyboard).
class Input {
 public:
  static int touchCount();
  // An index out of range is logged and gives a default touch.
  static Touch GetTouch(int index);
  static const std::vector<Touch>& touches();
  static bool multiTouchEnabled();
  static void SetMultiTouchEnabled(bool enabled);

  // Went down this frame / is held / went up this frame. The back key is Escape.
  static bool GetKeyDown(KeyCode key);
  static bool GetKey(KeyCode key);
  static bool GetKeyUp(KeyCode key);

  // Text typed since the last frame (UTF-8); empty when none.
  static const std::string& inputString();
  // The wheel's movement this frame in screen pixels (y up: away from the player) and where the
  // mouse was.
  static Vec2 mouseScrollDelta();
  static Vec2 mouseScrollPosition();
  // Whether a text field wants typed text (the backend starts and stops text input from it).
  static bool textInputActive();
  static void SetTextInputActive(bool active);

  // The feed. Phases Began, Moved, Ended and Canceled change the finger; Stationary only holds
  // it still for one frame (scripts use it to wait). Moves of a finger that is not down, and a
  // second Began of one that is, are ignored.
  static void PushTouch(int fingerId, TouchPhase phase, Vec2 position);
  static void PushKey(KeyCode key, bool down);
  static void PushText(std::string_view utf8);
  static void PushScroll(Vec2 position, Vec2 delta);
  // A whole tap (began, then ended a frame later) at one point.
  static void PushTap(int fingerId, Vec2 position);
  // A drag from one point to another in steps moves, then ended.
  static void PushDrag(int fingerId, Vec2 from, Vec2 to, int steps);
  // Events not applied yet.
  static size_t pendingCount();

  // The engine calls these: once per frame after the platform's events, and for a new engine.
  static void BeginFrame(float deltaTime);
  static void Reset();
};

}  // namespace engine
