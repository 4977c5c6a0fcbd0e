/*
 * Writes and inspects RIFF/WAVE data in memory, with multi-byte numbers stored low byte first.
 * Encode emits a fixed 44-byte header followed by mono 16-bit samples. ReadInfo walks the chunks
 * of any such file, takes the format fields, and returns at the first data chunk with its size,
 * from which seconds() derives the length.
 */
#include "engine/audio/WavFile.h"

#include <cstring>

namespace engine {

namespace {
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void PutU16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
void PutTag(std::vector<uint8_t>& out, const char (&tag)[5]) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

// The top byte is cast before shifting so that a value of 128 or more does not shift into the sign
// bit of an int.
uint32_t U32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
}  // namespace

// For 16-bit stereo a frame is 2 * 2 = 4 bytes, so 176400 bytes at 44100 Hz are 44100 frames, or 1
// s. A zero rate or frame size gives 0 instead of a division by zero.
double WavFile::Info::seconds() const {
  int frameBytes = channels * (bitsPerSample / 8);
  return sampleRate > 0 && frameBytes > 0 ? static_cast<double>(dataBytes / static_cast<uint32_t>(frameBytes)) / sampleRate : 0;
}

std::vector<uint8_t> WavFile::Encode(const std::vector<int16_t>& samples, int sampleRate) {
  std::vector<uint8_t> out;
  uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  out.reserve(44 + dataBytes);
  PutTag(out, "RIFF");
  // The RIFF size leaves out its own tag and size field: 44 - 8 = 36 bytes of header, plus the
  // samples.
  PutU32(out, 36 + dataBytes);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  PutU32(out, 16);
  PutU16(out, 1);  // PCM
  PutU16(out, 1);  // mono
  PutU32(out, static_cast<uint32_t>(sampleRate));
  // Bytes per second, then bytes per frame and bits per sample; all three follow from mono 16-bit
  // and must change together.
  PutU32(out, static_cast<uint32_t>(sampleRate) * 2);
  PutU16(out, 2);
  PutU16(out, 16);
  PutTag(out, "data");
  PutU32(out, dataBytes);
  for (int16_t s : samples) PutU16(out, static_cast<uint16_t>(s));
  return out;
}

std::optional<WavFile::Info> WavFile::ReadInfo(const std::vector<uint8_t>& bytes, std::string& error) {
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
    error = "not a RIFF/WAVE file";
    return std::nullopt;
  }
  Info info;
  bool haveFormat = false;
  size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const uint8_t* chunk = bytes.data() + at;
    uint32_t size = U32(chunk + 4);
    size_t body = at + 8;
    // Compared by subtraction, which cannot underflow because the loop condition keeps body within
    // the file.
    if (size > bytes.size() - body) {
      error = "a chunk runs past the end of the file";
      return std::nullopt;
    }
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      if (size < 16) {
        error = "the format chunk is too short";
        return std::nullopt;
      }
      info.channels = U16(bytes.data() + body + 2);
      info.sampleRate = static_cast<int>(U32(bytes.data() + body + 4));
      info.bitsPerSample = U16(bytes.data() + body + 14);
      haveFormat = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      // The format must precede the data, since the walk ends here and would not see a later one.
      if (!haveFormat || info.channels <= 0 || info.sampleRate <= 0 || info.bitsPerSample <= 0) {
        error = "the data chunk comes without a usable format";
        return std::nullopt;
      }
      info.dataBytes = size;
      return info;
    }
    // A chunk at 12 with size 5 has its body at 20, and the next chunk starts at 20 + 5 + 1 = 26.
    at = body + size + (size & 1);  // chunks are padded to even sizes
  }
  error = "no data chunk";
  return std::nullopt;
}

}  // namespace engine
