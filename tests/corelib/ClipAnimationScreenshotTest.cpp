// One frame of a frame animation as the software renderer draws it: seven 100 px sprites of two
// textures in the order A, A, A, B, A, A, A (three submeshes), the fifth turned a quarter by its
// flip code and the last made half-transparent by a transform. Written to
// screenshots/clip_frame.png in the build folder.
#include <gtest/gtest.h>


#include "../engine/RenderFixture.h"
#include "ClipBinary.h"
#include "corelib/clipanim/ClipAnimation.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "support/Screenshot.h"

namespace {

using engine::Color;

// A texture of one colour with a yellow band along its top 20 rows, so a turn shows.
std::shared_ptr<engine::Material> Banded(const char* name, Color body) {
  auto material = cliptest::SolidMaterial(name, body, 100, 100);
  auto& texture = *material->mainTexture();
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 100; ++x) texture.SetPixel(x, y, {1, 1, 0, 1});
  return material;
}

float Distance(Color a, Color b) { return std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)}) * 255; }

class ClipAnimationScreenshotTest : public enginetest::RenderTest {};

}  // namespace

TEST_F(ClipAnimationScreenshotTest, ThreeSubmeshFrame) {
  camera->SetBackgroundColor({0.1f, 0.1f, 0.15f, 1});
  cliptest::ClipBinary b;
  b.textures = {{"A", {}}, {"B", {}}};
  b.modules = {{0, 0, 0, 100, 100}, {1, 0, 0, 100, 100}};
  b.transforms = {{0, 100, 100, 0x80FFFFFFu}};
  std::vector<cliptest::ClipBinary::Sprite> sprites;
  const int modules[] = {0, 0, 0, 1, 0, 0, 0};
  for (int k = 0; k < 7; ++k) sprites.push_back({k == 4 ? 1 : 0, modules[k], 100 * k, 0, k == 6 ? 0 : -1});
  b.frames = {sprites};
  b.actions = {{{1, 0}}};
  auto asset = std::make_shared<qb::ClipAnimationDataAsset>("frame");
  asset->ClipAnimationBin_ = b.Write();
  asset->SourceMaterialList_ = {Banded("A", {0.9f, 0.2f, 0.2f, 1}), Banded("B", {0.2f, 0.3f, 0.9f, 1})};

  auto* go = engine::GameObject::Create("clip");
  go->AddComponent<engine::MeshFilter>();
  go->AddComponent<engine::MeshRenderer>();
  go->transform()->SetPosition({-3.5f, 0.5f, 0});  // the frame's top-left corner, centred on screen
  auto* player = go->AddComponent<qb::ClipAnimation>();
  player->SetClipAnimationDataAsset(asset);
  ASSERT_EQ(player->GetComponent<engine::MeshFilter>()->mesh()->subMeshCount(), 3);
  engine_->Step();

  auto pixels = testsupport::Screenshot("clip_frame");
  ASSERT_TRUE(pixels);
  // Sprite k covers x 10 + 100k to 110 + 100k, y 590 to 690; its band is the top 20 rows.
  auto at = [&](int k, int dx, int dy) { return pixels->GetPixel(10 + 100 * k + dx, 590 + dy); };
  const Color red{0.9f, 0.2f, 0.2f, 1}, blue{0.2f, 0.3f, 0.9f, 1}, yellow{1, 1, 0, 1}, back{0.1f, 0.1f, 0.15f, 1};
  constexpr float kTolerance = 16;
  for (int k : {0, 1, 2, 5}) {
    EXPECT_LT(Distance(at(k, 50, 60), red), kTolerance) << k;
    EXPECT_LT(Distance(at(k, 50, 8), yellow), kTolerance) << k;
  }
  EXPECT_LT(Distance(at(3, 50, 60), blue), kTolerance);
  EXPECT_LT(Distance(at(3, 50, 8), yellow), kTolerance);
  // Flip code 1 turns the module a quarter: its band runs down one side instead of the top.
  EXPECT_LT(Distance(at(4, 50, 8), red), kTolerance);
  EXPECT_TRUE(Distance(at(4, 8, 50), yellow) < kTolerance || Distance(at(4, 92, 50), yellow) < kTolerance);
  // The half-transparent one over the backdrop.
  EXPECT_LT(Distance(at(6, 50, 60), Color::Lerp(back, red, 128 / 255.0f)), kTolerance);
  EXPECT_LT(Distance(at(3, 50, 120), back), kTolerance);
}
