/*
 * Builds WAV and Ogg bytes in memory and checks what AudioClip::FromBytes reads from them, or the
 * exact reason it gives when it refuses them. Sounds are then loaded by name, at once through the
 * cache and later through a request that completes in a frame step. The parsing tests run without
 * an engine, while the loading tests take a fresh one from their fixture.
 */
#include "engine/audio/AudioClip.h"

#include <gmock/gmock.h>

#include <cstring>
#include <string_view>

#include "AudioFixture.h"
#include "engine/core/Log.h"

namespace {

using engine::AudioClip;
using engine::WavFile;
using enginetest::AudioTest;

std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

// A minimal Ogg stream: an identification page (44.1 kHz, stereo) and a last page whose granule
// position counts 88200 samples.
std::vector<uint8_t> TinyOgg() {
  // An Ogg page header is 27 bytes followed by its segment table. Here the table is the single
  // entry 30, so the packet starts at byte 28.
  std::vector<uint8_t> page(27, 0);
  std::memcpy(page.data(), "OggS", 4);
  page[26] = 1;  // one segment
  page.push_back(30);
  // Byte 11 is the channel count, and bytes 12 to 15 are the rate, low byte first: 0xAC44 is
  // 44100.
  std::vector<uint8_t> ident = {1, 'v', 'o', 'r', 'b', 'i', 's', 0, 0, 0, 0, 2, 0x44, 0xAC, 0, 0};
  ident.resize(30, 0);
  page.insert(page.end(), ident.begin(), ident.end());
  std::vector<uint8_t> last(27, 0);
  std::memcpy(last.data(), "OggS", 4);
  uint64_t granule = 88200;
  // The granule position fills bytes 6 to 13, low byte first; 88200 / 44100 gives the 2 seconds
  // expected below.
  for (int i = 0; i < 8; ++i) last[6 + i] = static_cast<uint8_t>(granule >> (8 * i));
  page.insert(page.end(), last.begin(), last.end());
  return page;
}

TEST(AudioClipTest, ReadsTheLengthOfWavAndOggSounds) {
  std::string error;
  auto wav = AudioClip::FromBytes("tone", WavFile::Encode(std::vector<int16_t>(11025), 22050), error);
  ASSERT_TRUE(wav) << error;
  EXPECT_EQ(wav->format(), AudioClip::Format::Wav);
  EXPECT_DOUBLE_EQ(wav->length(), 0.5);
  EXPECT_EQ(wav->channels(), 1);
  auto ogg = AudioClip::FromBytes("song", TinyOgg(), error);
  ASSERT_TRUE(ogg) << error;
  EXPECT_EQ(ogg->format(), AudioClip::Format::OggVorbis);
  EXPECT_EQ(ogg->sampleRate(), 44100);
  EXPECT_DOUBLE_EQ(ogg->length(), 2.0);
}

TEST(AudioClipTest, RefusesBytesThatAreNoSoundWithAClearReason) {
  auto wav = WavFile::Encode(std::vector<int16_t>(100), 22050);
  // The data chunk still declares its full size, so ten missing bytes make it overrun the file.
  std::vector<uint8_t> truncated(wav.begin(), wav.end() - 10);
  std::vector<uint8_t> headerOnly(wav.begin(), wav.begin() + 36);
  auto ogg = TinyOgg();
  ogg[28] = 3;  // not an identification packet
  // The explicit length of 20 below keeps the zero bytes, at the first of which the literal would
  // otherwise end.
  const std::pair<std::vector<uint8_t>, const char*> cases[] = {
      {Bytes("MP3!"), "not a RIFF/WAVE file"},
      {truncated, "a chunk runs past the end of the file"},
      {headerOnly, "no data chunk"},
      {Bytes(std::string_view("RIFF\x04\0\0\0WAVEdata\0\0\0\0", 20)), "the data chunk comes without a usable format"},
      {ogg, "the first Ogg page holds no Vorbis identification header"},
  };
  for (const auto& [bytes, reason] : cases) {
    std::string error;
    EXPECT_EQ(AudioClip::FromBytes("bad", bytes, error), nullptr) << reason;
    EXPECT_EQ(error, reason);
  }
}

class AudioClipLoadTest : public AudioTest {};

TEST_F(AudioClipLoadTest, SynthesisedSoundsLoadByPathAndAbsentOnesQuietlyGiveNone) {
  AudioClip::ClearCache();
  auto click = AudioClip::Load("sounds/btn_click");
  ASSERT_TRUE(click);
  EXPECT_EQ(click->name(), "btn_click");
  EXPECT_GT(click->length(), 0.0);
  // Comparing pointers shows that both slash styles reach the same cached clip.
  EXPECT_EQ(AudioClip::Load("sounds\\btn_click"), click);
  // Names the game spells with an extension or without the folder exist as written
  EXPECT_TRUE(AudioClip::Load("sounds/lightning_die.mp3"));
  EXPECT_TRUE(AudioClip::Load("fireball_energy"));
  int lines = 0;
  auto previous = engine::Log::SetSink([&](engine::LogLevel, std::string_view) { ++lines; });
  EXPECT_EQ(AudioClip::Load("sounds/none"), nullptr);
  engine::Log::SetSink(previous);
  EXPECT_EQ(lines, 0);
}

TEST_F(AudioClipLoadTest, AnAsynchronousLoadIsDoneInTheNextFrame) {
  engine().Step();
  auto request = engine::AudioClipRequest::Start("music/map_bgm1");
  EXPECT_FALSE(request->IsDone());
  EXPECT_EQ(request->clip(), nullptr);
  engine().Step();
  EXPECT_TRUE(request->IsDone());
  ASSERT_TRUE(request->clip());
  EXPECT_EQ(request->clip()->name(), "map_bgm1");
}

}  // namespace
