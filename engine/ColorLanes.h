#pragma once
// Colours as four floats at once (r, g, b, a) in the compiler's vector registers, for loops over many texels
// that must give exactly what Color32::ToColor, Color::LerpUnclamped and Color32::From give one call at a time.
#include "engine/Math.h"

#include <bit>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Engine::ColorLanes {

using Lanes = float __attribute__((vector_size(16)));
using IntLanes = int __attribute__((vector_size(16)));
using ByteLanes = uint8_t __attribute__((vector_size(4)));

/// A Color32's bytes widened to four lanes.
inline IntLanes UnpackBytes(const Color32& c) {
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i bytes = _mm_cvtsi32_si128(std::bit_cast<int>(c));
    return std::bit_cast<IntLanes>(_mm_unpacklo_epi16(_mm_unpacklo_epi8(bytes, zero), zero));
#else
    return __builtin_convertvector(std::bit_cast<ByteLanes>(c), IntLanes);
#endif
}

/// Color32::ToColor: each channel divided by 255 (a lane division rounds as a single one does).
inline Lanes FromColor32(const Color32& c) { return __builtin_convertvector(UnpackBytes(c), Lanes) / 255.0f; }

/// Color::LerpUnclamped.
inline Lanes Mix(const Lanes& from, const Lanes& to, float t) { return from + (to - from) * t; }

/// Four lanes that each hold 0..255 as the bytes of a Color32.
inline Color32 PackBytes(const IntLanes& lanes) {
#if defined(__SSE2__)
    // The saturating packs only narrow here.
    const __m128i packed =
        _mm_packus_epi16(_mm_packs_epi32(std::bit_cast<__m128i>(lanes), _mm_setzero_si128()), _mm_setzero_si128());
    return std::bit_cast<Color32>(_mm_cvtsi128_si32(packed));
#else
    return std::bit_cast<Color32>(__builtin_convertvector(lanes, ByteLanes));
#endif
}

/// Color32::From: clamped, scaled and rounded half away from zero. Adding a half and cutting rounds the same
/// for every value from a half up; below that the sum may round up to 1 where lround gives 0.
inline Color32 ToColor32(const Lanes& lanes) {
    Lanes scaled = lanes < 0.0f ? 0.0f : lanes;
    scaled = scaled > 1.0f ? 1.0f : scaled;
    scaled = scaled * 255.0f;
    IntLanes rounded = __builtin_convertvector(scaled + 0.5f, IntLanes);
    rounded = scaled < 0.5f ? 0 : rounded;
    return PackBytes(rounded);
}

}  // namespace Engine::ColorLanes
