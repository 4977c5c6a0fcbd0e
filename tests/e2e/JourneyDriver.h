#pragma once
// A scripted player for the real game (qb::Game): steps of a table, each a tap or a fling on a
// widget named by its path, gestures the step works out from the screen as it stands (the shots
// of a level), or only time, then a wait until the screen shows what the step
// expects, its checks and, where asked, its picture. The player's hand is the window's mouse
// (SDL events pushed at the widget's place) in a window and the touch feed headless; nothing
// else moves the game on.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Game.h"
#include "board/pack/LevelManager.h"
#include "board/rules/GamePlayConfig.h"
#include "foundation/FileCacheUtil.h"
#include "play/GameLayer.h"
#include "play/control/GameControl.h"
#include "scene/AssetManager.h"
#include "services/data/GameData.h"
#include "corelib/window/UI_Manager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/PngFile.h"
#include "engine/render/SpriteDrawTally.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRaycast.h"
#include "engine_sdl/OffscreenRenderer.h"
#include "engine_sdl/SceneFixture.h"
#include "engine_sdl/SdlWindowPlatform.h"
#include "support/ReferencePicture.h"

namespace journey {

namespace fs = std::filesystem;

// The SDK wrapper traces its banner call at warning level; it names no fault.
constexpr std::string_view kSdkTrace = "showBanner";

// Lines the game logs while one lives, at warning level and above.
class Problems {
 public:
  Problems()
      : old_(engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
          if (level >= engine::LogLevel::Warning) lines.emplace_back(line);
        })) {}
  ~Problems() { engine::Log::SetSink(old_); }
  std::vector<std::string> lines;

 private:
  engine::Log::Sink old_;
};

// What the screen shows at the end of a frame, as a step's wait and checks read it.
class Screen {
 public:
  // The first active object (or any, with hiddenToo) at a path of names, each below the one
  // before ("a/b" finds a "b" anywhere below an "a"; "[label=2]" names an object by a child
  // label's text); none when there is none.
  static engine::GameObject* Find(std::string_view path, bool hiddenToo = false) {
    std::vector<std::string_view> names;
    for (size_t at = 0; at <= path.size();) {
      size_t slash = std::min(path.find('/', at), path.size());
      names.push_back(path.substr(at, slash - at));
      at = slash + 1;
    }
    engine::Engine* engine = engine::Engine::Instance();
    if (!engine) return nullptr;
    for (engine::Scene* scene : engine->loadedScenes())
      for (engine::GameObject* root : scene->roots())
        if (engine::GameObject* found = Below(root->transform(), names, 0, hiddenToo)) return found;
    return nullptr;
  }
  static bool Shown(std::string_view path) { return Find(path) != nullptr; }
  // The text of a shown label (or a hidden one too); "" when there is none.
  static std::string TextOf(std::string_view path, bool hiddenToo = false) {
    engine::GameObject* object = Find(path, hiddenToo);
    engine::Text* text = object ? object->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : std::string();
  }
  // The middle of a shown widget in screen pixels, through its canvas's camera.
  static std::optional<engine::Vec2> Centre(std::string_view path) {
    engine::GameObject* object = Find(path);
    auto* rect = object ? object->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return std::nullopt;
    auto* canvas = object->GetComponentInParent<engine::Canvas>();
    engine::Rect box = rect->ScreenBox(canvas ? canvas->rootCanvas()->eventCamera() : nullptr);
    return engine::Vec2{box.x + box.width / 2, box.y + box.height / 2};
  }
  // Whether a tap at a point reaches the widget: the topmost target there is it or lies below it.
  static bool Reaches(std::string_view path, engine::Vec2 at) {
    engine::GameObject* object = Find(path);
    auto hits = engine::UIRaycast::RaycastAll(at);
    if (!object || hits.empty()) return false;
    for (engine::Transform* t = hits.front()->transform(); t; t = t->parent())
      if (t->gameObject() == object) return true;
    return false;
  }
  static std::string SceneName() {
    engine::Engine* engine = engine::Engine::Instance();
    return engine && engine->activeScene() ? engine->activeScene()->name() : std::string();
  }
  static bool WindowOpen(const std::string& name) {
    qb::UI_Manager* manager = qb::UI_Manager::GetInstance();
    return manager && manager->IsWindowExist(name);
  }

