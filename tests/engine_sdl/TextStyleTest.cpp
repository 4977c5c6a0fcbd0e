// Text style presets drawn by the SDL backend: a label's outline is drawn round its glyphs in
// the outline's colour, a preset switched at run time changes fill and outline at once, and an
// unknown preset leaves the label as it was.
#include "engine/ui/TextStyle.h"

#include <nlohmann/json.hpp>

#include "SceneFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Text.h"
#include "engine_sdl/OffscreenRenderer.h"

namespace {

// Instantiates a canvas holding one large label in the title_hard preset, then judges styles by
// counting pixels of a given colour in rendered frames. Log lines are captured as well, so a test
// can check what was reported.
class TextStyleTest : public sdltest::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    engine::TextStyle::Reload();
    // The sink goes in after the reload, so lines holds only what is logged from the layout's
    // creation onwards. It captures this, which is why TearDown must put the previous sink back
    // before the fixture goes away.
    previousSink_ = engine::Log::SetSink([this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    nlohmann::json layout = {
        {"name", "canvas"},
        {"components",
         {{{"type", "Canvas"}, {"fields", {{"sortingLayer", "Top"}}}},
          {{"type", "CanvasScaler"},
           {"fields", {{"uiScaleMode", "ScaleWithScreenSize"}, {"referenceResolution", {720, 1280}}}}}}},
        {"children",
         {{{"name", "label"},
           {"components",
            {{{"type", "RectTransform"}, {"fields", {{"sizeDelta", {700, 300}}}}},
             {{"type", "Text"},
              {"fields", {{"text", "HOOP"}, {"fontSize", 160}, {"alignment", "MiddleCenter"}, {"style", "title_hard"}}}}}}}}}};
    label = engine::Prefab(layout).Instantiate()->transform()->Find("label")->gameObject()->GetComponent<engine::Text>();
  }
  // Pixels of the frame within `tolerance` of colour.
  static int Count(const engine::Bitmap& image, engine::Color colour, float tolerance = 0.12f) {
    int n = 0;
    // Only rows 400 to 879 are counted, a band centred on the middle of the 1280 px frame.
    for (int y = 400; y < 880; ++y)
      for (int x = 0; x < 720; ++x) {
        engine::Color c = image.GetPixel(x, y);
        // Each channel must match on its own and alpha is ignored; the default tolerance of 0.12
        // is about 30 levels out of 255.
        n += std::fabs(c.r - colour.r) < tolerance && std::fabs(c.g - colour.g) < tolerance &&
             std::fabs(c.b - colour.b) < tolerance;
      }
    return n;
  }
  // Renders into a fresh target on each call without stepping the engine, so label changes made
  // just before it have to show at once.
  static engine::Bitmap Frame() {
    engine::OffscreenRenderer target(720, 1280);
    EXPECT_TRUE(target.ok());
    target.Render();
    return *target.ReadPixels();
  }
  void TearDown() override {
    engine::Log::SetSink(previousSink_);
    SceneTest::TearDown();
  }
  // Counts captured lines containing the text, over the whole test so far, since lines is not
  // cleared between calls.
  int Lines(std::string_view part) const {
    int n = 0;
    for (const std::string& line : lines) n += line.find(part) != std::string::npos;
    return n;
  }
  engine::Text* label = nullptr;
  engine::Log::Sink previousSink_;
  std::vector<std::string> lines;
};

}  // namespace

TEST_F(TextStyleTest, APresetGivesTheFillAndAnOutlineDrawnRoundTheGlyphs) {
  const engine::TextStyle* hard = engine::TextStyle::Find("title_hard");
  ASSERT_NE(hard, nullptr);
  EXPECT_GT(hard->outlineWidth, 0.0f);
  EXPECT_EQ(label->style(), *hard) << "the layout's preset";
  engine::Bitmap outlined = Frame();
  // The outlined frame's rim count is the baseline for the later checks, which allow under a
  // twentieth of it: a rim of 2000 would permit at most 99 stray pixels.
  int rim = Count(outlined, hard->outline), face = Count(outlined, hard->fill);
  EXPECT_GT(rim, 1000) << "the outline's colour round the letters";
  EXPECT_GT(face, 3000) << "the fill inside them";

  label->SetOutlineWidth(0);
  EXPECT_LT(Count(Frame(), hard->outline), rim / 20) << "no outline without a width";

  ASSERT_TRUE(label->SetStyle("title_normal"));
  const engine::TextStyle* normal = engine::TextStyle::Find("title_normal");
  engine::Bitmap switched = Frame();
  EXPECT_GT(Count(switched, normal->outline), 1000) << "switched at run time";
  EXPECT_LT(Count(switched, hard->outline), rim / 20);
}

TEST_F(TextStyleTest, AnUnknownPresetLeavesTheLabelAndTheOutlineFadesWithTheLabel) {
  // A copy, so that the comparison further down still holds the old values if the label's own
  // style were changed.
  engine::TextStyle before = label->style();
  EXPECT_FALSE(label->SetStyle("no_such_style"));
  EXPECT_EQ(Lines("No text style \"no_such_style\""), 1);
  EXPECT_FALSE(label->SetStyle("no_such_style"));
  // The count is cumulative, so still finding 1 means the second attempt failed without logging
  // again.
  EXPECT_EQ(Lines("No text style \"no_such_style\""), 1) << "reported once";
  EXPECT_EQ(label->style(), before);
  engine::Color faded = label->color();
  // Only alpha changes; the outline has to follow the label's alpha, although its own colour in
  // the preset is untouched.
  faded.a = 0;
  label->SetColor(faded);
  EXPECT_LT(Count(Frame(), before.outline), 50) << "an invisible label draws no outline";
}
