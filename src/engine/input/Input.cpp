/*
 * Queues raw touch, key, text and scroll events and turns them into per-frame input state. The
 * Push calls only append to pending; BeginFrame clears last frame's momentary values and then
 * applies queued events. It stops at a second event for the same finger or key, so a quick press
 * and release still shows as two steps. Queries read the shared state as BeginFrame left it. With
 * multi-touch off one finger is followed, and others that land meanwhile are ignored.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <deque>

#include "engine/core/Log.h"

namespace engine {

namespace {
struct Event {
  enum class Kind { Touch, Key, Text, Scroll };
  Kind kind;
  int finger;
  TouchPhase phase;
  Vec2 position;
  KeyCode key;
  bool down;
  std::string text;
  Vec2 scroll;
};

struct State {
  std::vector<Touch> touches;
  std::deque<Event> pending;
  bool multiTouch = false;
  int primaryFinger = -1;  // with multi-touch off: the one finger seen
  std::vector<int> ignoredFingers;
  std::array<bool, static_cast<size_t>(KeyCode::Count)> held{}, down{}, up{};
  std::string typed;
  Vec2 scrollDelta, scrollPosition;
  bool textInput = false;
};

State& S() {
  static State state;
  return state;
}

// Codes at or past Count share the last slot, so the key arrays are never indexed out of range.
size_t KeyIndex(KeyCode key) { return std::min(static_cast<size_t>(key), static_cast<size_t>(KeyCode::Count) - 1); }

Touch* FindTouch(int finger) {
  for (Touch& t : S().touches)
    if (t.fingerId == finger) return &t;
  return nullptr;
}

bool Ignored(int finger) {
  const auto& v = S().ignoredFingers;
  return std::find(v.begin(), v.end(), finger) != v.end();
}

void Forget(int finger) {
  auto& v = S().ignoredFingers;
  v.erase(std::remove(v.begin(), v.end(), finger), v.end());
}

void ApplyTouch(const Event& e, float dt) {
  State& s = S();
  Touch* touch = FindTouch(e.finger);
  bool lifting = e.phase == TouchPhase::Ended || e.phase == TouchPhase::Canceled;
  // An ignored finger stays ignored until it lifts, even when the primary one has gone, so a touch
  // never appears halfway through its gesture.
  if (Ignored(e.finger)) {
    if (lifting) Forget(e.finger);
    return;
  }
  if (e.phase == TouchPhase::Began) {
    if (touch) return;
    if (!s.multiTouch && s.primaryFinger >= 0 && s.primaryFinger != e.finger) {
      s.ignoredFingers.push_back(e.finger);
      return;
    }
    // Also set with multi-touch on, where it names the latest finger to land.
    s.primaryFinger = e.finger;
    s.touches.push_back({e.finger, e.position, {}, dt, TouchPhase::Began});
    return;
  }
  if (!touch) return;
  // BeginFrame has already made the touch stationary with no movement.
  if (e.phase == TouchPhase::Stationary) return;
  // Measured from the stored position, so it must come before that is overwritten.
  touch->deltaPosition = e.position - touch->position;
  touch->position = e.position;
  touch->phase = e.phase;
}
}  // namespace

int Input::touchCount() { return static_cast<int>(S().touches.size()); }

Touch Input::GetTouch(int index) {
  if (index < 0 || index >= touchCount()) {
    Log::Error("Input: touch index {} out of range (touch count {})", index, touchCount());
    return {};
  }
  return S().touches[static_cast<size_t>(index)];
}

const std::vector<Touch>& Input::touches() { return S().touches; }
bool Input::multiTouchEnabled() { return S().multiTouch; }
void Input::SetMultiTouchEnabled(bool enabled) { S().multiTouch = enabled; }

bool Input::GetKeyDown(KeyCode key) { return S().down[KeyIndex(key)]; }
bool Input::GetKey(KeyCode key) { return S().held[KeyIndex(key)]; }
bool Input::GetKeyUp(KeyCode key) { return S().up[KeyIndex(key)]; }

const std::string& Input::inputString() { return S().typed; }
Vec2 Input::mouseScrollDelta() { return S().scrollDelta; }
Vec2 Input::mouseScrollPosition() { return S().scrollPosition; }
bool Input::textInputActive() { return S().textInput; }
void Input::SetTextInputActive(bool active) { S().textInput = active; }

void Input::PushTouch(int fingerId, TouchPhase phase, Vec2 position) {
  S().pending.push_back({Event::Kind::Touch, fingerId, phase, position, KeyCode::None, false, {}, {}});
}

void Input::PushKey(KeyCode key, bool down) {
  S().pending.push_back({Event::Kind::Key, 0, TouchPhase::Began, {}, key, down, {}, {}});
}

void Input::PushText(std::string_view utf8) {
  if (!utf8.empty()) S().pending.push_back({Event::Kind::Text, 0, TouchPhase::Began, {}, KeyCode::None, false, std::string(utf8), {}});
}

void Input::PushScroll(Vec2 position, Vec2 delta) {
  S().pending.push_back({Event::Kind::Scroll, 0, TouchPhase::Began, position, KeyCode::None, false, {}, delta});
}

// Both events are queued at once, but BeginFrame takes one per finger, so the lift shows at the
// earliest a frame after the landing.
void Input::PushTap(int fingerId, Vec2 position) {
  PushTouch(fingerId, TouchPhase::Began, position);
  PushTouch(fingerId, TouchPhase::Ended, position);
}

// From x 0 to 100 in 4 steps, the moves go to 25, 50, 75 and 100, then the finger lifts at 100:
// six events, hence at least six frames. A step count below 1 becomes 1, so there is always one
// move.
void Input::PushDrag(int fingerId, Vec2 from, Vec2 to, int steps) {
  PushTouch(fingerId, TouchPhase::Began, from);
  steps = std::max(1, steps);
  for (int i = 1; i <= steps; ++i) PushTouch(fingerId, TouchPhase::Moved, Vec2::Lerp(from, to, static_cast<float>(i) / steps));
  PushTouch(fingerId, TouchPhase::Ended, to);
}

size_t Input::pendingCount() { return S().pending.size(); }

void Input::BeginFrame(float deltaTime) {
  State& s = S();
  // Last frame's lifted fingers go; the rest rest until an event says otherwise.
  s.touches.erase(std::remove_if(s.touches.begin(), s.touches.end(),
                                 [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; }),
                  s.touches.end());
  // Must follow the removal above: a lifted finger is still listed for one frame as ended, and
  // only after that may another become primary.
  if (s.primaryFinger >= 0 && !FindTouch(s.primaryFinger)) s.primaryFinger = -1;
  for (Touch& t : s.touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
    t.deltaTime = deltaTime;
  }
  s.down.fill(false);
  s.up.fill(false);
  s.typed.clear();
  s.scrollDelta = {};

  std::vector<int> changedFingers;
  std::vector<KeyCode> changedKeys;
  // Events are taken strictly in order. For A down, A up, B down, this frame takes A down and
  // stops; the next takes A up and B down.
  while (!s.pending.empty()) {
    const Event& e = s.pending.front();
    if (e.kind == Event::Kind::Text) {
      s.typed += e.text;
    } else if (e.kind == Event::Kind::Scroll) {
      s.scrollDelta += e.scroll;
      s.scrollPosition = e.position;
    } else if (e.kind == Event::Kind::Key) {
      if (std::find(changedKeys.begin(), changedKeys.end(), e.key) != changedKeys.end()) break;
      changedKeys.push_back(e.key);
      size_t k = KeyIndex(e.key);
      // A repeated down for a key already held gives no new press.
      if (e.down && !s.held[k]) s.down[k] = true;
      if (!e.down && s.held[k]) s.up[k] = true;
      s.held[k] = e.down;
    } else {
      if (std::find(changedFingers.begin(), changedFingers.end(), e.finger) != changedFingers.end()) break;
      changedFingers.push_back(e.finger);
      ApplyTouch(e, deltaTime);
    }
    // Popped last, because e refers to the front entry.
    s.pending.pop_front();
  }
}

void Input::Reset() { S() = State{}; }

}  // namespace engine