 private:
  // A name, or "[child=text]": an object with a child label of that name showing that text.
  static bool Matches(engine::Transform* at, std::string_view name) {
    if (name.empty() || name.front() != '[' || name.back() != ']') return at->gameObject()->name() == name;
    std::string_view label = name.substr(1, name.size() - 2);
    size_t equals = label.find('=');
    if (equals == std::string_view::npos) return false;
    engine::Transform* child = at->Find(label.substr(0, equals));
    auto* text = child ? child->gameObject()->GetComponent<engine::Text>() : nullptr;
    return text && text->text() == label.substr(equals + 1);
  }
  static engine::GameObject* Below(engine::Transform* at, const std::vector<std::string_view>& names, size_t next, bool hiddenToo) {
    engine::GameObject* object = at->gameObject();
    if (!hiddenToo && !object->activeInHierarchy()) return nullptr;
    if (Matches(at, names[next]) && ++next == names.size()) return object;
    for (int i = 0; i < at->childCount(); ++i)
      if (engine::GameObject* found = Below(at->GetChild(i), names, next, hiddenToo)) return found;
    return nullptr;
  }
};

// The player's hand: a press, moves and a release at screen points, as mouse events in the
// window or as the touch feed those events become headless.
class Hand {
 public:
  explicit Hand(engine::SdlWindowPlatform* window) : window_(window) {}
  void Press(engine::Vec2 at) { Mouse(SDL_MOUSEBUTTONDOWN, engine::TouchPhase::Began, at); }
  void Move(engine::Vec2 at) { Mouse(SDL_MOUSEMOTION, engine::TouchPhase::Moved, at); }
  void Release(engine::Vec2 at) { Mouse(SDL_MOUSEBUTTONUP, engine::TouchPhase::Ended, at); }
  // Closes the window as its close button does; headless there is none.
  void CloseWindow() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
  }

 private:
  void Mouse(uint32_t type, engine::TouchPhase phase, engine::Vec2 at) {
    if (!window_) {
      engine::Input::PushTouch(0, phase, at);
      return;
    }
    engine::Vec2 point = window_->ToWindowPoint(at);
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = static_cast<int>(std::lround(point.x));
      e.motion.y = static_cast<int>(std::lround(point.y));
      e.motion.state = SDL_BUTTON_LMASK;
    } else {
      e.button.button = SDL_BUTTON_LEFT;
      e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      e.button.clicks = 1;
      e.button.x = static_cast<int>(std::lround(point.x));
      e.button.y = static_cast<int>(std::lround(point.y));
    }
    SDL_PushEvent(&e);
  }
  engine::SdlWindowPlatform* window_;
};

// Counts the frames running in which a point has stood still (moved under half a pixel since the
// frame before) where it counts; any other frame starts the count again.
class Stillness {
 public:
  int Next(std::optional<engine::Vec2> at, bool counts = true) {
    bool still = at && last_ && std::hypot(at->x - last_->x, at->y - last_->y) < 0.5f;
    last_ = at;
    frames_ = still && counts ? frames_ + 1 : 0;
    return frames_;
  }
  void Reset() {
    last_.reset();
    frames_ = 0;
  }

 private:
  std::optional<engine::Vec2> last_;
  int frames_ = 0;
};

// A picture is not blank: more than 16 colours, none over 90 % of the pixels.
inline ::testing::AssertionResult NotBlank(const engine::Bitmap& picture) {
  std::map<uint32_t, size_t> counts;
  const auto& bytes = picture.pixels();
  for (size_t i = 0; i + 3 < bytes.size(); i += 4)
    ++counts[(uint32_t{bytes[i]} << 16) | (uint32_t{bytes[i + 1]} << 8) | bytes[i + 2]];
  size_t pixels = bytes.size() / 4, most = 0;
  for (const auto& [colour, count] : counts) most = std::max(most, count);
  if (counts.size() > 16 && most * 10 <= pixels * 9) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << counts.size() << " colours, the commonest on " << most * 100 / std::max<size_t>(pixels, 1) << " % of the pixels";
}

