/*
 * Renders sound recipes written as JSON into 16-bit samples and checks their length and loudness,
 * the message for each refused recipe, and the files written for a whole table of sounds. The
 * first two tests stay in memory. The last one goes through the disk and reads its files back as
 * audio clips, for which it has to swap the resource roots and clear the clip cache.
 */
#include "engine/audio/SoundSynth.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "engine/audio/AudioClip.h"
#include "engine/io/Resources.h"

namespace {

namespace fs = std::filesystem;
using engine::SoundSynth;
using nlohmann::json;

// An empty result is the failure signal, so it fails the test and prints the renderer's message.
// The test still goes on with the empty vector.
std::vector<int16_t> Render(const char* sound, const char* presets = "{}") {
  std::string error;
  auto samples = SoundSynth::Render("test", json::parse(sound), json::parse(presets), error);
  EXPECT_FALSE(samples.empty()) << error;
  return samples;
}

// The loudest absolute sample in from..to, with to excluded. The window is cut at the end of the
// sound, and an empty window gives 0.
int16_t Peak(const std::vector<int16_t>& s, size_t from, size_t to) {
  int16_t peak = 0;
  for (size_t i = from; i < to && i < s.size(); ++i) peak = std::max<int16_t>(peak, static_cast<int16_t>(std::abs(s[i])));
  return peak;
}

TEST(SoundSynthTest, SegmentsFollowOneAnotherOrMixAtTheirOwnTime) {
  constexpr size_t rate = SoundSynth::kSampleRate;
  // Two tones in a row, silence between: 0.1 + 0.1 + 0.1 seconds
  auto row = Render(R"({"segments": [{"wave": "square", "seconds": 0.1, "volume": 0.5},
                                      {"wave": "silence", "seconds": 0.1},
                                      {"wave": "sine", "from": 200, "to": 800, "seconds": 0.1}]})");
  EXPECT_EQ(row.size(), rate * 3 / 10);
  // Half of full scale is 32767 * 0.5 = 16383.5, hence about 16384.
  EXPECT_NEAR(Peak(row, 0, rate / 10), 16384, 100);
  EXPECT_EQ(Peak(row, rate / 10, rate / 5), 0);
  // A segment placed at 0 mixes with the first; repeat copies the whole sound
  auto mixed = Render(R"({"segments": [{"wave": "square", "seconds": 0.1, "volume": 0.5, "attack": 0, "release": 0},
                                        {"wave": "square", "seconds": 0.05, "volume": 0.5, "attack": 0, "release": 0, "at": 0}],
                          "repeat": 2})");
  // The second segment starts at 0 and is shorter, so it adds no length: 0.1 s, played twice.
  EXPECT_EQ(mixed.size(), rate / 10 * 2);
  // For the first 0.05 s both half-volume squares sound together and reach the top of the 16-bit
  // range. After that the first is alone, at half again.
  EXPECT_EQ(Peak(mixed, 0, rate / 20), 32767);
  EXPECT_EQ(Peak(mixed, rate / 20 + 1, rate / 10), 16384);
  // Noise is the same on every build
  EXPECT_EQ(Render(R"({"segments": [{"wave": "noise", "seconds": 0.05}]})"),
            Render(R"({"segments": [{"wave": "noise", "seconds": 0.05}]})"));
  // A preset tuned by pitch and volume
  auto low = Render(R"({"preset": "beep", "volume": 0.5})", R"({"beep": [{"wave": "square", "seconds": 0.02, "volume": 1, "attack": 0, "release": 0}]})");
  // The sound's volume multiplies the preset's: 0.5 * 1 gives half of full scale.
  EXPECT_EQ(Peak(low, 0, low.size()), 16384);
}

TEST(SoundSynthTest, RefusesBadRecipesNamingTheMember) {
  // Each recipe is paired with its exact message. The last one passes the limit by its end, not
  // its length: 59.5 + 1 = 60.5 seconds.
  const std::pair<const char*, const char*> cases[] = {
      {R"({})", "test: a sound needs a \"preset\" or \"segments\""},
      {R"({"preset": "none"})", "test.preset: no preset \"none\""},
      {R"({"segments": []})", "test.segments: expected a list of segments"},
      {R"({"segments": [{"wave": "organ", "seconds": 1}]})", "test.segments[0].wave: unknown wave \"organ\""},
      {R"({"segments": [{"seconds": 0}]})", "test.segments[0].seconds: expected more than 0 and at most 60"},
      {R"({"segments": [{"seconds": 1, "from": -5}]})", "test.segments[0]: frequencies must be above 0"},
      {R"({"segments": [{"seconds": 1}], "repeat": 1000})", "test.repeat: expected a whole number from 1 to 100"},
      {R"({"segments": [{"seconds": 1, "at": 59.5}]})", "test: longer than 60 seconds"},
  };
  for (const auto& [sound, expected] : cases) {
    std::string error;
    EXPECT_TRUE(SoundSynth::Render("test", json::parse(sound), json::object(), error).empty()) << sound;
    EXPECT_EQ(error, expected);
  }
}

TEST(SoundSynthTest, WritesEveryNamedSoundAsAWavResourceAndRefusesPathsOutsideTheFolder) {
  // The process id keeps test runs in parallel processes out of each other's folder.
  fs::path out = fs::temp_directory_path() / ("qb_synth_" + std::to_string(::getpid()));
  std::string error;
  json table = json::parse(R"({"sounds": {"sounds/ui/tap": {"segments": [{"seconds": 0.1}]},
                                          "sounds/odd.mp3": {"segments": [{"seconds": 0.2}]}}})");
  ASSERT_TRUE(SoundSynth::WriteAll(table, out, error)) << error;
  auto saved = engine::Resources::Roots();
  engine::Resources::SetRoots({out});
  // Clips cached earlier under these names would otherwise be returned without the new files being
  // read.
  engine::AudioClip::ClearCache();
  auto tap = engine::AudioClip::Load("sounds/ui/tap");
  auto odd = engine::AudioClip::Load("sounds/odd.mp3");
  // The roots go back before the assertions below, which may leave the test early.
  engine::Resources::SetRoots(saved);
  engine::AudioClip::ClearCache();
  ASSERT_TRUE(tap);
  ASSERT_TRUE(odd);
  EXPECT_NEAR(tap->length(), 0.1, 1e-4);
  EXPECT_NEAR(odd->length(), 0.2, 1e-4);
  // A step to the parent folder, an absolute path and a name with a space.
  for (const char* bad : {"../escape", "/abs", "sounds/a b"}) {
    json unsafe = {{"sounds", {{bad, {{"segments", {{{"seconds", 0.1}}}}}}}}};
    EXPECT_FALSE(SoundSynth::WriteAll(unsafe, out, error)) << bad;
    EXPECT_EQ(error, std::string("\"") + bad + "\" is not a plain resource path");
  }
  fs::remove_all(out);
}

}  // namespace
