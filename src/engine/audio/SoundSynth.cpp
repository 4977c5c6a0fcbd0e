/*
 * Renders sound recipes to 16-bit samples and writes them as WAV files. WriteAll checks each name,
 * calls Render, encodes the result and moves it into place, stopping at the first failure and
 * leaving files already written. Render parses the segments with the pitch and volume factors
 * applied, adds each into one buffer of doubles, then clamps and repeats that buffer. Malformed
 * recipes throw from the DocumentReader helpers, and Render turns the exception into an error
 * text.
 */
#include "engine/audio/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "engine/audio/WavFile.h"
#include "engine/core/Math.h"
#include "engine/io/DocumentReader.h"

namespace engine {

using nlohmann::json;
using R = DocumentReader;

namespace {
constexpr double kLongest = 60;  // seconds a sound may last, so a typo cannot fill the disk

// A negative at means the segment has no start of its own and follows the one before it.
struct Segment {
  std::string wave = "sine";
  double from = 440, to = 440, seconds = 0, volume = 0.5, attack = 0.005, release = 0.02, at = -1;
};

std::vector<Segment> Segments(const json& list, double pitch, double volume, const std::string& where) {
  if (!list.is_array() || list.empty()) R::Fail(where, "expected a list of segments");
  std::vector<Segment> out;
  for (size_t i = 0; i < list.size(); ++i) {
    std::string at = R::At(where, i);
    R::RequireObject(list[i], at);
    Segment s;
    s.wave = R::Text(list[i], "wave", "sine", at);
    static const char* kWaves[] = {"sine", "square", "triangle", "saw", "noise", "silence"};
    if (std::none_of(std::begin(kWaves), std::end(kWaves), [&](const char* w) { return s.wave == w; }))
      R::Fail(R::Join(at, "wave"), "unknown wave \"" + s.wave + "\"");
    s.from = R::Real(list[i], "from", 440, at) * pitch;
    // The default is divided by pitch because from already includes it: 440 Hz at pitch 1.2 gives
    // 528, then 528 / 1.2 * 1.2 = 528, a steady tone.
    s.to = R::Real(list[i], "to", s.from / pitch, at) * pitch;
    s.seconds = R::Real(list[i], "seconds", 0, at);
    if (s.seconds <= 0 || s.seconds > kLongest) R::Fail(R::Join(at, "seconds"), "expected more than 0 and at most 60");
    s.volume = std::clamp(R::Real(list[i], "volume", 0.5, at) * volume, 0.0, 1.0);
    s.attack = std::max(0.0, R::Real(list[i], "attack", 0.005, at));
    s.release = std::max(0.0, R::Real(list[i], "release", 0.02, at));
    s.at = R::Real(list[i], "at", -1, at);
    // Checked after pitch is applied, and for noise and silence as well, although their output
    // does not depend on frequency.
    if (s.from <= 0 || s.to <= 0) R::Fail(at, "frequencies must be above 0");
    out.push_back(s);
  }
  return out;
}

// Gives one sample in [-1, 1]. The phase counts cycles, not radians, and noise is the generator
// state, advanced by noise samples alone.
double Wave(const std::string& wave, double phase, uint32_t& noise) {
  double cycle = phase - std::floor(phase);
  if (wave == "sine") return std::sin(2 * kPi * cycle);
  if (wave == "square") return cycle < 0.5 ? 1 : -1;
  // Rises from -1 at cycle 0 through 0 at 0.25 to 1 at 0.5, then falls back the same way.
  if (wave == "triangle") return cycle < 0.5 ? 4 * cycle - 1 : 3 - 4 * cycle;
  if (wave == "saw") return 2 * cycle - 1;
  if (wave == "noise") {
    noise = noise * 1664525u + 1013904223u;
    // The top 24 bits run from 0 to 2^24 - 1; dividing by 2^23 and subtracting 1 maps them to -1
    // up to just below 1.
    return static_cast<double>(noise >> 8) / (1u << 23) - 1;
  }
  return 0;
}

void Mix(const Segment& s, size_t start, std::vector<double>& mix, uint32_t& noise) {
  size_t count = static_cast<size_t>(s.seconds * SoundSynth::kSampleRate);
  // Grows the buffer but never shrinks it, so a segment placed inside an earlier one leaves that
  // one's tail in place.
  if (mix.size() < start + count) mix.resize(start + count, 0);
  double phase = 0;
  for (size_t i = 0; i < count; ++i) {
    double t = static_cast<double>(i) / SoundSynth::kSampleRate;
    double frequency = s.from + (s.to - s.from) * (t / s.seconds);
    // The phase is summed step by step because the frequency changes during a sweep; multiplying
    // the current frequency by t would bend the pitch wrongly.
    phase += frequency / SoundSynth::kSampleRate;
    double envelope = 1;
    if (s.attack > 0 && t < s.attack) envelope = t / s.attack;
    // The smaller ramp wins where attack and release overlap in a short segment. With the default
    // release of 0.02, a 0.04 s segment is at half level at 0.03 s, since 0.01 / 0.02 = 0.5.
    if (s.release > 0 && s.seconds - t < s.release) envelope = std::min(envelope, (s.seconds - t) / s.release);
    mix[start + i] += Wave(s.wave, phase, noise) * s.volume * envelope;
  }
}

uint32_t SeedOf(const std::string& name) {
  uint32_t h = 2166136261u;  // FNV-1a
  for (unsigned char c : name) h = (h ^ c) * 16777619u;
  return h | 1u;
}

// A name becomes a path below the output folder: plain folders and file names only.
bool SafeName(const std::string& name) {
  // Two dots in a row are refused anywhere, even within a file name, so the path cannot climb out
  // of the output folder.
  if (name.empty() || name.front() == '/' || name.find("..") != std::string::npos) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.' || c == '/';
  });
}
}  // namespace

