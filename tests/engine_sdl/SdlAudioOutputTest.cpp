#include "engine_sdl/SdlAudioOutput.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {

namespace fs = std::filesystem;
using engine::AudioClip;
using engine::SdlAudioOutput;

// SDL's "disk" driver writes the mix to a file as fast as it can, so a test can tell that a
// sound really reached the device.
class SdlAudioOutputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mix_ = fs::temp_directory_path() / ("qb_mix_" + std::to_string(::getpid()) + ".raw");
    SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
    SDL_setenv("SDL_DISKAUDIOFILE", mix_.c_str(), 1);
    SDL_setenv("SDL_DISKAUDIODELAY", "0", 1);
    std::string error;
    output_ = SdlAudioOutput::Open(error);
    ASSERT_TRUE(output_) << error;
  }
  void TearDown() override {
    output_.reset();
    fs::remove(mix_);
  }
  // Waits (bounded) until the voice has played out.
  void PlayOut(engine::AudioOutput::Voice voice) {
    for (int i = 0; i < 400 && output_->IsPlaying(voice); ++i) SDL_Delay(5);
  }
  // Whether the file written so far holds any sound.
  bool MixHeardSomething() const {
    std::ifstream in(mix_, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return std::any_of(bytes.begin(), bytes.end(), [](char b) { return b != 0; });
  }
  fs::path mix_;
  std::unique_ptr<SdlAudioOutput> output_;
};

TEST_F(SdlAudioOutputTest, ASynthesisedClipPlaysOutThroughTheDevice) {
  auto click = AudioClip::Load("sounds/btn_click");
  ASSERT_TRUE(click);
  auto voice = output_->Start(click, 1, false);
  ASSERT_NE(voice, 0u);
  EXPECT_TRUE(output_->IsPlaying(voice));
  PlayOut(voice);
  EXPECT_FALSE(output_->IsPlaying(voice));
  output_.reset();  // closes the device, flushing the file
  EXPECT_TRUE(MixHeardSomething());
}

TEST_F(SdlAudioOutputTest, VoicesOverlapPauseAndStopOneByOne) {
  auto loop = AudioClip::Load("music/map_bgm1");
  ASSERT_TRUE(loop);
  std::vector<engine::AudioOutput::Voice> voices;
  // More overlapping voices than the mixer starts with: channels are added
  for (int i = 0; i < 40; ++i) voices.push_back(output_->Start(loop, 0.1f, true));
  EXPECT_GE(output_->channelCount(), 40);
  for (auto v : voices) EXPECT_TRUE(output_->IsPlaying(v));
  // A paused voice still counts as playing; a stopped one does not, and others go on
  output_->SetPaused(voices[0], true);
  EXPECT_TRUE(output_->IsPlaying(voices[0]));
  output_->Stop(voices[1]);
  EXPECT_FALSE(output_->IsPlaying(voices[1]));
  EXPECT_TRUE(output_->IsPlaying(voices[2]));
  // Voice numbers are not reused when a channel is
  auto next = output_->Start(loop, 1, false);
  EXPECT_NE(next, voices[1]);
  EXPECT_FALSE(output_->IsPlaying(voices[1]));
}

TEST_F(SdlAudioOutputTest, BytesThatDoNotDecodeStartNoVoice) {
  std::string error;
  std::vector<uint8_t> header = {'R', 'I', 'F', 'F', 36, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 16, 0, 0, 0,
                                 7, 0, 1, 0, 0x22, 0x56, 0, 0, 0x44, 0xAC, 0, 0, 2, 0, 16, 0, 'd', 'a', 't', 'a', 0, 0, 0, 0};
  auto odd = AudioClip::FromBytes("odd", header, error);  // format code 7: readable header, no decoder
  ASSERT_TRUE(odd) << error;
  EXPECT_EQ(output_->Start(odd, 1, false), 0u);
}

TEST_F(SdlAudioOutputTest, SourcesPlayThroughTheInstalledOutput) {
  engine::Engine engine;
  engine::AudioOutput::Install(std::move(output_));
  auto* source = engine::GameObject::Create("music")->AddComponent<engine::AudioSource>();
  source->SetClip(AudioClip::Load("music/battleui_bgm1"));
  source->SetLoop(true);
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  source->SetEnabled(false);
  EXPECT_FALSE(source->isPlaying());
  engine::AudioOutput::Install(nullptr);
}

}  // namespace
