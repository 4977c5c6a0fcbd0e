/*
 * Exercises greying of UI images, first through a component on a single image and then through a
 * group holding a list of images. Each case builds red images on the fixture's canvas, switches
 * grey on and off through SetGray, and compares the material before and after. One case also
 * renders offscreen to prove that the material changes pixels, and another builds the group from
 * JSON.
 */
#include "corelib/widgets/UI_Gray.h"

#include <gtest/gtest.h>

#include "corelib/CorelibComponents.h"
#include "corelib/widgets/UI_GrayGroup.h"
#include "engine/core/Prefab.h"
#include "engine/UIFixture.h"
#include "engine/render/GreyBitmaps.h"
#include "engine/render/SpriteAtlas.h"
#include "engine_sdl/OffscreenRenderer.h"

namespace corelibtest {
namespace {

class UI_GrayTest : public enginetest::UITest {
 protected:
  // Pure red is used because its grey value is predictable, which the pixel check in the group
  // case relies on.
  engine::Image* Coloured(const std::string& name, float x) {
    engine::Image* image = Panel(name, {x, 100, 100, 100});
    auto page = std::make_shared<engine::Bitmap>(4, 4);
    for (int py = 0; py < 4; ++py)
      for (int px = 0; px < 4; ++px) page->SetPixel(px, py, engine::Color{1, 0, 0, 1});
    image->SetSprite(std::make_shared<engine::Sprite>("red", page, engine::RectInt{0, 0, 4, 4}));
    return image;
  }
};

TEST_F(UI_GrayTest, GreySwapsToTheGreyMaterialAndBack) {
  engine::Image* image = Coloured("icon", 100);
  auto own = std::make_shared<engine::Material>("own");
  image->SetMaterial(own);
  auto* gray = image->gameObject()->AddComponent<qb::UI_Gray>();
  gray->SetGray(true);
  ASSERT_TRUE(image->material());
  EXPECT_EQ(image->material()->name(), engine::GreyBitmaps::kGreyMaterialName);
  gray->SetGray(false);
  EXPECT_EQ(image->material(), own);
}

// The request comes before there is an image to act on, so the component must remember it and
// apply it once the frame has run.
TEST_F(UI_GrayTest, ARequestBeforeTheImageExistsIsAppliedAtStart) {
  auto* object = engine::GameObject::Create("late", canvas->transform());
  auto* gray = object->AddComponent<qb::UI_Gray>();
  gray->SetGray(true);
  auto* image = object->AddComponent<engine::Image>();
  Frames(1);
  ASSERT_TRUE(image->material());
  EXPECT_EQ(image->material()->name(), engine::GreyBitmaps::kGreyMaterialName);
}

TEST_F(UI_GrayTest, AGroupGreysItsImagesAndGivesThemTheirOwnMaterialsBack) {
  engine::Image* a = Coloured("a", 100);
  engine::Image* b = Coloured("b", 300);
  auto own = std::make_shared<engine::Material>("own");
  a->SetMaterial(own);
  auto* group = canvas->gameObject()->AddComponent<qb::UI_GrayGroup>();
  group->mImageList_ = {a, b};
  Frames(1);
  group->SetGray(true);
  EXPECT_EQ(a->material()->name(), engine::GreyBitmaps::kGreyMaterialName);
  // Image b never had a material, so it receives the group's default grey one.
  EXPECT_EQ(b->material(), group->mDefaultGrayMaterial_);
  // The grey material draws the picture in grey
  Frames(1);
  engine::OffscreenRenderer target(720, 1280);
  target.Render();
  auto shot = target.ReadPixels();
  ASSERT_TRUE(shot);
  // Image a covers x 100 to 200 and y 100 to 200, so this samples its centre. The row is counted
  // from the opposite edge: 1280 - 150 = 1130.
  engine::Color drawn = shot->GetPixel(150, shot->height() - 150);
  EXPECT_NEAR(drawn.r, drawn.g, 0.02f);
  // Red weighs 0.299 in the usual luma formula, so full red turns into a grey of about 0.299.
  EXPECT_NEAR(drawn.r, 0.299f, 0.03f);
  group->SetGray(false);
  EXPECT_EQ(a->material(), own);
  // Having had no material is restored as well: b must end with null, not with a leftover grey
  // material.
  EXPECT_EQ(b->material(), nullptr);
}

TEST_F(UI_GrayTest, AGroupReadFromALayoutGreysTheImagesItNames) {
  // Must precede the instantiation, which looks up component types such as UI_GrayGroup by name.
  qb::RegisterCorelibComponents();
  nlohmann::json doc = R"({
    "name": "panel", "components": [{"type": "UI_GrayGroup", "fields": {"mImageList_": ["a", "b/c", "missing"]}}],
    "children": [
      {"name": "a", "components": [{"type": "Image"}]},
      {"name": "b", "components": [], "children": [{"name": "c", "components": [{"type": "Image"}]}]}]
  })"_json;
  engine::GameObject* panel = engine::Prefab(doc).Instantiate(canvas->transform());
  auto* group = panel->GetComponent<qb::UI_GrayGroup>();
  ASSERT_NE(group, nullptr);
  // Three paths are listed but "missing" matches no child, so it is dropped instead of leaving a
  // null entry.
  ASSERT_EQ(group->mImageList_.size(), 2u);
  Frames(1);
  group->SetGray(true);
  for (const char* path : {"a", "b/c"}) {
    auto* image = panel->transform()->Find(path)->gameObject()->GetComponent<engine::Image>();
    ASSERT_TRUE(image->material()) << path;
    EXPECT_EQ(image->material()->name(), engine::GreyBitmaps::kGreyMaterialName) << path;
  }
}

}  // namespace
}  // namespace corelibtest