// The share of pixels (of the smaller picture's area, compared at its scale) whose colours differ
// by more than a tolerance in a channel.
inline double DifferentShare(const engine::Bitmap& a, const engine::Bitmap& b, int tolerance = 48) {
  int w = std::min(a.width(), b.width()), h = std::min(a.height(), b.height());
  if (w == 0 || h == 0) return 1;
  size_t different = 0;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const uint8_t* p = a.pixels().data() + (static_cast<size_t>(y * a.height() / h) * a.width() + x * a.width() / w) * 4;
      const uint8_t* q = b.pixels().data() + (static_cast<size_t>(y * b.height() / h) * b.width() + x * b.width() / w) * 4;
      for (int c = 0; c < 3; ++c) {
        if (std::abs(p[c] - q[c]) > tolerance) {
          ++different;
          break;
        }
      }
    }
  }
  return static_cast<double>(different) / (static_cast<double>(w) * h);
}

inline bool WritePng(const engine::Bitmap& picture, const fs::path& path) {
  fs::create_directories(path.parent_path());
  return testsupport::SavePng(picture, path);
}

// One step of a journey.
struct Step {
  enum class Act { Wait, Tap, TapEach, Fling, Drag, Gesture, AutoAttack, CloseWindow };
  // A gesture the step works out when it acts: the screen points of the press, of one move a
  // frame and of the release (the last), and how many frames the hand rests before it lets go;
  // none while the screen is not ready for it.
  struct Strokes {
    std::vector<engine::Vec2> points;
    int hold = 0;
    std::string heldPicture;  // kept in the last frame the hand holds, when named
  };
  using Plan = std::function<std::optional<Strokes>()>;
  std::string name;  // names the step in failures and its picture
  Act act = Act::Wait;
  std::string widget;             // the widget tapped or flung
  std::vector<std::string> widgets;  // TapEach: whichever of these shows is tapped, again and again
  engine::Vec2 fling;             // a fling's way, in screen pixels
  std::function<bool()> until;    // the step is over once this holds...
  int frames = 600;               // ...within this many frames
  std::function<void()> check;    // then this is checked
  Plan plan;                      // Gesture: what the hand does, worked out when it acts
  std::function<void()> developer;  // the developer switch an auto-attack step turns on
  bool shot = false;              // and its picture kept

  // The steps of a table: waiting, a tap and a fling on a widget, the auto attack switched on,
  // the window closed; then what is checked, and the picture kept.
  static Step Wait(std::string name, std::function<bool()> until, int frames) { return Make(std::move(name), Act::Wait, "", std::move(until), frames); }
  static Step Tap(std::string name, std::string widget, std::function<bool()> until, int frames) {
    return Make(std::move(name), Act::Tap, std::move(widget), std::move(until), frames);
  }
  static Step Fling(std::string name, std::string widget, engine::Vec2 way, std::function<bool()> until, int frames) {
    Step step = Make(std::move(name), Act::Fling, std::move(widget), std::move(until), frames);
    step.fling = way;
    return step;
  }
  // Taps whichever of the widgets shows, one after another, until the step is over (the
  // close buttons of the windows a screen may open first, say).
  static Step TapEach(std::string name, std::vector<std::string> widgets, std::function<bool()> until, int frames) {
    Step step = Make(std::move(name), Act::TapEach, "", std::move(until), frames);
    step.widgets = std::move(widgets);
    return step;
  }
  // A slow drag that stops before it lets go, so the list it moves does not glide on.
  static Step Drag(std::string name, std::string widget, engine::Vec2 way, std::function<bool()> until, int frames) {
    Step step = Make(std::move(name), Act::Drag, std::move(widget), std::move(until), frames);
    step.fling = way;
    return step;
  }
  // Gestures the plan works out, one after another, until the step is over (the shots that win
  // a level, say, each aimed at the board the last one left).
  static Step Gesture(std::string name, Plan plan, std::function<bool()> until, int frames) {
    Step step = Make(std::move(name), Act::Gesture, "", std::move(until), frames);
    step.plan = std::move(plan);
    return step;
  }
  static Step AutoAttack(std::string name, std::function<void()> switchOn, std::function<bool()> until, int frames) {
    Step step = Make(std::move(name), Act::AutoAttack, "", std::move(until), frames);
    step.developer = std::move(switchOn);
    return step;
  }
  static Step CloseWindow(std::string name) { return Make(std::move(name), Act::CloseWindow, "", nullptr, 0); }
  Step Then(std::function<void()> checks) && {
    check = std::move(checks);
    return std::move(*this);
  }
  Step Shot() && {
    shot = true;
    return std::move(*this);
  }