std::vector<int16_t> SoundSynth::Render(const std::string& name, const json& sound, const json& presets,
                                        std::string& error) {
  try {
    if (!sound.is_object()) R::Fail(name, "expected an object");
    double pitch = R::Real(sound, "pitch", 1, name);
    double volume = R::Real(sound, "volume", 1, name);
    double repeat = R::Real(sound, "repeat", 1, name);
    if (pitch <= 0) R::Fail(name + ".pitch", "expected more than 0");
    if (repeat < 1 || repeat > 100 || repeat != std::floor(repeat)) R::Fail(name + ".repeat", "expected a whole number from 1 to 100");
    std::string preset = R::Text(sound, "preset", "", name);
    const json* list = sound.contains("segments") ? &sound.at("segments") : nullptr;
    if (!preset.empty()) {
      if (!presets.is_object() || !presets.contains(preset)) R::Fail(name + ".preset", "no preset \"" + preset + "\"");
      // A preset takes precedence when the sound also has its own segments.
      list = &presets.at(preset);
    }
    if (!list) R::Fail(name, "a sound needs a \"preset\" or \"segments\"");
    std::vector<Segment> segments = Segments(*list, pitch, volume, preset.empty() ? name + ".segments" : "presets." + preset);
    std::vector<double> mix;
    // One state runs through all segments of the sound, so a second noise segment continues the
    // sequence instead of repeating the first.
    uint32_t noise = SeedOf(name);
    double cursor = 0;
    for (const Segment& s : segments) {
      double at = s.at >= 0 ? s.at : cursor;
      if (at + s.seconds > kLongest) R::Fail(name, "longer than 60 seconds");
      Mix(s, static_cast<size_t>(at * kSampleRate), mix, noise);
      // The next segment follows this one's end, not the latest end so far: after a segment from 0
      // to 1 s and one at 0.2 lasting 0.3, the next starts at 0.5 s.
      cursor = at + s.seconds;
    }
    size_t once = mix.size();
    // The limit is 60 * 22050 = 1323000 samples, tested before the copies are made; 16 s repeated
    // 4 times is refused.
    if (once * static_cast<size_t>(repeat) > static_cast<size_t>(kLongest * kSampleRate)) R::Fail(name, "longer than 60 seconds");
    std::vector<int16_t> samples;
    samples.reserve(once * static_cast<size_t>(repeat));
    // Clamping waits until all segments are summed, so overlaps that reach 1.4 flatten to 32767
    // instead of wrapping around.
    for (int r = 0; r < static_cast<int>(repeat); ++r)
      for (double v : mix) samples.push_back(static_cast<int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32767)));
    return samples;
  } catch (const DocumentReader::DocumentError& bad) {
    error = bad.what();
    return {};
  }
}

bool SoundSynth::WriteAll(const json& table, const std::filesystem::path& out, std::string& error) {
  if (!table.is_object() || !table.contains("sounds") || !table.at("sounds").is_object()) {
    error = "the table has no \"sounds\" object";
    return false;
  }
  const json& presets = table.contains("presets") ? table.at("presets") : json::object();
  for (const auto& [name, sound] : table.at("sounds").items()) {
    if (!SafeName(name)) {
      error = "\"" + name + "\" is not a plain resource path";
      return false;
    }
    std::vector<int16_t> samples = Render(name, sound, presets, error);
    if (samples.empty()) return false;
    std::filesystem::path file = out / (name + ".wav");
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    // Written under a temporary name and renamed afterwards, so an interrupted write does not
    // leave a partial file under the final name.
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    std::vector<uint8_t> bytes = WavFile::Encode(samples, kSampleRate);
    {
      // The enclosing block closes the stream before the rename below.
      std::ofstream stream(temporary, std::ios::binary | std::ios::trunc);
      stream.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
      if (!stream.flush()) {
        error = "cannot write " + temporary.string();
        return false;
      }
    }
    std::filesystem::rename(temporary, file, ec);
    if (ec) {
      error = "cannot replace " + file.string() + ": " + ec.message();
      return false;
    }
  }
  return true;
}

}  // namespace engine
