/*
 * Runs scene tests against a real window, checking the frame it draws and how SDL events turn into
 * touches, keys, pause notices and the end of the loop. Simulated events go onto SDL's own queue
 * and are looked at after the engine next steps or runs, so a test pushes first and steps
 * afterwards. The drawing tests step once after building the scene and then read the pixels back
 * through the platform.
 */
#include "engine_sdl/SdlWindowPlatform.h"

#include <SDL2/SDL.h>

#include "SceneFixture.h"
#include "engine/input/Input.h"

using sdltest::SceneTest;

namespace {
class SdlWindowPlatformTest : public sdltest::InWindow<SceneTest> {
 protected:
  // SDL copies the event into its queue, so callers may pass locals that go out of scope before
  // the next step.
  static void Push(SDL_Event e) { SDL_PushEvent(&e); }
};
}  // namespace

TEST_F(SdlWindowPlatformTest, TheWindowRendersTheSameSceneAsHeadless) {
  BuildScene();
  engine_->Step();
  ASSERT_EQ(engine::Screen::width(), 720) << "the display gave another window size";
  ASSERT_EQ(engine::Screen::height(), 1280);
  auto pixels = platform->RenderAndRead();
  ASSERT_TRUE(pixels);
  ExpectTheScene(*pixels);
}

TEST_F(SdlWindowPlatformTest, TheWindowCountsPlaceholderAndMissingSpriteDraws) {
  BuildScene();
  AddUnartedPictures();
  engine_->Step();
  engine::SpriteDrawTally::Reset();
  ASSERT_TRUE(platform->RenderAndRead());
  EXPECT_EQ(engine::SpriteDrawTally::lastFrame(), kUnartedDraws);
}

TEST_F(SdlWindowPlatformTest, MouseAndKeysReachTheInputAndClosingEndsTheLoop) {
  engine_->Step();
  SDL_Event down{};
  down.type = SDL_MOUSEBUTTONDOWN;
  down.button.button = SDL_BUTTON_LEFT;
  down.button.x = 100;
  down.button.y = 200;
  Push(down);
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_ESCAPE;
  Push(key);
  engine_->Step();
  ASSERT_EQ(engine::Input::touchCount(), 1);
  EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Began);
  // Touch positions are in screen pixels with y counted from the bottom: at 720 x 1280 the scale
  // is 1, so a press at (100, 200) is expected at (100, 1080).
  float scale = static_cast<float>(engine::Screen::width()) / 720;
  EXPECT_NEAR(engine::Input::GetTouch(0).position.x, 100 * scale, 1);
  EXPECT_NEAR(engine::Input::GetTouch(0).position.y, engine::Screen::height() - 200 * scale, 1);
  EXPECT_TRUE(engine::Input::GetKeyDown(engine::KeyCode::Escape));

  // Both motions, to x = 150 and then x = 200, are queued before a single step, to show that they
  // merge into one Moved touch with nothing left pending.
  SDL_Event moves[2]{};
  for (int i = 0; i < 2; ++i) {
    moves[i].type = SDL_MOUSEMOTION;
    moves[i].motion.x = 150 + i * 50;
    moves[i].motion.y = 200;
    Push(moves[i]);
  }
  engine_->Step();
  EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Moved);
  EXPECT_NEAR(engine::Input::GetTouch(0).position.x, 200 * scale, 1);  // one move, the latest
  EXPECT_EQ(engine::Input::pendingCount(), 0u);

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Push(quit);
  EXPECT_FALSE(engine_->Run(3));
}

TEST_F(SdlWindowPlatformTest, MinimisingPausesTheApplicationAndRestoringResumesIt) {
  struct Notices : engine::Component {
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
    std::vector<bool> pauses;
  };
  auto* notices = engine::GameObject::Create("notices")->AddComponent<Notices>();
  engine_->Step();
  auto window = [](Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    Push(e);
  };
  window(SDL_WINDOWEVENT_RESTORED);  // not minimised: no notice
  window(SDL_WINDOWEVENT_MINIMIZED);
  // Stepping between the two events gives each its own frame; a notice for the first, unneeded
  // restore would put an extra false at the front of the list.
  engine_->Step();
  window(SDL_WINDOWEVENT_RESTORED);
  engine_->Step();
  EXPECT_EQ(notices->pauses, (std::vector<bool>{true, false}));
}