 private:
  static Step Make(std::string name, Act act, std::string widget, std::function<bool()> until, int frames) {
    Step step;
    step.name = std::move(name);
    step.act = act;
    step.widget = std::move(widget);
    step.until = std::move(until);
    step.frames = frames;
    return step;
  }
};

// Runs steps frame by frame, called after every frame the game steps.
class Player {
 public:
  Player(std::vector<Step> steps, fs::path pictures) : steps_(std::move(steps)), pictures_(std::move(pictures)) {}

  // After a frame: false once every step has run or one has failed.
  bool AfterFrame(engine::SdlWindowPlatform* window) {
    if (!hand_) hand_.emplace(window);
    window_ = window;
    ++framesRun_;
    for (const auto& watch : watches_) watch();
    if (next_ >= steps_.size()) return false;
    Step& step = steps_[next_];
    if (!acted_) {
      if (!Act(step)) return Waited(step);
      acted_ = true;
    }
    if (pending_) {
      pending_();  // the rest of a gesture, one part a frame
      return true;
    }
    if (step.until && !step.until()) {
      // The next window's button; the next gesture.
      if (step.act == Step::Act::TapEach || step.act == Step::Act::Gesture) acted_ = false;
      return Waited(step);
    }
    if (step.check) step.check();
    if (step.shot) Shoot(step.name);
    ++next_;
    acted_ = false;
    stepFrames_ = 0;
    return next_ < steps_.size() && !::testing::Test::HasFatalFailure();
  }

  // Called after every frame before the steps (a watch on the loading bar, say).
  void Watch(std::function<void()> watch) { watches_.push_back(std::move(watch)); }
  bool Finished() const { return next_ == steps_.size(); }
  const std::string& StepName() const { return next_ < steps_.size() ? steps_[next_].name : done_; }
  long FramesRun() const { return framesRun_; }

 private:
  // The step's action, once its widget is there to take it; false while it waits.
  bool Act(Step& step) {
    switch (step.act) {
      case Step::Act::Wait: return true;
      case Step::Act::AutoAttack:
        step.developer();
        return true;
      case Step::Act::CloseWindow:
        if (window_) hand_->CloseWindow();
        return true;
      case Step::Act::Gesture: {
        if (step.until && step.until()) return true;
        std::optional<Step::Strokes> strokes = step.plan();
        if (!strokes || strokes->points.empty()) return false;
        Perform(std::move(strokes->points), strokes->hold, std::move(strokes->heldPicture));
        return true;
      }
      case Step::Act::TapEach:
        if (step.until && step.until()) return true;
        for (const std::string& widget : step.widgets) {
          if (Screen::Shown(widget)) {
            step.widget = widget;
            break;
          }
        }
        break;
      case Step::Act::Tap:
      case Step::Act::Fling:
      case Step::Act::Drag: break;
    }
    std::optional<engine::Vec2> at = Screen::Centre(step.widget);
    // A widget still moving in, or under another, would not take the tap.
    if (stillness_.Next(at, at && Screen::Reaches(step.widget, *at)) < 3) return false;
    stillness_.Reset();
    Gesture(step, *at);
    return true;
  }
  void Gesture(const Step& step, engine::Vec2 at) {
    // A tap lifts on the next frame; a fling moves in a few large steps and lets go at speed;
    // a drag moves in many small ones and holds still before it lets go.
    int parts = step.act == Step::Act::Fling ? 6 : step.act == Step::Act::Drag ? 40 : 0;
    std::vector<engine::Vec2> points{at};
    for (int i = 1; i <= parts; ++i) points.push_back({at.x + step.fling.x * i / parts, at.y + step.fling.y * i / parts});
    Perform(std::move(points), step.act == Step::Act::Drag ? 10 : 0);
  }
  // Presses at the first point, moves to each next one a frame, and lets go at the last once
  // the hand has rested there `hold` frames more; the held picture, when named, is of the
  // frame before.
  void Perform(std::vector<engine::Vec2> points, int hold, std::string heldPicture = {}) {
    hand_->Press(points.front());
    auto part = std::make_shared<size_t>(0);
    pending_ = [this, points = std::move(points), hold, heldPicture = std::move(heldPicture), part] {
      size_t i = ++*part;
      if (i < points.size()) hand_->Move(points[i]);
      if (i + 1 >= points.size() + static_cast<size_t>(hold)) {
        if (!heldPicture.empty()) Shoot(heldPicture);
        hand_->Release(points.back());
        pending_ = nullptr;
      }
    };
  }
  bool Waited(const Step& step) {
    if (++stepFrames_ <= step.frames) return true;
    ADD_FAILURE() << "step \"" << step.name << "\" did not end within " << step.frames << " frames (scene \"" << Screen::SceneName() << "\")";
    Shoot(step.name + "-failed");
    return false;
  }
  void Shoot(const std::string& name) {
    engine::SpriteDrawTally::Reset();
    std::optional<engine::Bitmap> picture;
    if (window_) {
      picture = window_->RenderAndRead();
    } else {
      engine::OffscreenRenderer target(720, 1280);
      if (target.ok()) {
        target.Render();
        picture = target.ReadPixels();
      }
    }
    if (!picture) {
      ADD_FAILURE() << "no picture of step " << name;
      return;
    }
    EXPECT_TRUE(WritePng(*picture, pictures_ / (name + ".png"))) << name;
    EXPECT_TRUE(NotBlank(*picture)) << name;
    // Only the game's art: no generated placeholder and no sprite that no atlas holds.
    engine::SpriteDrawCounts drawn = engine::SpriteDrawTally::lastFrame();
    EXPECT_EQ(drawn.placeholder, 0) << name;
    EXPECT_EQ(drawn.missing, 0) << name;
    if (window_) {
      // The window's frame and the headless drawing of the same frame agree.
      engine::OffscreenRenderer target(720, 1280);
      if (target.ok()) {
        target.Render();
        if (auto headless = target.ReadPixels()) {
          EXPECT_LT(DifferentShare(*picture, *headless), 0.05) << name;
        }
      }
    }
  }

