#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The RIFF/WAVE container for PCM sound: written by the sound synthesiser, read (header only)
// to know a clip's length. Reading checks every chunk against the data's end.
class WavFile {
 public:
  struct Info {
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;
    uint32_t dataBytes = 0;
    double seconds() const;
  };

  // 16-bit mono PCM.
  static std::vector<uint8_t> Encode(const std::vector<int16_t>& samples, int sampleRate);
  // The format of a WAV file; none with error set when it is not one this reads.
  static std::optional<Info> ReadInfo(const std::vector<uint8_t>& bytes, std::string& error);
};

}  // namespace engine
