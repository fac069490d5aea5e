// Span kernels of the CPU rasterizer: a run of ARGB8888 pixels on one row, written from a
// source of colours four pixels at a time with SSE2 (the x86-64 baseline).
//
// Blends are exact integer formulas (d = destination, s = source, a = source alpha):
//   alpha:    c' = div255(s·a + d·(255 − a)),  a' = a + div255(da·(255 − a))
//   additive: c' = min(255, d + div255(s·a)),  a' = da
// with div255(x) = (x + 1 + (x >> 8)) >> 8. a = 0 leaves the pixel as it was and a = 255
// replaces it, so no special cases are needed.
#pragma once
#include <SDL2/SDL_stdinc.h>
#include <emmintrin.h>

#include "platform/draw/Mesh.h"

namespace fb::raster {

// div255 on 16-bit lanes holding 0..65025.
inline __m128i div255(__m128i x) {
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, 8)), 8);
}

// Rounded x / 255 on 16-bit lanes holding 0..65025.
inline __m128i round255(__m128i x) {
    __m128i y = _mm_add_epi16(x, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(y, _mm_srli_epi16(y, 8)), 8);
}

// Two pixels' worth of 16-bit lanes [b g r a b g r a] blended over `d16`.
template <BlendMode Mode>
inline __m128i blendLanes(__m128i s16, __m128i d16) {
    const __m128i rgb = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
    __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s16, 0xFF), 0xFF);  // alpha in every lane
    __m128i sa = _mm_mullo_epi16(_mm_and_si128(s16, rgb), a);
    if constexpr (Mode == BlendMode::Additive) return div255(sa);  // added with saturation by the caller
    __m128i da = _mm_mullo_epi16(d16, _mm_sub_epi16(_mm_set1_epi16(255), a));
    return _mm_add_epi16(div255(_mm_add_epi16(sa, da)), _mm_andnot_si128(rgb, a));
}

// Four source pixels (packed bytes) blended over four destination pixels.
template <BlendMode Mode>
inline __m128i blend4(__m128i src, __m128i dst) {
    const __m128i zero = _mm_setzero_si128();
    __m128i lo = blendLanes<Mode>(_mm_unpacklo_epi8(src, zero), _mm_unpacklo_epi8(dst, zero));
    __m128i hi = blendLanes<Mode>(_mm_unpackhi_epi8(src, zero), _mm_unpackhi_epi8(dst, zero));
    __m128i out = _mm_packus_epi16(lo, hi);
    if constexpr (Mode == BlendMode::Additive) return _mm_adds_epu8(dst, out);
    return out;
}

// One source pixel (low 32 bits) blended over one destination pixel: half the work of blend4.
template <BlendMode Mode>
inline Uint32 blend1(__m128i src, Uint32 dst) {
    const __m128i zero = _mm_setzero_si128();
    __m128i d = _mm_cvtsi32_si128(static_cast<int>(dst));
    __m128i out = _mm_packus_epi16(blendLanes<Mode>(_mm_unpacklo_epi8(src, zero), _mm_unpacklo_epi8(d, zero)), zero);
    if constexpr (Mode == BlendMode::Additive) out = _mm_adds_epu8(d, out);
    return static_cast<Uint32>(_mm_cvtsi128_si32(out));
}

// Two source pixels (low 64 bits) blended over two destination pixels.
template <BlendMode Mode>
inline __m128i blend2(__m128i src, __m128i dst) {
    const __m128i zero = _mm_setzero_si128();
    __m128i out = _mm_packus_epi16(blendLanes<Mode>(_mm_unpacklo_epi8(src, zero), _mm_unpacklo_epi8(dst, zero)), zero);
    if constexpr (Mode == BlendMode::Additive) return _mm_adds_epu8(dst, out);
    return out;
}

