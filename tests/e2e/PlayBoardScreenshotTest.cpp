// The play layer's board as the software renderer draws it on the design screen: rows of the six
// colours and the grey stones in each colour-blind look (plain, symbols, patterns, both), a
// landing preview and the aim line's laser segments. Written to screenshots/play_board.png in the
// build folder and checked against the atlas's own pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <string>

#include "DesignScreenFixture.h"
#include "board/fakes/BoardText.h"
#include "board/fakes/PlayBoard.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Sprite.h"
#include "engine_sdl/OffscreenRenderer.h"
#include "play/Display.h"
#include "play/GameLayer.h"
#include "play/PlayComponents.h"
#include "play/effects/Laser.h"
#include "play/effects/ProjectionNode.h"
#include "play/piece/Bubble.h"
#include "scene/AssetManager.h"
#include "scene/SceneComponents.h"

namespace {

using engine::Color;
using engine::Vec2;

constexpr std::array<const char*, 6> kColours = {"blue", "purple", "skyblue", "yellow", "green", "red"};
constexpr std::array<const char*, 4> kLooks = {"", "_s", "_b", "_sb"};

class PlayBoardScreenshotTest : public e2e::DesignScreenTest {
 protected:
  void TearDown() override {
    board_.reset();
    DesignScreenTest::TearDown();
  }
  static std::string Look(int row, int col) {
    const char* look = kLooks[static_cast<std::size_t>(row / 2)];
    int kind = (col + row) % 7;
    if (kind == 6) return std::string(row / 2 >= 2 ? "gray_b" : "gray");
    return std::string(kColours[static_cast<std::size_t>(kind)]) + look;
  }

  std::unique_ptr<qb::testing::PlayBoard> board_;
};

TEST_F(PlayBoardScreenshotTest, ColoursAndStonesInEveryLookWithThePreviewAndTheAimLine) {
  board_ = std::make_unique<qb::testing::PlayBoard>(qb::testing::BoardText::Filled(8, "6"));
  qb::GameLayer* layer = qb::GameLayer::Create();
  layer->AttachBoard(board_->context, qb::Display::visible_half_height() - 1.5f);
  for (int r = 0; r < 8; ++r) {
    for (int c = 0; c < (r % 2 ? 10 : 11); ++c) {
      qb::Bubble* bubble = qb::Bubble::Create(qb::BallType::eRed);
      bubble->SetSprite(Look(r, c));
      layer->AddBubble(bubble, qb::IntCoord(r, c));
    }
  }
  qb::IntCoord landing(9, 4);
  qb::ProjectionNode* preview = qb::ProjectionNode::Create(qb::BallType::eRed, landing);
  layer->bubbleLayer()->AddChild(preview);
  preview->SetPosition(layer->ConvertToLocalPosition(landing));

  // The aim line from the launcher to the right wall and back up to the preview.
  Vec2 launcher{0, -4.4f}, wall{3.3f, -1.8f}, target = preview->worldPosition();
  for (auto [from, to, stage] : {std::tuple{launcher, wall, qb::Laser::eStart | qb::Laser::eMiddle},
                                 std::tuple{wall, target, qb::Laser::eMiddle | qb::Laser::eEnd}}) {
    qb::Laser* laser = qb::AssetManager::GetInstance().InstantiatePart<qb::Laser>("Laser");
    ASSERT_NE(laser, nullptr);
    layer->AddChild(laser);
    laser->SetLinePosition(from, to);
    laser->SetStage(stage);
    laser->SetBallType(qb::BallType::eRed);
    laser->SetSortingLayerName("AimLineLayer");
  }
  engine_->Step();
  engine_->Step();

  engine::OffscreenRenderer target_(720, 1280);
  ASSERT_TRUE(target_.ok());
  target_.Render();
  std::filesystem::create_directories("screenshots");
  EXPECT_TRUE(target_.SavePng("screenshots/play_board.png"));
  std::optional<engine::Bitmap> shot = target_.ReadPixels();
  ASSERT_TRUE(shot);

  // Every ball shows its sprite's centre texel at its cell's centre.
  int wrong = 0;
  for (int r = 0; r < 8; ++r) {
    for (int c = 0; c < (r % 2 ? 10 : 11); ++c) {
      std::shared_ptr<engine::Sprite> sprite = qb::AssetManager::GetInstance().GetSprite(Look(r, c));
      ASSERT_NE(sprite, nullptr) << Look(r, c);
      engine::RectInt rect = sprite->rect();
      Color texel = sprite->texture()->GetPixel(rect.x + rect.width / 2, rect.y + rect.height / 2);
      Color over{texel.r * texel.a + kBackdrop.r * (1 - texel.a), texel.g * texel.a + kBackdrop.g * (1 - texel.a),
                 texel.b * texel.a + kBackdrop.b * (1 - texel.a), 1};
      auto [x, y] = Pixel(layer->bubbleLayer()->ConvertToWorldSpace(layer->ConvertToLocalPosition(r, c)));
      bool near = false;
      for (int dy = -2; dy <= 2 && !near; ++dy)
        for (int dx = -2; dx <= 2 && !near; ++dx) near = Distance(shot->GetPixel(x + dx, y + dy), over) <= 24;
      wrong += !near;
    }
  }
  EXPECT_EQ(wrong, 0);
  // The preview and the laser draw over the empty part of the board.
  auto [px, py] = Pixel(target);
  EXPECT_GT(Distance(shot->GetPixel(px, py), kBackdrop), 24);
  auto [lx, ly] = Pixel((launcher + wall) * 0.5f);
  EXPECT_GT(Distance(shot->GetPixel(lx, ly), kBackdrop), 24);
  // Far from everything the backdrop shows.
  EXPECT_LE(Distance(shot->GetPixel(30, 1250), kBackdrop), 2);
}

}  // namespace
