// The headless pictures of the cloud curtain shut over the screen and of the busy spinner over
// the screen it waits on.
#include <algorithm>

#include "ShellWindowFixture.h"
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
};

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

TEST_F(ShellPicturesTest, TheSpinnerTurnsItsColouredDotsOnADarkBoardInTheMiddle) {
  ASSERT_TRUE(qb::UI_ManagerEx::PopUpForm<qb::UIFormLoading>(qb::UI_Manager::GetInstance()));
  Frames(20);
  auto image = Picture("UIFormLoading");
  ASSERT_TRUE(image);
  engine::Color corner = image->GetPixel(250, 530);
  EXPECT_LT(corner.r + corner.g + corner.b, 0.9f) << "the dark board (240 px square, centred)";
  EXPECT_GT(Count(*image, 260, 540, 460, 740, Vivid), 20) << "the spinner's dots";
  EXPECT_EQ(Count(*image, 0, 0, 720, 400, Vivid), 0) << "nothing else is drawn";
  EXPECT_TRUE(problems.empty()) << problems.front();
}
