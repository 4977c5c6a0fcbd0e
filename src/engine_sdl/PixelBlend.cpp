#include "engine_sdl/PixelBlend.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {
constexpr uint32_t kWhite = 0xFFFFFFFFu;

// x * y / 255, rounded, for bytes.
uint32_t Mul(uint32_t x, uint32_t y) {
  uint32_t t = x * y + 128;
  return (t + (t >> 8)) >> 8;
}

uint32_t Channel(uint32_t pixel, int shift) { return (pixel >> shift) & 0xFF; }

uint32_t Tinted(uint32_t src, uint32_t tint) {
  if (tint == kWhite) return src;
  uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) out |= Mul(Channel(src, shift), Channel(tint, shift)) << shift;
  return out;
}

uint32_t Over(uint32_t src, uint32_t dst) {
  uint32_t a = src >> 24;
  if (a == 255) return src;
  if (a == 0) return dst;
  uint32_t out = (a + Mul(dst >> 24, 255 - a)) << 24;
  for (int shift = 0; shift < 24; shift += 8) {
    uint32_t t = Channel(src, shift) * a + Channel(dst, shift) * (255 - a) + 128;
    out |= ((t + (t >> 8)) >> 8) << shift;
  }
  return out;
}

#if defined(__SSE2__)
// x * y / 255, rounded, in 16-bit lanes holding bytes.
__m128i Mul16(__m128i x, __m128i y) {
  __m128i t = _mm_add_epi16(_mm_mullo_epi16(x, y), _mm_set1_epi16(128));
  return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}

// Two pixels (in 16-bit lanes) of src over dst.
__m128i Over16(__m128i s, __m128i d) {
  // The alpha of each pixel in all four of its lanes.
  __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
  // With 255 in the source's alpha lane, the same sum gives the output alpha.
  const __m128i alphaLanes = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
  const __m128i colourLanes = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
  s = _mm_or_si128(_mm_and_si128(s, colourLanes), alphaLanes);
  __m128i inverse = _mm_sub_epi16(_mm_set1_epi16(255), a);
  __m128i t = _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(s, a), _mm_mullo_epi16(d, inverse)), _mm_set1_epi16(128));
  return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}

// Four pixels at a time: each step widens two pixels to 16-bit lanes, works them and packs back.
template <typename Step>
int Quads(uint32_t* dst, const uint32_t* src, int count, Step step) {
  const __m128i zero = _mm_setzero_si128();
  int i = 0;
  for (; i + 4 <= count; i += 4) {
    __m128i s = src ? _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i)) : zero;
    __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
    __m128i lo = step(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
    __m128i hi = step(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_packus_epi16(lo, hi));
  }
  return i;
}

__m128i Tint16(uint32_t tint) { return _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(tint)), _mm_setzero_si128()); }

// "Over", four pixels at a time: four clear source pixels leave the target as it is (what the
// blend gives them exactly); untinted, four opaque ones are copied; the others are blended.
template <bool kTinted>
int OverQuads(uint32_t* dst, const uint32_t* src, int count, uint32_t tint) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  const __m128i t = Tint16(tint);
  auto source = [&t](__m128i pixels) {
    if constexpr (kTinted) return Mul16(pixels, t);
    return pixels;
  };
  int i = 0;
  for (; i + 4 <= count; i += 4) {
    __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    __m128i a = _mm_and_si128(s, alpha);
    if constexpr (!kTinted) {
      if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, alpha)) == 0xFFFF) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), s);
        continue;
      }
    }
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, zero)) == 0xFFFF) continue;
    __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
    __m128i lo = Over16(source(_mm_unpacklo_epi8(s, zero)), _mm_unpacklo_epi8(d, zero));
    __m128i hi = Over16(source(_mm_unpackhi_epi8(s, zero)), _mm_unpackhi_epi8(d, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_packus_epi16(lo, hi));
  }
  return i;
}
#endif
}  // namespace

void PixelBlend::BlendRow(uint32_t* dst, const uint32_t* src, int count, uint32_t tint) {
  int i = 0;
#if defined(__SSE2__)
  i = tint == kWhite ? OverQuads<false>(dst, src, count, tint) : OverQuads<true>(dst, src, count, tint);
#endif
  for (; i < count; ++i) dst[i] = Over(Tinted(src[i], tint), dst[i]);
}

void PixelBlend::CopyRow(uint32_t* dst, const uint32_t* src, int count, uint32_t tint) {
  tint |= 0xFF000000u;  // opaque stays opaque
  if (tint == kWhite) {
    std::memcpy(dst, src, static_cast<size_t>(count) * 4);
    return;
  }
  int i = 0;
#if defined(__SSE2__)
  __m128i t = Tint16(tint);
  i = Quads(dst, src, count, [t](__m128i s, __m128i) { return Mul16(s, t); });
#endif
  for (; i < count; ++i) dst[i] = Tinted(src[i], tint);
}

void PixelBlend::FillRow(uint32_t* dst, int count, uint32_t color) {
  int i = 0;
  if (color >> 24 == 255) {
    for (; i < count; ++i) dst[i] = color;
    return;
  }
#if defined(__SSE2__)
  __m128i c = Tint16(color);
  i = Quads(dst, nullptr, count, [c](__m128i, __m128i d) { return Over16(c, d); });
#endif
  for (; i < count; ++i) dst[i] = Over(color, dst[i]);
}

}  // namespace engine