// Writes `n` pixels from `source`, which hands out four packed pixels with next4(), two
// (in the low 64 bits) with next2() and one (in the low 32 bits) with next1(). `Replace`
// stores them as they are (opaque sources). The last one to three pixels are written as
// two and one, so short spans (most of a frame's: anti-aliasing fringes) take no loop.
template <BlendMode Mode, bool Replace, class Source>
inline void writeSpan(Uint32* dst, int n, Source& source) {
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        __m128i* p = reinterpret_cast<__m128i*>(dst + i);
        __m128i s = source.next4();
        _mm_storeu_si128(p, Replace ? s : blend4<Mode>(s, _mm_loadu_si128(p)));
    }
    if (n & 2) {
        __m128i* p = reinterpret_cast<__m128i*>(dst + i);
        __m128i s = source.next2();
        _mm_storel_epi64(p, Replace ? s : blend2<Mode>(s, _mm_loadl_epi64(p)));
        i += 2;
    }
    if (n & 1) {
        __m128i s = source.next1();
        dst[i] = Replace ? static_cast<Uint32>(_mm_cvtsi128_si32(s)) : blend1<Mode>(s, dst[i]);
    }
}

// One colour everywhere.
struct SolidSource {
    __m128i colour;
    explicit SolidSource(Uint32 argb) : colour(_mm_set1_epi32(static_cast<int>(argb))) {}
    __m128i next4() const { return colour; }
    __m128i next2() const { return colour; }
    __m128i next1() const { return colour; }
};

// A colour ramp: channels in 16.16 fixed point (lanes b g r a), stepped once per pixel and
// clamped to 0..255.
struct RampSource {
    __m128i value, step;
    __m128i next1() {
        __m128i c = _mm_srai_epi32(value, 16);
        value = _mm_add_epi32(value, step);
        c = _mm_packs_epi32(c, c);
        return _mm_packus_epi16(c, c);
    }
    __m128i next2() {
        __m128i v1 = _mm_add_epi32(value, step);
        __m128i c = _mm_packs_epi32(_mm_srai_epi32(value, 16), _mm_srai_epi32(v1, 16));
        value = _mm_add_epi32(v1, step);
        return _mm_packus_epi16(c, c);
    }
    __m128i next4() {
        __m128i v1 = _mm_add_epi32(value, step), v2 = _mm_add_epi32(v1, step), v3 = _mm_add_epi32(v2, step);
        __m128i c01 = _mm_packs_epi32(_mm_srai_epi32(value, 16), _mm_srai_epi32(v1, 16));
        __m128i c23 = _mm_packs_epi32(_mm_srai_epi32(v2, 16), _mm_srai_epi32(v3, 16));
        value = _mm_add_epi32(v3, step);
        return _mm_packus_epi16(c01, c23);
    }
};

// Texels read one to one along a texture row, multiplied by one colour (rounded products).
struct TexelSource {
    const Uint32* texel;
    __m128i tint16;  // the colour on 16-bit lanes, twice
    __m128i modulate(__m128i t) {
        const __m128i zero = _mm_setzero_si128();
        __m128i lo = round255(_mm_mullo_epi16(_mm_unpacklo_epi8(t, zero), tint16));
        __m128i hi = round255(_mm_mullo_epi16(_mm_unpackhi_epi8(t, zero), tint16));
        return _mm_packus_epi16(lo, hi);
    }
    __m128i next4() {
        __m128i t = _mm_loadu_si128(reinterpret_cast<const __m128i*>(texel));
        texel += 4;
        return modulate(t);
    }
    __m128i next2() {
        __m128i t = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(texel));
        texel += 2;
        return modulate(t);
    }
    __m128i next1() { return modulate(_mm_cvtsi32_si128(static_cast<int>(*texel++))); }
};

// Runs writeSpan with the blend mode and replace flag as compile-time constants.
template <class Source>
inline void writeSpan(Uint32* dst, int n, Source& source, BlendMode mode, bool replace) {
    if (mode == BlendMode::Additive) writeSpan<BlendMode::Additive, false>(dst, n, source);
    else if (replace) writeSpan<BlendMode::Alpha, true>(dst, n, source);
    else writeSpan<BlendMode::Alpha, false>(dst, n, source);
}

}  // namespace fb::raster
