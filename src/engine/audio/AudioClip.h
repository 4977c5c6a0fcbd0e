#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A sound as stored: the encoded bytes of a WAV (PCM) or Ogg Vorbis resource, with the format
// read from its header. Clips are shared and compared by identity; the audio backend decodes
// them (SDL_mixer in a window; headless nothing is decoded).
//
//   auto clip = AudioClip::Load("sounds/btn_click");   // nullptr when absent (not logged)
//   source->PlayOneShot(clip);
class AudioClip {
 public:
  enum class Format { Wav, OggVorbis };

  // The cached clip of a resource path; nullptr when absent, or when its bytes are no sound
  // this reads (logged).
  static std::shared_ptr<AudioClip> Load(std::string_view path);
  static void ClearCache();
  // A clip from bytes; nullptr with error set when they are no WAV or Ogg Vorbis sound.
  static std::shared_ptr<AudioClip> FromBytes(std::string name, std::vector<uint8_t> bytes, std::string& error);

  const std::string& name() const { return name_; }
  Format format() const { return format_; }
  int sampleRate() const { return sampleRate_; }
  int channels() const { return channels_; }
  double length() const { return length_; }
  const std::vector<uint8_t>& bytes() const { return bytes_; }

 private:
  std::string name_;
  Format format_ = Format::Wav;
  int sampleRate_ = 0;
  int channels_ = 0;
  double length_ = 0;
  std::vector<uint8_t> bytes_;
};

// A clip load that completes in a later frame, for callers that wait on a done flag.
class AudioClipRequest {
 public:
  explicit AudioClipRequest(std::string path);
  // Done from the frame after the request was made (at once without a running engine).
  bool IsDone() const;
  // The loaded clip once done (nullptr when absent); nullptr before.
  std::shared_ptr<AudioClip> clip() const;

  static std::shared_ptr<AudioClipRequest> Start(std::string path) { return std::make_shared<AudioClipRequest>(std::move(path)); }

 private:
  std::string path_;
  uint64_t frame_;
};

}  // namespace engine