  std::vector<Step> steps_;
  fs::path pictures_;
  std::optional<Hand> hand_;
  engine::SdlWindowPlatform* window_ = nullptr;
  std::vector<std::function<void()>> watches_;
  size_t next_ = 0;
  bool acted_ = false;
  int stepFrames_ = 0;
  long framesRun_ = 0;
  Stillness stillness_;
  std::function<void()> pending_;
  std::string done_ = "(done)";
};

// The play scene's layer while it runs.
inline qb::GameLayer* Layer() {
  qb::GameControl* control = qb::GameControl::instance();
  return control ? control->layer.Get() : nullptr;
}

// One launch of the game with the options, the player looking after every frame it steps until
// its steps have run (beforeFrames first, once the game has made its engine). A launch is a new
// process: nothing of the last one stays in memory. Every frame must draw only the game's art,
// every step run (`what` names the launch in the message) and nothing but the SDK's trace be
// logged.
inline void RunLaunch(qb::GameOptions options, Player& player, const std::string& what,
                      const std::function<void()>& beforeFrames = {}) {
  qb::FileCacheUtil::ResetForTests();
  qb::GameData::ResetForTests();
  qb::LevelManager::ResetInstance();
  qb::AssetManager::ResetForTests();
  qb::GamePlayConfig::attack = {};
  options.driver = [&player, &beforeFrames](engine::Engine& engine) {
    if (beforeFrames) beforeFrames();
    auto* window = dynamic_cast<engine::SdlWindowPlatform*>(engine.platform());
    while (engine.Run(1) && player.AfterFrame(window)) {
    }
  };
  Problems problems;
  engine::SpriteDrawTally::Reset();
  EXPECT_EQ(qb::Game(options).Run(), qb::Game::kSuccess);
  EXPECT_EQ(engine::SpriteDrawTally::total(), engine::SpriteDrawCounts{})
      << "placeholder " << engine::SpriteDrawTally::total().placeholder << ", missing " << engine::SpriteDrawTally::total().missing;
  EXPECT_TRUE(player.Finished()) << what << "stopped at \"" << player.StepName() << "\" after " << player.FramesRun() << " frames";
  for (const auto& line : problems.lines)
    if (line != kSdkTrace) ADD_FAILURE() << "logged: " << line;
}

}  // namespace journey
