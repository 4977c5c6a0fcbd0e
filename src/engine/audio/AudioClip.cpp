/*
 * Turns the bytes of a resource into a shared clip and keeps it in a map keyed by normalised path.
 * Load looks in the map first, then hands the bytes to FromBytes, which picks the Ogg or WAV
 * header reader by the first four bytes and derives the length without decoding any samples. A
 * request holds just a path and a frame number, and its clip() goes through the same Load.
 */
#include "engine/audio/AudioClip.h"

#include <cstring>
#include <map>
#include <optional>

#include "engine/audio/WavFile.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/Resources.h"

namespace engine {

namespace {
std::map<std::string, std::shared_ptr<AudioClip>, std::less<>>& Cache() {
  static std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> cache;
  return cache;
}

uint64_t U64(const uint8_t* p) {
  uint64_t v = 0;
  for (int i = 7; i >= 0; --i) v = (v << 8) | p[i];
  return v;
}

struct OggInfo {
  int sampleRate = 0;
  int channels = 0;
  uint64_t samples = 0;
};

// The sample rate from the first page's identification header and the sample count from the
// last page's granule position.
std::optional<OggInfo> ReadOgg(const std::vector<uint8_t>& bytes, std::string& error) {
  constexpr size_t kPageHeader = 27;
  if (bytes.size() < kPageHeader || std::memcmp(bytes.data(), "OggS", 4) != 0) {
    error = "not an Ogg file";
    return std::nullopt;
  }
  size_t segments = bytes[26];
  size_t packet = kPageHeader + segments;
  // With one segment table entry the packet begins at 27 + 1 = 28, so the channel count is byte 39
  // and the rate bytes 40 to 43; the + 16 bound covers the last of them.
  if (packet + 16 > bytes.size() || bytes[packet] != 1 || std::memcmp(bytes.data() + packet + 1, "vorbis", 6) != 0) {
    error = "the first Ogg page holds no Vorbis identification header";
    return std::nullopt;
  }
  OggInfo info;
  info.channels = bytes[packet + 11];
  info.sampleRate = static_cast<int>(bytes[packet + 12] | (bytes[packet + 13] << 8) | (bytes[packet + 14] << 16) |
                                     (static_cast<uint32_t>(bytes[packet + 15]) << 24));
  if (info.sampleRate <= 0 || info.channels <= 0) {
    error = "the Vorbis header gives no sample rate or channels";
    return std::nullopt;
  }
  // Begins at size - 27, the last place a whole page header fits, so the granule position at + 6
  // stays in bounds.
  for (size_t at = bytes.size() - kPageHeader + 1; at-- > 0;) {
    if (std::memcmp(bytes.data() + at, "OggS", 4) == 0) {
      info.samples = U64(bytes.data() + at + 6);
      return info;
    }
  }
  return info;
}
}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromBytes(std::string name, std::vector<uint8_t> bytes, std::string& error) {
  auto clip = std::make_shared<AudioClip>();
  clip->name_ = std::move(name);
  if (bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0) {
    auto info = ReadOgg(bytes, error);
    if (!info) return nullptr;
    clip->format_ = Format::OggVorbis;
    clip->sampleRate_ = info->sampleRate;
    clip->channels_ = info->channels;
    clip->length_ = static_cast<double>(info->samples) / info->sampleRate;
  } else {
    auto info = WavFile::ReadInfo(bytes, error);
    if (!info) return nullptr;
    clip->format_ = Format::Wav;
    clip->sampleRate_ = info->sampleRate;
    clip->channels_ = info->channels;
    clip->length_ = info->seconds();
  }
  // Moved last, because the header readers above still need the bytes.
  clip->bytes_ = std::move(bytes);
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view path) {
  std::string key = Resources::NormalisePath(path);
  if (auto it = Cache().find(key); it != Cache().end()) return it->second;
  std::shared_ptr<AudioClip> clip;
  if (auto bytes = Resources::LoadBytes(key)) {
    std::string error;
    clip = FromBytes(key.substr(key.find_last_of('/') + 1), std::move(*bytes), error);
    if (!clip) Log::Error("Sound \"{}\" cannot be read: {}", key, error);
  }
  // A failure is cached as nullptr too, so a missing or unreadable sound is not tried or logged
  // again until ClearCache.
  Cache()[key] = clip;
  return clip;
}

void AudioClip::ClearCache() { Cache().clear(); }

AudioClipRequest::AudioClipRequest(std::string path) : path_(std::move(path)), frame_(Time::frameCount()) {}

bool AudioClipRequest::IsDone() const { return Time::frameCount() > frame_ || Time::frameCount() == 0; }

// The load happens inside this call, so the first one after the wait may block; later ones find
// the cached clip.
std::shared_ptr<AudioClip> AudioClipRequest::clip() const { return IsDone() ? AudioClip::Load(path_) : nullptr; }

}  // namespace engine
