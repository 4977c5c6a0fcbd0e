#pragma once
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "RenderFixture.h"
#include "TouchSteps.h"
#include "engine/input/Input.h"
#include "engine/render/TextMeasurer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {
inline void PrintTo(const Rect& r, std::ostream* os) { *os << "{" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << "}"; }
inline void PrintTo(const Vec2& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
}  // namespace engine

namespace enginetest {

// A design-sized screen with an overlay canvas (canvas units are screen pixels, from the
// bottom-left) and an event system; text is measured by the engine's estimate, so layouts are
// the same on every machine.
class UITest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    engine::TextMeasurer::Install(nullptr);
    canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
    events = engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
  }

  // Makes rect cover a screen rectangle (x, y from the bottom-left) under the canvas.
  static void Place(engine::RectTransform* rect, engine::Rect screen) {
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetPivot({0, 0});
    rect->SetSizeDelta(screen.size());
    rect->SetAnchoredPosition(screen.min());
  }

  // A plain coloured image over a screen rectangle, under parent (the canvas by default).
  engine::Image* Panel(const std::string& name, engine::Rect screen, engine::Transform* parent = nullptr) {
    auto* image = engine::GameObject::Create(name, parent ? parent : canvas->transform())->AddComponent<engine::Image>();
    if (!parent) Place(image->rectTransform(), screen);
    return image;
  }

  template <typename T>
  T* Widget(const std::string& name, engine::Rect screen) {
    engine::Image* image = Panel(name, screen);
    return image->gameObject()->AddComponent<T>();
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_->Step();
  }
  // The pointer pressed at a point (one frame), moved through points (a frame each), lifted.
  void Press(engine::Vec2 at) { PressAt(*engine_, at); }
  void MoveTo(engine::Vec2 at) { MoveTouchTo(*engine_, at); }
  void Lift(engine::Vec2 at) { LiftAt(*engine_, at); }
  void Tap(engine::Vec2 at) {
    Press(at);
    Lift(at);
  }
  // A drag in steps frames, then a lift (with the finger held still for a frame before it when
  // hold is set, so nothing glides on).
  void Drag(engine::Vec2 from, engine::Vec2 to, int steps, bool hold = false) {
    Press(from);
    for (int i = 1; i <= steps; ++i) MoveTo(engine::Vec2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
    if (hold) {
      engine::Input::PushTouch(0, engine::TouchPhase::Stationary, to);
      Frames(1);
    }
    Lift(to);
  }

  engine::Canvas* canvas = nullptr;
  engine::EventSystem* events = nullptr;
};

// Writes the pointer events it receives into a log as "<name>.<event>".
class PointerLog : public engine::Component,
                   public engine::IPointerEnterHandler,
                   public engine::IPointerExitHandler,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler,
                   public engine::IPointerClickHandler,
                   public engine::IBeginDragHandler,
                   public engine::IDragHandler,
                   public engine::IEndDragHandler,
                   public engine::IScrollHandler {
 public:
  void Bind(std::vector<std::string>* log, std::string name) {
    log_ = log;
    name_ = std::move(name);
  }
  void OnPointerEnter(engine::PointerEventData&) override { Note("enter"); }
  void OnPointerExit(engine::PointerEventData&) override { Note("exit"); }
  void OnPointerDown(engine::PointerEventData&) override { Note("down"); }
  void OnPointerUp(engine::PointerEventData&) override { Note("up"); }
  void OnPointerClick(engine::PointerEventData&) override { Note("click"); }
  void OnBeginDrag(engine::PointerEventData&) override { Note("begin drag"); }
  void OnDrag(engine::PointerEventData&) override { Note("drag"); }
  void OnEndDrag(engine::PointerEventData&) override { Note("end drag"); }
  void OnScroll(engine::PointerEventData& data) override { Note("scroll " + std::to_string(static_cast<int>(data.scrollDelta.y))); }

 private:
  void Note(const std::string& what) {
    if (log_) log_->push_back(name_ + "." + what);
  }
  std::vector<std::string>* log_ = nullptr;
  std::string name_;
};

}  // namespace enginetest
