// The headless pictures of the cloud curtain shut over the screen and of the busy spinner over
// the screen it waits on, the spinner's in a real window too.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>

#include "ShellWindowFixture.h"
#include "engine_sdl/SceneFixture.h"
#include "screens/shell/UIFormCloud.h"
#include "screens/shell/UIFormLoading.h"

namespace {

class ShellPicturesTest : public e2etest::ShellWindowTest {
 protected:
  // Of the pixels in the box (every fourth each way), those that pass.
  template <class Test>
  static int Count(const engine::Bitmap& image, int x0, int y0, int x1, int y1, Test test) {
    int n = 0;
    for (int y = y0; y < y1; y += 4)
      for (int x = x0; x < x1; x += 4) n += test(image.GetPixel(x, y));
    return n;
  }
  static bool Light(engine::Color c) { return std::min({c.r, c.g, c.b}) > 0.75f; }
  static bool Vivid(engine::Color c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > 0.3f; }

  // The spinner's ring: 60 px round the middle of the screen.
  static constexpr float kRing = 60;
  static engine::Color OnRing(const engine::Bitmap& image, float degrees) {
    float a = degrees * 3.14159265f / 180;
    return image.GetPixel(static_cast<int>(std::lround(360 + kRing * std::cos(a))),
                          static_cast<int>(std::lround(640 - kRing * std::sin(a))));
  }
  // Where on the ring the spinner's bright head is, in degrees anticlockwise from the right.
  static float Head(const engine::Bitmap& image) {
    float best = -1, at = 0;
    for (float d = 0; d < 360; d += 2) {
      engine::Color c = OnRing(image, d);
      if (c.r + c.g + c.b > best) best = c.r + c.g + c.b, at = d;
    }
    return at;
  }
  // The spinner opened, drawn, and drawn again 9 frames (0.15 s) later.
  template <class Draw>
  void SpinnerTwice(Draw draw, std::optional<engine::Bitmap>& first, std::optional<engine::Bitmap>& later) {
    ASSERT_TRUE(qb::UI_ManagerEx::PopUpForm<qb::UIFormLoading>(qb::UI_Manager::GetInstance()));
    Frames(20);
    first = draw("UIFormLoading");
    Frames(9);
    later = draw("UIFormLoading_later");
    ASSERT_TRUE(first && later);
  }
  // A rounded board in the middle, a coloured ring on it turning clockwise a turn in 0.9 s, and
  // nothing else over the screen.
  static void ExpectSpinner(const engine::Bitmap& first, const engine::Bitmap& later) {
    engine::Color face = first.GetPixel(360, 745), backdrop = first.GetPixel(100, 640);
    EXPECT_GT(face.b, face.r + 0.1f) << "the board's blue face";
    EXPECT_LT(face.r + face.g + face.b, 1.2f) << "a dark board the ring stands out of";
    EXPECT_LT(Distance(first.GetPixel(243, 523), backdrop), 0.05f) << "the board's corners are rounded off";
    EXPECT_GT(Distance(first.GetPixel(250, 640), backdrop), 0.1f) << "the board's edge";
    EXPECT_LT(Distance(first.GetPixel(360, 640), first.GetPixel(270, 640)), 0.05f) << "the ring is hollow";
    int vivid = 0;
    for (float d = 0; d < 360; d += 5) vivid += Vivid(OnRing(first, d));
    EXPECT_GT(vivid, 72 / 2) << "the coloured arc goes most of the way round";
    float turned = std::fmod(Head(first) - Head(later) + 360, 360);
    EXPECT_NEAR(turned, 60, 12) << "a sixth of a turn clockwise in 0.15 s";
    EXPECT_EQ(Count(first, 0, 0, 720, 400, Vivid), 0) << "nothing else is drawn";
  }
};

using ShellPicturesWindowTest = sdltest::InWindow<ShellPicturesTest>;

}  // namespace

TEST_F(ShellPicturesTest, TheShutCurtainCoversTheWholeScreenWithLightClouds) {
  auto* curtain = qb::UI_ManagerEx::PopUpForm<qb::UIFormCloud>(qb::UI_Manager::GetInstance());
  ASSERT_TRUE(curtain);
  bool shut = false;
  curtain->InitWith(true, [&] { shut = true; });
  for (int i = 0; i < 240 && !shut; ++i) Frames(1);
  ASSERT_TRUE(shut);
  auto image = Picture("UIFormCloud");
  ASSERT_TRUE(image);
  int all = (720 / 4) * (1280 / 4);
  EXPECT_GT(Count(*image, 0, 0, 720, 1280, Light), all * 8 / 10) << "clouds over at least 80 % of the screen";
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(ShellPicturesTest, TheSpinnerTurnsAColouredRingOnARoundedBoardInTheMiddle) {
  std::optional<engine::Bitmap> first, later;
  SpinnerTwice([](const char* name) { return Picture(name); }, first, later);
  if (HasFatalFailure()) return;
  ExpectSpinner(*first, *later);
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(ShellPicturesWindowTest, TheWindowDrawsTheTurningSpinnerToo) {
  ASSERT_EQ(engine::Screen::width(), 720) << "the display gave another window size";
  std::filesystem::create_directories("screenshots");
  std::optional<engine::Bitmap> first, later;
  SpinnerTwice(
      [this](const char* name) {
        auto pixels = platform->RenderAndRead();
        EXPECT_TRUE(platform->SaveScreenshot(std::string("screenshots/") + name + "_window.png"));
        return pixels;
      },
      first, later);
  if (HasFatalFailure()) return;
  ExpectSpinner(*first, *later);
}
